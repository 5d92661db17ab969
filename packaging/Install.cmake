# make install and make package: the two programs, the data, the desktop entry with its icons, the AppStream
# metainfo and a manual page per program, written from the programs' own --help.
set(MEADOWSTEP_APP_ID org.meadowstep.Meadowstep)

install(TARGETS meadowstep meadowstep-levels RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${MEADOWSTEP_DATA_INSTALL_DIR})

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${MEADOWSTEP_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${MEADOWSTEP_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/meadowstep-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${MEADOWSTEP_APP_ID}.png)
endforeach()

# The manual pages come from the same text as --help, so the two never disagree.
find_program(HELP2MAN help2man REQUIRED)
set(man_dir ${CMAKE_BINARY_DIR}/man)
add_custom_command(OUTPUT ${man_dir}/meadowstep.6
  COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
  COMMAND ${HELP2MAN} --no-info --section=6 --version-string=${PROJECT_VERSION}
          "--name=swipe puzzle game: bring a creature onto every goal tile" --output=${man_dir}/meadowstep.6
          $<TARGET_FILE:meadowstep>
  DEPENDS meadowstep ${CMAKE_SOURCE_DIR}/packaging/Install.cmake
  COMMENT "Manual page of meadowstep from its --help" VERBATIM)
add_custom_command(OUTPUT ${man_dir}/meadowstep-levels.6
  COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
  COMMAND ${HELP2MAN} --no-info --section=6 --version-string=${PROJECT_VERSION}
          "--name=check, solve, measure and make Meadowstep levels" --output=${man_dir}/meadowstep-levels.6
          $<TARGET_FILE:meadowstep-levels>
  DEPENDS meadowstep-levels ${CMAKE_SOURCE_DIR}/packaging/Install.cmake
  COMMENT "Manual page of meadowstep-levels from its --help" VERBATIM)
add_custom_target(manpages ALL DEPENDS ${man_dir}/meadowstep.6 ${man_dir}/meadowstep-levels.6)
install(FILES ${man_dir}/meadowstep.6 ${man_dir}/meadowstep-levels.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package: its library dependencies read from the programs themselves, the fonts the texts need
# (found through fontconfig at run time, so no library names them) declared by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME meadowstep)
set(CPACK_PACKAGE_VENDOR "Meadowstep developers")
set(CPACK_PACKAGE_CONTACT "Meadowstep developers <meadowstep@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "swipe puzzle game with creatures on a board of tiles")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Creatures of nine kinds stand on a small board of tiles. Swipe one and it walks, jumps, flies, crawls or "
  "pushes until something stops it. Bring a creature onto every goal tile within the move limit. Played with "
  "a mouse, the keyboard, a touch screen or a gamepad, in thirteen languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens the OpenGL library and its driver by name at run time, so they are named here too.
# The music is played through a General MIDI sound font, read at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core, fluid-soundfont-gm | timgm6mb-soundfont")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, fonts-thai-tlwg, fonts-droid-fallback, fonts-nanum, xdg-utils")
include(CPack)
