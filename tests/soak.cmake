# Fifty SIGKILLs of the real game at random moments while it plays every level (the exit code tells whether every
# kill left a valid record that never went backwards); `make soak` delivers a thousand.
add_test(NAME kill_test_progress_survives
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/soak/kill-test.sh $<TARGET_FILE:meadowstep> 50 4)
set_tests_properties(kill_test_progress_survives PROPERTIES TIMEOUT 600)
