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
