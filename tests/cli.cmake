# A new player's record as the game would start with it, from an empty data folder.
add_test(NAME dump_progress_default
  COMMAND ${CMAKE_COMMAND} -E env MEADOWSTEP_PROGRESS_KEY=
          $<TARGET_FILE:meadowstep> --data-dir ${CMAKE_BINARY_DIR}/dump-progress-empty --dump-progress)
set_tests_properties(dump_progress_default PROPERTIES
  PASS_REGULAR_EXPRESSION "^\\{\"currentLevel\":\\{\"packNo\":1,\"levelNo\":1\\},\"completedLevels\":\\[\\],\"coins\":0,\"videoHints\":\\{\"remaining\":3,\"depletionTime\":0\\},\"ratedGame\":false,\"visitedFacebookPage\":false\\}")

add_test(NAME cli_rejects_unknown_option COMMAND $<TARGET_FILE:meadowstep> --no-such-option)
set_tests_properties(cli_rejects_unknown_option PROPERTIES WILL_FAIL ON)
add_test(NAME cli_rejects_bad_size COMMAND $<TARGET_FILE:meadowstep> --size 12)
set_tests_properties(cli_rejects_bad_size PROPERTIES WILL_FAIL ON)
add_test(NAME cli_help COMMAND $<TARGET_FILE:meadowstep> --help)
set_tests_properties(cli_help PROPERTIES PASS_REGULAR_EXPRESSION "--autoplay")

add_test(NAME cli_headless_run COMMAND $<TARGET_FILE:meadowstep> --headless --frames 30 --level 1-3)
set_tests_properties(cli_headless_run PROPERTIES PASS_REGULAR_EXPRESSION "level 1-3 ran 30 frames headless")
add_test(NAME cli_bad_resources COMMAND $<TARGET_FILE:meadowstep> --resources ${CMAKE_BINARY_DIR}/no-such-folder --headless)
set_tests_properties(cli_bad_resources PROPERTIES WILL_FAIL ON)
# A folder or a device as the script: refused at once with the reason, not read for ever or taken as empty.
run_test(cli_script_from_a_folder meadowstep 2
  ARGS --headless --script ${CMAKE_BINARY_DIR}
  ERR "cannot read the file \\(not a regular file\\)")
run_test(cli_script_from_a_device meadowstep 2
  ARGS --headless --script /dev/zero
  ERR "cannot read the file \\(not a regular file\\)")
set_tests_properties(cli_script_from_a_device PROPERTIES TIMEOUT 20)
# Two things to do at once are refused rather than one quietly winning.
run_test(cli_refuses_dump_progress_with_autoplay meadowstep 2
  ARGS --dump-progress --autoplay 1-1
  ERR "--dump-progress and --autoplay cannot be used together")
run_test(cli_refuses_a_headless_screenshot meadowstep 2
  ARGS --headless --screenshot ${CMAKE_BINARY_DIR}/no.png
  ERR "--screenshot needs a window")
