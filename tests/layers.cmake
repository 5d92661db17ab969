# The layer rule: includes only point down the house, and only the desktop back end sees SDL and GL.
add_test(NAME layers_includes_point_down
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/layers/check-layers.sh ${CMAKE_SOURCE_DIR}/src)
# The check itself finds an include that runs up, one that reaches the back end from beside the engine's file,
# and an SDL header in the framework.
add_test(NAME layers_check_finds_wrong_includes
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/layers/check-layers.sh ${CMAKE_SOURCE_DIR}/tests/fixtures/layers/wrong)
set_tests_properties(layers_check_finds_wrong_includes PROPERTIES
  PASS_REGULAR_EXPRESSION "engine/Clock.h includes engine/sdl/Window.h: engine may not include from engine/sdl.*framework/Widget.h includes an SDL, GL or browser header.*game/Board.h includes app/Scene.h: game may not include from app.*3 include")
# The compiler holds the same rule: each library's include folders, with those it inherits, show it only the
# rooms below it. The check itself finds a library that sees the whole of src/.
set(meadow_room_libraries engine meadow_engine engine/sdl meadow_sdl framework meadow_framework game meadow_game
  solver meadow_solver app meadow_app tools meadow_tools)
set(meadow_room_args "")
while(meadow_room_libraries)
  list(POP_FRONT meadow_room_libraries room library)
  list(APPEND meadow_room_args ${room} "$<JOIN:$<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>,:>")
endwhile()
add_test(NAME layers_libraries_see_only_rooms_below
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/layers/check-rooms.sh ${CMAKE_SOURCE_DIR}/src ${meadow_room_args})
add_test(NAME layers_room_check_finds_a_library_seeing_all
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/layers/check-rooms.sh ${CMAKE_SOURCE_DIR}/src framework ${CMAKE_SOURCE_DIR}/src)
set_tests_properties(layers_room_check_finds_a_library_seeing_all PROPERTIES
  PASS_REGULAR_EXPRESSION "framework sees app .*it may not")
