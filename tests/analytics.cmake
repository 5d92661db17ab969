# The local play log of a real session, and the switch that keeps none.
add_test(NAME analytics_log_and_switch
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:meadowstep> -DDIR=${CMAKE_BINARY_DIR}/analytics-switch
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/scripts/play-1-1.txt
          -P ${CMAKE_SOURCE_DIR}/tests/app/CheckAnalyticsSwitch.cmake)
