# run_test(NAME PROGRAM CODE ARGS a b ... [OUT regex] [ERR regex]): runs PROGRAM (a target) with ARGS and checks
# its exit code and what it printed, through CheckRun.cmake.
function(run_test name program code)
  cmake_parse_arguments(T "" "OUT;ERR" "ARGS" ${ARGN})
  string(REPLACE ";" "|" joined "${T_ARGS}")
  set(checks -DEXPECT_CODE=${code})
  if(DEFINED T_OUT)
    list(APPEND checks "-DEXPECT_OUT=${T_OUT}")
  endif()
  if(DEFINED T_ERR)
    list(APPEND checks "-DEXPECT_ERR=${T_ERR}")
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:${program}> "-DARGS=${joined}" ${checks}
                   -P ${CMAKE_SOURCE_DIR}/tests/tools/CheckRun.cmake)
endfunction()
