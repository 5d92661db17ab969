# The how-to-play screen by F1 on every kind of screen and from the settings, through the real game.
add_test(NAME script_help_screen_by_f1_and_from_settings
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:meadowstep>
          "-DARGS=--headless|--script|${CMAKE_SOURCE_DIR}/tests/fixtures/scripts/help-f1.txt" -DEXPECT_CODE=0
          "-DEXPECT_OUT=\"screen\":\"HelpMenu\".*\"screen\":\"WelcomeMenu\".*\"screen\":\"HelpMenu\".*\"screen\":\"GameMenu\".*\"screen\":\"HelpMenu\".*\"screen\":\"HelpMenu\".*\"screen\":\"SettingsMenu\""
          -P ${CMAKE_SOURCE_DIR}/tests/tools/CheckRun.cmake)
