# Command-line tests of the level tool: exit codes and the shape of its output, run as a level designer or CI would.
set(levels_tool_fixtures ${CMAKE_SOURCE_DIR}/tests/fixtures/tools)

function(levels_tool_test name code)
  run_test(levels_tool_${name} meadowstep-levels ${code} ${ARGN})
endfunction()

levels_tool_test(help 0 ARGS --help OUT "^Usage: meadowstep-levels COMMAND")
levels_tool_test(no_command 2 ERR "^meadowstep-levels: no command given")
levels_tool_test(unknown_option 2 ARGS solve ${levels_tool_fixtures}/showcase.json --quick
                 ERR "unknown option: --quick\n$")
levels_tool_test(simulate 0
                 ARGS simulate ${levels_tool_fixtures}/showcase.json --moves "1,1,E 1,2,E" --initial-facing N
                 OUT "^{\"move\":\"1,1,E\",\"accepted\":true,\"counts\":true,\"movesLeft\":99,\"phase\":\"ONGOING\",\"sequences\":\\[{\"kind\":\"CharacterSequence\",\"type\":\"SNAIL\",\"origin\":\\[1,1\\],\"destination\":\\[1,1\\],\"legs\":\\[\"ROTATION\",\"STOP\"\\]},.*\n{\"move\":\"1,2,E\".*\n{\"final\":true,\"phase\":\"ONGOING\",\"movesLeft\":98,.*}\n$")
levels_tool_test(simulate_missing_level 2 ARGS simulate ${levels_tool_fixtures}/missing.json --moves 1,1,E
                 ERR "missing.json: no such level file\n$")
levels_tool_test(simulate_bad_moves 2 ARGS simulate ${levels_tool_fixtures}/showcase.json --moves "1,1"
                 ERR "option --moves: Invalid solution move")
levels_tool_test(simulate_bad_creatures 2
                 ARGS simulate ${levels_tool_fixtures}/showcase.json --moves 1,1,E
                      --creatures ${levels_tool_fixtures}/bad-creatures.json
                 ERR "bad-creatures.json")
levels_tool_test(solve 0 ARGS solve ${levels_tool_fixtures}/good/Levels/1/1.json
                 OUT "^{\"solvable\":true,\"moves\":2,\"solution\":\"1,1,E 2,1,E\",\"states\":4}\n$")
levels_tool_test(solve_unsolvable 0 ARGS solve ${levels_tool_fixtures}/hole.json OUT "^{\"solvable\":false,\"states\":1}\n$")
levels_tool_test(solve_not_a_level 2 ARGS solve ${levels_tool_fixtures}/not-json.json ERR "not valid JSON")
levels_tool_test(validate_good 0 ARGS validate ${levels_tool_fixtures}/good OUT "^$")
levels_tool_test(validate_broken 1 ARGS validate ${levels_tool_fixtures}/broken
                 OUT "broken/Levels/1/1.json: member \"eggs\\[0\\]\": cell \\(1, 1\\) holds more than one creature\n")
levels_tool_test(verify_good 0 ARGS verify --require-optimal ${levels_tool_fixtures}/good
                 OUT "verified 3 levels: 3 optimal, 0 longer than the shortest, 0 unsolved, 0 invalid\n$")
levels_tool_test(verify_longer 0 ARGS verify ${levels_tool_fixtures}/longer OUT "2 moves longer than the shortest")
levels_tool_test(verify_longer_optimal_required 1 ARGS verify --require-optimal ${levels_tool_fixtures}/longer)
levels_tool_test(verify_broken 1 ARGS verify ${levels_tool_fixtures}/broken OUT "3 unsolved, 1 invalid\n$")
levels_tool_test(validate_duplicate 1 ARGS validate ${levels_tool_fixtures}/duplicate
                 OUT "duplicate/Levels/1/2.json: the same board as .*duplicate/Levels/1/1.json \\(moved, mirrored or turned\\)\n$")
levels_tool_test(stats 0 ARGS stats ${levels_tool_fixtures}/good
                 OUT "^{\"level\":\"1-1\",\"solvable\":true,\"moves\":2,\"shortestSolutions\":1,\"states\":[0-9]+,\"firstMoves\":[0-9]+,\"liveFirstMoves\":1,\"deadEndShare\":[0-9.]+,\"difficulty\":[0-9.]+,\"decisions\":[0-9.]+,\"forks\":[0-9]+,\"traps\":[0-9]+,\"solutionsChecked\":1,\"topShare\":[0-9.]+,\"longestStepRun\":[0-9]+,\"features\":{},\"decoration\":\\[\\],\"kinds\":\\[\"SNAIL\"\\].*\n{\"pack\":\"1\",\"levels\":2,\"moves\":{\"median\":[0-9.]+,\"min\":2\\.0,.*\n{\"pack\":\"2\",\"levels\":1,.*}\n$")
levels_tool_test(stats_table 0 ARGS stats --table ${levels_tool_fixtures}/good OUT "^pack +levels +moves med \\[range\\].*\n1 +2 +.*\n2 +1 +")
levels_tool_test(generate 0 ARGS generate ${levels_tool_fixtures}/recipe.json --out ${CMAKE_BINARY_DIR}/generated-levels --threads 2
                 OUT "^{\"level\":\"4-1\",\"candidate\":[0-9]+,.*\n{\"level\":\"4-2\",.*\n{\"level\":\"4-3\",.*\"kinds\":\\[\"SNAIL\",\"GRASSHOPPER\",\"LADYBUG\"\\]"
                 ERR "pack 4 stage 1: 2 of 2 levels from [0-9]+ candidates\npack 4 stage 2: 1 of 1 levels")
levels_tool_test(generate_bad_recipe 2 ARGS generate ${levels_tool_fixtures}/showcase.json --out ${CMAKE_BINARY_DIR}/generated-levels
                 ERR "showcase.json: member \"platforms\" is unknown")
levels_tool_test(generate_needs_out 2 ARGS generate ${levels_tool_fixtures}/recipe.json ERR "option --out is required")
levels_tool_test(daily 0 ARGS daily 2027-01-02 --threads 2 OUT "^{\n  \"platforms\": .\n" ERR "^daily 2027-01-02: candidate [0-9]+ of [0-9]+, [0-9]+ moves")
levels_tool_test(daily_bad_date 2 ARGS daily 2027-02-30 ERR "daily: needs a date as YYYY-MM-DD: \"2027-02-30\"")
levels_tool_test(generate_why 0 ARGS generate ${levels_tool_fixtures}/recipe.json --out ${CMAKE_BINARY_DIR}/generated-levels-why --threads 2 --why
                 ERR "pack 4 stage 1: 2 of 2 levels from [0-9]+ candidates\n  turned away: [a-z][a-z ']+ [0-9]+.*\npack 4 stage 2")
# Refusals with their reasons and the documented exit code, before any work is done.
levels_tool_test(generate_too_many_threads 2 ARGS generate ${levels_tool_fixtures}/recipe.json --out ${CMAKE_BINARY_DIR}/generated-levels --threads 40000
                 ERR "option --threads needs a whole number from 1 to 256")
levels_tool_test(generate_recipe_from_a_device 2 ARGS generate /dev/zero --out ${CMAKE_BINARY_DIR}/generated-levels
                 ERR "/dev/zero: cannot read the recipe file \\(not a regular file\\)")
set_tests_properties(levels_tool_generate_recipe_from_a_device PROPERTIES TIMEOUT 20)
levels_tool_test(generate_into_an_unwritable_folder 2
                 ARGS generate ${levels_tool_fixtures}/recipe.json --out ${CMAKE_BINARY_DIR}/CMakeCache.txt/levels
                 ERR "generate: cannot write into .*CMakeCache.txt/levels/4: ")
set_tests_properties(levels_tool_generate_into_an_unwritable_folder PROPERTIES TIMEOUT 20)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/no-levels)
levels_tool_test(validate_no_levels 2 ARGS validate ${CMAKE_BINARY_DIR}/no-levels ERR "no level files in .*no-levels")
levels_tool_test(verify_no_levels 2 ARGS verify ${CMAKE_BINARY_DIR}/no-levels ERR "no level files in .*no-levels")
# The tool reads level files as the game does, with the game's size limit.
add_test(NAME levels_tool_refuses_a_level_file_the_game_refuses
  COMMAND bash -c "mkdir -p \"$1\" && rm -f \"$1/1.json\" && truncate -s 17M \"$1/1.json\" && \"$0\" validate \"$1/1.json\""
          $<TARGET_FILE:meadowstep-levels> ${CMAKE_BINARY_DIR}/big-level)
set_tests_properties(levels_tool_refuses_a_level_file_the_game_refuses PROPERTIES
  PASS_REGULAR_EXPRESSION "1.json: cannot read the level file \\(larger than 16777216 bytes\\)")
# The game names why a level file cannot be read: a folder where the file should be is not "not found".
add_test(NAME cli_level_file_that_is_a_folder
  COMMAND bash -c "rm -rf \"$2\" && cp -r \"$1\" \"$2\" && rm \"$2/Levels/1/2.json\" && mkdir \"$2/Levels/1/2.json\" && \"$0\" --headless --level 1-2 --frames 2 --resources \"$2\""
          $<TARGET_FILE:meadowstep> ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/level-folder-resources)
set_tests_properties(cli_level_file_that_is_a_folder PROPERTIES
  PASS_REGULAR_EXPRESSION "Levels/1/2: cannot read level file \\(not a regular file\\)")
# Stats keeps to a memory budget; a walk stopped by it has not decided, as solve says.
levels_tool_test(stats_undecided_within_its_memory 1 ARGS stats --max-memory 1 ${CMAKE_SOURCE_DIR}/data/Levels/8/1.json
                 OUT "^{\"level\":\"8-1\",\"solvable\":null,\"exhausted\":true,")
levels_tool_test(encode 0 ARGS encode ${levels_tool_fixtures}/good/Levels/1/1.json OUT "^MS1-EhAYQhEEAIHG\n$")
levels_tool_test(decode 0 ARGS decode MS1-EhAYQhEEAIHG --out ${CMAKE_BINARY_DIR}/decoded-level.json OUT "decoded-level.json\n$")
levels_tool_test(decode_damaged 2 ARGS decode MS1-EhAYQhEEAIHA --out ${CMAKE_BINARY_DIR}/damaged-level.json ERR "damaged")
levels_tool_test(decode_foreign 2 ARGS decode hello --out ${CMAKE_BINARY_DIR}/foreign-level.json ERR "not a level code")
levels_tool_test(decode_without_out 2 ARGS decode MS1-EhAYQhEEAIHG ERR "--out FILE is needed")
