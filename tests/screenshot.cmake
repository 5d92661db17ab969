# Takes a screenshot of level 1-1 on a virtual display, as on a desktop, and checks that the board was drawn.
find_program(MEADOWSTEP_XVFB_RUN xvfb-run)
if(MEADOWSTEP_XVFB_RUN)
  set(meadowstep_shot ${CMAKE_BINARY_DIR}/screenshot-level-1-1.png)
  set(meadowstep_shot_data ${CMAKE_BINARY_DIR}/screenshot-data)
  add_test(NAME screenshot_clean
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${meadowstep_shot} ${meadowstep_shot_data})
  set_tests_properties(screenshot_clean PROPERTIES FIXTURES_SETUP meadowstep_shot_clean)
  add_test(NAME screenshot_level_1_1
    COMMAND ${MEADOWSTEP_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
      $<TARGET_FILE:meadowstep> --screenshot ${meadowstep_shot} --frames 90 --size 600x1000 --level 1-1
      --data-dir ${meadowstep_shot_data})
  set_tests_properties(screenshot_level_1_1 PROPERTIES
    FIXTURES_REQUIRED meadowstep_shot_clean FIXTURES_SETUP meadowstep_shot TIMEOUT 120)
  add_test(NAME screenshot_level_1_1_board
    COMMAND $<TARGET_FILE:test_app_desktop> --gtest_filter=Screenshot.*)
  set_tests_properties(screenshot_level_1_1_board PROPERTIES
    FIXTURES_REQUIRED meadowstep_shot ENVIRONMENT MEADOWSTEP_SCREENSHOT=${meadowstep_shot})
endif()

# An intro duration of 0 in presentation.json (the intro divides by it) stops the game with a message naming the
# file and the member, not an uncaught exception.
if(MEADOWSTEP_XVFB_RUN)
  add_test(NAME screenshot_presentation_zero_intro_duration
    COMMAND bash -c "rm -rf \"$2\" && cp -r \"$1\" \"$2\" && sed -i 's/\"scaleDuration\": *[0-9.]*/\"scaleDuration\": 0/' \"$2/config/presentation.json\" && \"$0\" -a -s '-screen 0 1280x1024x24' \"$3\" --screenshot \"$2/shot.png\" --frames 90 --size 400x600 --resources \"$2\" --data-dir \"$2/player\""
            ${MEADOWSTEP_XVFB_RUN} ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/presentation-zero $<TARGET_FILE:meadowstep>)
  set_tests_properties(screenshot_presentation_zero_intro_duration PROPERTIES TIMEOUT 120
    PASS_REGULAR_EXPRESSION "config/presentation.json: member \"intro.scaleDuration\" must be greater than 0")
endif()

# Every text over the board or the sky stands out from what is behind it, on every theme, in a real window.
if(MEADOWSTEP_XVFB_RUN)
  add_test(NAME screenshot_text_contrast
    COMMAND ${MEADOWSTEP_XVFB_RUN} -a -s "-screen 0 1920x1200x24"
      $<TARGET_FILE:test_app_desktop> --gtest_filter=DesktopFixtureTextContrast.*)
  set_tests_properties(screenshot_text_contrast PROPERTIES TIMEOUT 300 FAIL_REGULAR_EXPRESSION "SKIPPED|FAILED")
endif()

# Five starts in a row under a framing window manager: the window opens where it was closed; Ctrl+Q closes it.
if(MEADOWSTEP_XVFB_RUN)
  add_test(NAME screenshot_window_stays_put_under_a_window_manager
    COMMAND ${MEADOWSTEP_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
            bash ${CMAKE_SOURCE_DIR}/tests/app/window_stays_put.sh $<TARGET_FILE:meadowstep> ${CMAKE_BINARY_DIR}/window-stays-put)
  set_tests_properties(screenshot_window_stays_put_under_a_window_manager PROPERTIES
    TIMEOUT 180 SKIP_RETURN_CODE 77 PASS_REGULAR_EXPRESSION "window stays put: ok")
endif()

# With no font at all the game does not run without its texts: it ends with a message saying why.
if(MEADOWSTEP_XVFB_RUN)
  file(WRITE ${CMAKE_BINARY_DIR}/no-fonts/fonts.conf
       "<?xml version=\"1.0\"?><fontconfig><dir>${CMAKE_BINARY_DIR}/no-fonts/none</dir></fontconfig>\n")
  add_test(NAME screenshot_without_any_font
    COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${CMAKE_BINARY_DIR}/no-fonts/fonts.conf
            ${MEADOWSTEP_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
            $<TARGET_FILE:meadowstep> --screenshot ${CMAKE_BINARY_DIR}/no-fonts/shot.png --frames 5
            --data-dir ${CMAKE_BINARY_DIR}/no-fonts/data)
  set_tests_properties(screenshot_without_any_font PROPERTIES TIMEOUT 60
    PASS_REGULAR_EXPRESSION "No Latin font found: the game cannot show its texts")
endif()

# The click that brings the window to the front presses the button under it, under a real window manager.
if(MEADOWSTEP_XVFB_RUN)
  add_test(NAME screenshot_first_click_after_focus
    COMMAND ${MEADOWSTEP_XVFB_RUN} -a -s "-screen 0 1400x1024x24"
            bash ${CMAKE_SOURCE_DIR}/tests/app/first_click_after_focus.sh $<TARGET_FILE:meadowstep> ${CMAKE_BINARY_DIR}/first-click)
  set_tests_properties(screenshot_first_click_after_focus PROPERTIES
    TIMEOUT 120 SKIP_RETURN_CODE 77 PASS_REGULAR_EXPRESSION "first click: ok")
endif()

# A start that cannot work (no font at all, or an OpenGL older than 3.3) shows a message box saying why, waits for
# it to be closed and ends with exit code 1.
if(MEADOWSTEP_XVFB_RUN)
  foreach(mode no-fonts old-gl)
    add_test(NAME screenshot_message_box_${mode}
      COMMAND ${MEADOWSTEP_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
              bash ${CMAKE_SOURCE_DIR}/tests/app/message_box_on_failed_start.sh $<TARGET_FILE:meadowstep>
              ${CMAKE_BINARY_DIR}/message-box-${mode} ${mode})
    set_tests_properties(screenshot_message_box_${mode} PROPERTIES
      TIMEOUT 60 SKIP_RETURN_CODE 77 PASS_REGULAR_EXPRESSION "message box: ok")
  endforeach()
endif()

# Every tuning file and layout is checked as the game starts: a bad first value in any of them stops the start
# naming the file.
if(MEADOWSTEP_XVFB_RUN)
  add_test(NAME screenshot_bad_value_in_any_config_file
    COMMAND ${MEADOWSTEP_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
            bash ${CMAKE_SOURCE_DIR}/tests/app/bad_value_in_any_config_file.sh $<TARGET_FILE:meadowstep>
            ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/bad-config-values)
  set_tests_properties(screenshot_bad_value_in_any_config_file PROPERTIES
    TIMEOUT 180 PASS_REGULAR_EXPRESSION "bad values refused: ok")
endif()

# At rest a frame is drawn into the window's own back buffer and goes to the screen only where it changed: that
# needs a real X window, whose picture the test reads back from the server. The other tests at rest run there too.
if(MEADOWSTEP_XVFB_RUN)
  add_test(NAME screenshot_frames_at_rest_in_an_x_window
    COMMAND ${MEADOWSTEP_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
      $<TARGET_FILE:test_engine_sdl> --gtest_filter=SingleSampleDesktop.AtRest*)
  set_tests_properties(screenshot_frames_at_rest_in_an_x_window PROPERTIES TIMEOUT 120
    FAIL_REGULAR_EXPRESSION "SKIPPED|FAILED")
endif()
