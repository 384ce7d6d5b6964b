# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation for a Linux desktop: the program, its desktop entry, its icons in the hicolor
# theme and its AppStream metainfo, all under one application id; and the Debian package made
# from the same install rules by CPack.
include(GNUInstallDirs)

set(KARU_DATA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/data)

install(FILES ${KARU_DATA_DIR}/${KARU_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KARU_DATA_DIR}/${KARU_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KARU_DATA_DIR}/icons/${KARU_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

if(TARGET karunedora)
  install(TARGETS karunedora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The bitmap icons are drawn at build time by the window's own icon code.
if(TARGET karu_qt)
  set(KARU_ICON_SIZES 16 32 48 64 128 256)
  add_subdirectory(data/icon-writer)
  foreach(size IN LISTS KARU_ICON_SIZES)
    install(FILES ${KARU_ICON_DIR}/${size}x${size}/${KARU_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()

# The Debian package.
include(${CMAKE_CURRENT_LIST_DIR}/DebianCopyright.cmake)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karunedora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Karunedora developers")
set(CPACK_PACKAGE_CONTACT "Karunedora developers <karunedora@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/karunedora/karunedora)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reversi game with hidden item squares (Japanese)")
# One string: separate quoted pieces would make a list, joined with semicolons.
set(CPACK_PACKAGE_DESCRIPTION "\
Karunedora (カルネドラ) is a desktop game of Reversi on an 8x8 board with Japanese texts.
One person plays against the computer at one of five levels, on black or on white,
or two people take turns at the same mouse. Every game hides three item squares:
a stone placed on one recolours stones in a pattern around it, turns every stone
on the board, or puts a stone on a corner.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from the program's own links; the window asks for the IPA faces by
# name, and Qt loads its platform plugins at run time: no link reveals either. The window opens
# through X11 wherever the session has it (XWayland included) and natively on a Wayland session
# without X11, so both plugins are needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-wayland, fonts-ipafont-gothic, fonts-ipafont-mincho")
# A source archive holds the repository's files, without history or build folders.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/")
include(CPack)
