# The layer rule: includes only point down the house, and only the desktop back end sees SDL and GL.
add_test(NAME layers_includes_point_down
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/layers/check-layers.sh ${CMAKE_SOURCE_DIR}/src)
# The check itself finds an include that runs up and an SDL header in the framework.
add_test(NAME layers_check_finds_wrong_includes
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/layers/check-layers.sh ${CMAKE_SOURCE_DIR}/tests/fixtures/layers/wrong)
set_tests_properties(layers_check_finds_wrong_includes PROPERTIES
  PASS_REGULAR_EXPRESSION "framework/Widget.h includes an SDL, GL or browser header.*game/Board.h includes app/Scene.h: game may not include from app.*2 include")
