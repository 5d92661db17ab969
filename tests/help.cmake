# The how-to-play screen by F1 on every kind of screen and from the settings, through the real game.
run_test(script_help_screen_by_f1_and_from_settings meadowstep 0
  ARGS --headless --script ${CMAKE_SOURCE_DIR}/tests/fixtures/scripts/help-f1.txt
  OUT "\"screen\":\"HelpMenu\".*\"screen\":\"WelcomeMenu\".*\"screen\":\"HelpMenu\".*\"screen\":\"GameMenu\".*\"screen\":\"HelpMenu\".*\"screen\":\"HelpMenu\".*\"screen\":\"SettingsMenu\"")
