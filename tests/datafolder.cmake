# Two real copies of the game on one data folder, one of them killed while it holds the folder.
add_test(NAME data_folder_two_copies
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/app/two_copies_on_one_folder.sh $<TARGET_FILE:meadowstep>
          ${CMAKE_BINARY_DIR}/two-copies ${CMAKE_SOURCE_DIR}/tests/fixtures/scripts)
set_tests_properties(data_folder_two_copies PROPERTIES PASS_REGULAR_EXPRESSION "two copies: ok" TIMEOUT 120)
