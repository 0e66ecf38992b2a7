# Where the client and what it needs go, per user (scripts/install, prefix ~/.local) and system-wide
# (the Debian package, prefix /usr). Components:
#   program          the client as Tarvelo.exe and every file it needs beside it
#   launcher         bin/tarvelo, the per-user launcher script (scripts/install)
#   system_launcher  bin/tarvelo, a link to the program file (the package)
#   desktop          desktop entry, icon, AppStream metainfo
#   package_docs     copyright, changelog and manual page (the package)

include(GNUInstallDirs)

set(TARVELO_PROGRAM_DIR lib/tarvelo)
# The targets whose files the client needs in its own folder: opening a price database looks for
# the converter there.
set(TARVELO_BESIDE_PROGRAM tarvelo-pricedb-convert)

# The self-update replaces the program file by this name.
install(PROGRAMS $<TARGET_FILE:tarvelo> DESTINATION ${TARVELO_PROGRAM_DIR} RENAME Tarvelo.exe
  COMPONENT program)
# A renamed file is no target to the install's --strip (and CPack's), so it is stripped here.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\"
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TARVELO_PROGRAM_DIR}/Tarvelo.exe\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT program)
install(TARGETS ${TARVELO_BESIDE_PROGRAM}
  RUNTIME DESTINATION ${TARVELO_PROGRAM_DIR} COMPONENT program
  LIBRARY DESTINATION ${TARVELO_PROGRAM_DIR} COMPONENT program)

install(PROGRAMS src/app/launcher/tarvelo DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT launcher)
# A system install is never updated in place, so the command can be the program file itself.
set(system_launcher ${PROJECT_BINARY_DIR}/packaging/system/tarvelo)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging/system)
file(CREATE_LINK ../${TARVELO_PROGRAM_DIR}/Tarvelo.exe ${system_launcher} SYMBOLIC)
install(FILES ${system_launcher} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT system_launcher)

# The desktop entry is named after the desktop file name the program sets.
install(FILES packaging/tarvelo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  COMPONENT desktop)
install(FILES packaging/tarvelo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  COMPONENT desktop)
# The same icon as pictures at the usual sizes, rendered from it at build time.
add_subdirectory(tools/app-icon)
set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_folder ${PROJECT_BINARY_DIR}/packaging/icons)
set(icon_pictures "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_pictures ${icon_folder}/${size}x${size}/apps/tarvelo.png)
endforeach()
add_custom_command(OUTPUT ${icon_pictures}
  COMMAND tarvelo_app_icon_sizes ${PROJECT_SOURCE_DIR}/packaging/tarvelo.svg ${icon_folder}
          ${icon_sizes}
  DEPENDS tarvelo_app_icon_sizes packaging/tarvelo.svg
  COMMENT "Rendering the program's icon at its picture sizes")
add_custom_target(tarvelo_app_icons ALL DEPENDS ${icon_pictures})
install(DIRECTORY ${icon_folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
  COMPONENT desktop)
configure_file(packaging/com.example.tarvelo.metainfo.xml
  ${PROJECT_BINARY_DIR}/packaging/com.example.tarvelo.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/com.example.tarvelo.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)

# Debian wants the changelog and the manual page compressed, reproducibly (no name, no time).
foreach(document changelog tarvelo.1)
  configure_file(packaging/${document} ${PROJECT_BINARY_DIR}/packaging/${document} @ONLY)
  execute_process(COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/packaging/${document}
    OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/${document}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvelo COMPONENT package_docs)
install(FILES ${PROJECT_BINARY_DIR}/packaging/tarvelo.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT package_docs)

# Everything the installs take, built by scripts/install and scripts/package.
add_custom_target(tarvelo_installed)
add_dependencies(tarvelo_installed tarvelo ${TARVELO_BESIDE_PROGRAM} tarvelo_app_icons)

include(cmake/Package.cmake)
