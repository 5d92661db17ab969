# Scripted sessions over the real game, headless.
set(script_fixtures ${CMAKE_SOURCE_DIR}/tests/fixtures/scripts)

add_test(NAME script_solves_first_level
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:meadowstep>
          "-DARGS=--headless|--level|1-1|--script|${script_fixtures}/solve-1-1.txt" -DEXPECT_CODE=0
          "-DEXPECT_OUT=\"line\":5,\"command\":\"swipe 2,1,N\",\"moveStarted\":true.*\"screen\":\"LevelCompletedMenu\""
          -P ${CMAKE_SOURCE_DIR}/tests/tools/CheckRun.cmake)
add_test(NAME script_refused_command_fails_the_session
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:meadowstep>
          "-DARGS=--headless|--script|${script_fixtures}/refused.txt" -DEXPECT_CODE=1
          "-DEXPECT_OUT=\"ok\":false,\"error\":\"no button named NoSuchButton\".*\"screen\":\"GameMenu\""
          -P ${CMAKE_SOURCE_DIR}/tests/tools/CheckRun.cmake)
add_test(NAME script_missing_file
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:meadowstep>
          "-DARGS=--headless|--script|${CMAKE_BINARY_DIR}/no-such-script.txt" -DEXPECT_CODE=2
          "-DEXPECT_ERR=cannot read the file" -P ${CMAKE_SOURCE_DIR}/tests/tools/CheckRun.cmake)
add_test(NAME script_free_hint
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:meadowstep>
          "-DARGS=--headless|--level|1-4|--script|${script_fixtures}/free-hint-1-4.txt" -DEXPECT_CODE=0
          "-DEXPECT_OUT=\"videoHints\":2,.*\"pointerVisible\":true"
          -P ${CMAKE_SOURCE_DIR}/tests/tools/CheckRun.cmake)
add_test(NAME script_from_standard_input
  COMMAND sh -c "echo state | $<TARGET_FILE:meadowstep> --headless --level 1-3 --script -")
set_tests_properties(script_from_standard_input PROPERTIES PASS_REGULAR_EXPRESSION "\"level\":\"1-3\"")
add_test(NAME script_results_death_undo_and_skip_offer
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:meadowstep>
          "-DARGS=--headless|--level|1-7|--script|${script_fixtures}/results-1-7.txt" -DEXPECT_CODE=0
          "-DEXPECT_OUT=\"screen\":\"SkipLevelMenu\""
          -P ${CMAKE_SOURCE_DIR}/tests/tools/CheckRun.cmake)
add_test(NAME script_hint_tutorial_reaches_its_closing_screen
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:meadowstep>
          "-DARGS=--headless|--level|1-16|--script|${script_fixtures}/hint-tutorial-1-16.txt" -DEXPECT_CODE=0
          "-DEXPECT_OUT=\"hintTutorialPage\":0.*\"hintTutorialPage\":1.*\"hintTutorialPage\":2.*\"screen\":\"HintTutorialCompletedMenu\".*\"screen\":\"LevelCompletedMenu\""
          -P ${CMAKE_SOURCE_DIR}/tests/tools/CheckRun.cmake)
add_test(NAME script_editor_session
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:meadowstep>
          "-DARGS=--headless|--script|${script_fixtures}/editor-session.txt" -DEXPECT_CODE=0
          "-DEXPECT_OUT=\"verdict\":\"solvable\",\"verdictMoves\":3.*\"notice\":\"editor_notice_saved\".*\"myLevels\":..\"name\":\"level-1.json\",\"solved\":false.*\"notice\":\"editor_notice_pasted\",\"noticeDetail\":\"\",\"board\":.\"platforms\":..\"x\":1,\"z\":1,\"goal\":false},{\"x\":2,\"z\":1,\"goal\":false},{\"x\":3,\"z\":1,\"goal\":false},{\"x\":4,\"z\":1,\"goal\":true}.,\"walls\":..\"x1\":2,\"z1\":1,\"x2\":2,\"z2\":2}"
          -P ${CMAKE_SOURCE_DIR}/tests/tools/CheckRun.cmake)
