# Where the installed files go, and the same layout in the build tree: the programs in bin/, the data in
# share/meadowstep. The game finds its data from its own place, so the path from the one to the other is built in.
include(GNUInstallDirs)
set(MEADOWSTEP_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/meadowstep)
file(RELATIVE_PATH MEADOWSTEP_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/meadowstep)
add_compile_definitions(MEADOWSTEP_DATA_FROM_BIN="${MEADOWSTEP_DATA_FROM_BIN}")

# The built programs read the data through a link at the same place, so a build runs as it will installed.
get_filename_component(meadow_build_data ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${MEADOWSTEP_DATA_FROM_BIN} ABSOLUTE)
get_filename_component(meadow_build_data_parent ${meadow_build_data} DIRECTORY)
file(MAKE_DIRECTORY ${meadow_build_data_parent})
if(NOT EXISTS ${meadow_build_data})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${meadow_build_data} SYMBOLIC)
endif()
