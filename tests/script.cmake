# Scripted sessions over the real game, headless.
set(script_fixtures ${CMAKE_SOURCE_DIR}/tests/fixtures/scripts)

run_test(script_solves_first_level meadowstep 0
  ARGS --headless --level 1-1 --script ${script_fixtures}/solve-1-1.txt
  OUT "\"line\":5,\"command\":\"swipe 2,1,N\",\"moveStarted\":true.*\"screen\":\"LevelCompletedMenu\"")
run_test(script_refused_command_fails_the_session meadowstep 1
  ARGS --headless --script ${script_fixtures}/refused.txt
  OUT "\"ok\":false,\"error\":\"no button named NoSuchButton\".*\"screen\":\"GameMenu\"")
run_test(script_missing_file meadowstep 2
  ARGS --headless --script ${CMAKE_BINARY_DIR}/no-such-script.txt
  ERR "cannot read the file")
run_test(script_free_hint meadowstep 0
  ARGS --headless --level 1-4 --script ${script_fixtures}/free-hint-1-4.txt
  OUT "\"videoHints\":2,.*\"pointerVisible\":true")
add_test(NAME script_from_standard_input
  COMMAND sh -c "echo state | $<TARGET_FILE:meadowstep> --headless --level 1-3 --script -")
set_tests_properties(script_from_standard_input PROPERTIES PASS_REGULAR_EXPRESSION "\"level\":\"1-3\"")
run_test(script_results_death_undo_and_skip_offer meadowstep 0
  ARGS --headless --level 1-7 --script ${script_fixtures}/results-1-7.txt
  OUT "\"screen\":\"SkipLevelMenu\"")
run_test(script_hint_tutorial_reaches_its_closing_screen meadowstep 0
  ARGS --headless --level 1-16 --script ${script_fixtures}/hint-tutorial-1-16.txt
  OUT "\"hintTutorialPage\":0.*\"hintTutorialPage\":1.*\"hintTutorialPage\":2.*\"screen\":\"HintTutorialCompletedMenu\".*\"screen\":\"LevelCompletedMenu\"")
run_test(script_dead_end_warning_and_undo_to_the_last_good_move meadowstep 0
  ARGS --headless --level 1-5 --script ${script_fixtures}/dead-end-1-5.txt
  OUT "\"movesLeft\":3,.*\"deadEnd\":true,\"hintSource\":null,.*\"buttons\":\\[[^]]*\"DeadEndUndoButton\",\"DeadEndRestartButton\".*\"movesLeft\":4,.*\"deadEnd\":false.*\"videoHints\":2,.*\"pointerMove\":\"1,3,E\".*\"hintSource\":\"solution\"")
# The music follows the screens: the menu's piece, then the first theme's in play, the menu's again.
run_test(script_music_follows_the_screens meadowstep 0
  ARGS --headless --script ${script_fixtures}/music-follows-screens.txt
  OUT "\"screen\":\"WelcomeMenu\".*\"music\":\"menu\".*\"screen\":\"GameMenu\".*\"music\":\"meadow\".*\"screen\":\"MainMenu\".*\"music\":\"menu\".*\"screen\":\"SettingsMenu\".*\"music\":\"menu\"")
# The volumes set in the settings are there after a restart.
add_test(NAME script_volumes_persist
  COMMAND bash -c "rm -rf \"$1\" && \"$0\" --headless --data-dir \"$1\" --script \"$2\" >/dev/null && echo state | \"$0\" --headless --data-dir \"$1\" --script -"
          $<TARGET_FILE:meadowstep> ${CMAKE_BINARY_DIR}/script-volumes ${script_fixtures}/volumes-set.txt)
set_tests_properties(script_volumes_persist PROPERTIES PASS_REGULAR_EXPRESSION "\"musicOn\":true,\"musicVolume\":70,\"fxOn\":true,\"fxVolume\":90")
run_test(script_editor_session meadowstep 0
  ARGS --headless --script ${script_fixtures}/editor-session.txt
  OUT "\"verdict\":\"solvable\",\"verdictMoves\":3.*\"editorNotice\":\"editor_notice_saved\".*\"myLevels\":..\"name\":\"level-1.json\",\"solved\":false.*\"editorNotice\":\"editor_notice_pasted\",\"editorNoticeDetail\":\"\",\"board\":.\"platforms\":..\"x\":1,\"z\":1,\"goal\":false},{\"x\":2,\"z\":1,\"goal\":false},{\"x\":3,\"z\":1,\"goal\":false},{\"x\":4,\"z\":1,\"goal\":true}.,\"walls\":..\"x1\":2,\"z1\":1,\"x2\":2,\"z2\":2}")
# The daily puzzle's streak over days and restarts, solved with the level tool's solution of each day.
add_test(NAME script_daily_streak_across_days
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/app/daily/streak-across-days.sh $<TARGET_FILE:meadowstep>
          $<TARGET_FILE:meadowstep-levels> ${CMAKE_BINARY_DIR}/daily-streak)
set_tests_properties(script_daily_streak_across_days PROPERTIES PASS_REGULAR_EXPRESSION "the streak holds")
