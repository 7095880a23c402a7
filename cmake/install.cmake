# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Formwright as a desktop program, and its Debian package.
#
# The installed `formwright` command is a launcher script: the program reads
# and writes its settings, catalogs and templates in its current folder, so
# the command a user types (or the desktop entry runs) must always start it in
# the user's working folder. The program itself goes to libexec, where nobody
# starts it by accident in some other folder.
include(GNUInstallDirs)

set(FW_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/formwright)
set(FW_HELP_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/formwright/help)
set(FW_CATALOGS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/formwright/catalogs)
set(FW_APP_ID org.formwright.Formwright)

install(TARGETS formwright RUNTIME DESTINATION ${FW_PROGRAM_DIR})

# Both paths are relative to the prefix, so an installation moved elsewhere
# (or made with --prefix at install time) still finds its parts.
file(RELATIVE_PATH FW_LAUNCHER_TO_PROGRAM
     ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${FW_PROGRAM_DIR}/formwright)
file(RELATIVE_PATH FW_PROGRAM_TO_HELP
     ${CMAKE_INSTALL_PREFIX}/${FW_PROGRAM_DIR} ${CMAKE_INSTALL_PREFIX}/${FW_HELP_INSTALL_DIR})
file(RELATIVE_PATH FW_PROGRAM_TO_CATALOGS
     ${CMAKE_INSTALL_PREFIX}/${FW_PROGRAM_DIR} ${CMAKE_INSTALL_PREFIX}/${FW_CATALOGS_INSTALL_DIR})
configure_file(${CMAKE_SOURCE_DIR}/data/launcher/formwright.in ${CMAKE_BINARY_DIR}/launcher/formwright @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/formwright DESTINATION ${CMAKE_INSTALL_BINDIR})

# The Help command looks next to the installed program first, then in the
# source tree (a program run from its build folder), then at the configured
# prefix.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/gui/workbench/help_location.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS
             FW_PROGRAM_TO_HELP="${FW_PROGRAM_TO_HELP}"
             FW_SOURCE_HELP_DIR="${CMAKE_SOURCE_DIR}/docs/help"
             FW_HELP_DIR="${CMAKE_INSTALL_FULL_DATADIR}/formwright/help")

# The translated catalogs are found the same way. Start-up copies the chosen
# language's catalog from there into the working folder when it has none.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/gui/shell/shipped_catalogs.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS
             FW_PROGRAM_TO_CATALOGS="${FW_PROGRAM_TO_CATALOGS}"
             FW_SOURCE_CATALOGS_DIR="${CMAKE_SOURCE_DIR}/share/catalogs"
             FW_CATALOGS_DIR="${CMAKE_INSTALL_FULL_DATADIR}/formwright/catalogs")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/share/catalogs/ DESTINATION ${FW_CATALOGS_INSTALL_DIR}
        FILES_MATCHING PATTERN "Formwright Language.Catalog")

# Help pages live with the program's data, not under doc/: Debian systems may
# leave /usr/share/doc out of an installation, and Help needs these pages.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/help/ DESTINATION ${FW_HELP_INSTALL_DIR}
        FILES_MATCHING PATTERN "*.html" PATTERN "*.css")

install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/${FW_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/metainfo/${FW_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/data/mime/formwright-korvex.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/${FW_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/formwright-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${FW_APP_ID}.png)
endforeach()
# Debian's policy wants manual pages and changelogs compressed at the
# highest level and without a time stamp, so that the bytes are the same
# from build to build.
function(fw_gzip source target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  get_filename_component(folder ${target} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND gzip -9 -n -c ${source} OUTPUT_FILE ${target} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
fw_gzip(${CMAKE_SOURCE_DIR}/data/man/formwright.1 ${CMAKE_BINARY_DIR}/man/formwright.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/man/formwright.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence and the history, where a Debian system looks for them.
set(FW_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/formwright)
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/copyright DESTINATION ${FW_DOC_INSTALL_DIR})
fw_gzip(${CMAKE_SOURCE_DIR}/data/debian/changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz DESTINATION ${FW_DOC_INSTALL_DIR})

# ---------------------------------------------------------------- package
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME formwright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Formwright developers <developers@formwright.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "window-layout designer for Korvex programs")
# One paragraph in lines short enough for a package manager to show as
# they are.
set(CPACK_PACKAGE_DESCRIPTION "Draw the windows of a Korvex program (buttons, text fields, lists,
panels with tabs, containers, splitters and more), move and resize them on
a grid and edit their properties; Formwright keeps the Korvex source that
creates them up to date.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://formwright.org/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The dependencies are what dpkg-shlibdeps finds the program linked to, with
# the lowest versions of those libraries that hold the symbols it uses, and
# what no linker sees: qt6-translations-l10n holds Qt's own texts (message
# box buttons, the file and font requesters) in the languages of the
# catalogs; the program loads them from Qt's translations folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
include(CPack)
