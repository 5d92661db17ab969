# Every shipped level is valid (and no board repeats another, moved, mirrored or turned), solved by its stored
# solution through the real move engine, and that solution is a shortest one.
add_test(NAME shipped_levels_validate
         COMMAND $<TARGET_FILE:meadowstep-levels> validate ${CMAKE_SOURCE_DIR}/data/Levels)
add_test(NAME shipped_levels_verify
         COMMAND $<TARGET_FILE:meadowstep-levels> verify --require-optimal ${CMAKE_SOURCE_DIR}/data/Levels)
