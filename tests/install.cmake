# make install into a scratch root, validated and run from there (needs the manual pages, so the default build).
add_test(NAME install_and_run_installed
  COMMAND bash ${CMAKE_SOURCE_DIR}/packaging/check-install.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/install-check)
set_tests_properties(install_and_run_installed PROPERTIES TIMEOUT 300 PASS_REGULAR_EXPRESSION "check-install: ok")
