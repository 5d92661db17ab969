# Fifty SIGKILLs of the real game at random moments within the first two seconds of playing every level (some
# dozens of levels and saves; the exit code tells whether every kill left a valid record that never went
# backwards); `make soak` delivers a thousand anywhere in the whole run.
add_test(NAME kill_test_progress_survives
  COMMAND ${CMAKE_COMMAND} -E env MAX_WAIT_US=2000000
          bash ${CMAKE_SOURCE_DIR}/tests/soak/kill-test.sh $<TARGET_FILE:meadowstep> 50 4)
set_tests_properties(kill_test_progress_survives PROPERTIES TIMEOUT 600)
