# One harness per reader of outside input (sources in fuzz/). In the normal build each harness is a plain program
# that replays its corpus, and CTest replays every corpus; `make fuzz` builds them with clang and libFuzzer
# (MEADOW_FUZZ) under AddressSanitizer and UndefinedBehaviorSanitizer.
option(MEADOW_FUZZ "Build the fuzz harnesses with libFuzzer (clang only)" OFF)
set(MEADOW_FUZZERS level progress solution creatures texts preferences command_line music)
foreach(harness ${MEADOW_FUZZERS})
  set(target fuzz_${harness})
  if(MEADOW_FUZZ)
    add_executable(${target} ${CMAKE_SOURCE_DIR}/fuzz/${target}.cpp ${CMAKE_SOURCE_DIR}/fuzz/FuzzSupport.cpp)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${target} ${CMAKE_SOURCE_DIR}/fuzz/${target}.cpp ${CMAKE_SOURCE_DIR}/fuzz/FuzzSupport.cpp
                             ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp)
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  target_link_libraries(${target} PRIVATE meadow_app meadow_tools)
  add_test(NAME fuzz_corpus_${harness} COMMAND ${target} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${harness})
  set_tests_properties(fuzz_corpus_${harness} PROPERTIES TIMEOUT 300)
endforeach()
