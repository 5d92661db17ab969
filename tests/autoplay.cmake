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

# Autoplay goes on from the result screen as a player would; the line names the screen it saw.
if(EXISTS ${CMAKE_SOURCE_DIR}/data/Levels/1/15.json)
  add_test(NAME autoplay_names_the_pack_completed_screen
           COMMAND $<TARGET_FILE:meadowstep> --headless --autoplay 1-15
                   --data-dir ${CMAKE_BINARY_DIR}/autoplay-data --resources ${CMAKE_SOURCE_DIR}/data)
  set_tests_properties(autoplay_names_the_pack_completed_screen PROPERTIES
                       PASS_REGULAR_EXPRESSION "1-15 completed in [0-9]+ moves \\(pack completed\\)")
endif()
