# Every shipped level is completed by its stored solution played through the real level scene with synthesised
# swipes. The game keeps the run's progress in a scratch folder; --data-dir points at a build folder as well, so
# nothing of a player's own data is ever touched.
file(GLOB_RECURSE autoplay_levels CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/Levels/*.json)
if(autoplay_levels)
  add_test(NAME autoplay_all_levels
           COMMAND $<TARGET_FILE:meadowstep> --headless --autoplay all
                   --data-dir ${CMAKE_BINARY_DIR}/autoplay-data --resources ${CMAKE_SOURCE_DIR}/data)
  set_tests_properties(autoplay_all_levels PROPERTIES TIMEOUT 900 FAIL_REGULAR_EXPRESSION "FAILED")
endif()

# Autoplay goes on from the result screen as a player would; the line names the screen it saw. The last level
# of pack 1, played from a fresh folder, ends on the pack-completed screen.
if(EXISTS ${CMAKE_SOURCE_DIR}/data/Levels/1/30.json)
  add_test(NAME autoplay_names_the_pack_completed_screen
    COMMAND bash -c "rm -rf \"$1\" && \"$0\" --headless --autoplay 1-30 --data-dir \"$1\""
            $<TARGET_FILE:meadowstep> ${CMAKE_BINARY_DIR}/autoplay-data-pack-end)
  set_tests_properties(autoplay_names_the_pack_completed_screen PROPERTIES
                       PASS_REGULAR_EXPRESSION "1-30 completed in [0-9]+ moves \\(pack completed\\)")
endif()
# A scripted run given --data-dir keeps its progress there.
add_test(NAME autoplay_keeps_progress_in_data_dir
  COMMAND bash -c "rm -rf \"$1\" && \"$0\" --headless --autoplay 1-1 --data-dir \"$1\" >/dev/null && \"$0\" --dump-progress --data-dir \"$1\""
          $<TARGET_FILE:meadowstep> ${CMAKE_BINARY_DIR}/autoplay-data-dir)
set_tests_properties(autoplay_keeps_progress_in_data_dir PROPERTIES
  PASS_REGULAR_EXPRESSION "\"completedLevels\":\\[\\{\"packNo\":1,\"levelNo\":1\\}\\]")
# TMPDIR naming a missing folder or a file: a clear message, not an abort, for autoplay and a plain headless run.
add_test(NAME autoplay_without_a_temporary_folder
  COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${CMAKE_BINARY_DIR}/no-such-folder $<TARGET_FILE:meadowstep> --headless --autoplay 1-1)
set_tests_properties(autoplay_without_a_temporary_folder PROPERTIES
  PASS_REGULAR_EXPRESSION "cannot make a temporary data folder for autoplay; give one with --data-dir")
add_test(NAME autoplay_with_a_file_for_the_temporary_folder
  COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${CMAKE_BINARY_DIR}/CMakeCache.txt $<TARGET_FILE:meadowstep> --headless --autoplay 1-1)
set_tests_properties(autoplay_with_a_file_for_the_temporary_folder PROPERTIES
  PASS_REGULAR_EXPRESSION "cannot make a temporary data folder for autoplay; give one with --data-dir")
add_test(NAME headless_with_a_file_for_the_temporary_folder
  COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${CMAKE_BINARY_DIR}/CMakeCache.txt $<TARGET_FILE:meadowstep> --headless --frames 5)
set_tests_properties(headless_with_a_file_for_the_temporary_folder PROPERTIES
  PASS_REGULAR_EXPRESSION "cannot make a temporary data folder; give one with --data-dir")
