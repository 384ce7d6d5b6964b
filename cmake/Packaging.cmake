# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation for a Linux desktop: the program in the games folder, its desktop entry, its
# icons in the hicolor theme, its AppStream metainfo, its manual page, changelog and copyright;
# and the Debian package made from the same install rules by CPack. Everything installed belongs
# to the window: a build without it installs nothing.
include(GNUInstallDirs)

if(NOT TARGET karunedora)
  return()
endif()

# Debian keeps games beside the other programs, in /usr/games (and /usr/local/games), both on
# its users' PATH.
set(KARU_INSTALL_GAMESDIR games CACHE STRING
    "Folder below the prefix that the game's program is installed in")
set(KARU_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(KARU_ICON_SIZES 16 32 48 64 128 256)
# Directories are made readable for all, whatever the umask of the one who installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The bitmap icons are drawn at build time by the window's own icon code.
add_subdirectory(data/icon-writer)

# The manual page and the changelog go in compressed as Debian wants them: gzip at its best,
# without a name or a time stamp, so every build gives the same bytes.
find_program(KARU_GZIP gzip REQUIRED)
set(KARU_GZIP_DIR ${PROJECT_BINARY_DIR}/gzipped)
set(gzipped)
foreach(file IN ITEMS karunedora.6 changelog)
  add_custom_command(OUTPUT ${KARU_GZIP_DIR}/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${KARU_DATA_DIR}/${file} ${KARU_GZIP_DIR}/${file}
    COMMAND ${KARU_GZIP} -9nf ${KARU_GZIP_DIR}/${file}
    DEPENDS ${KARU_DATA_DIR}/${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  list(APPEND gzipped ${KARU_GZIP_DIR}/${file}.gz)
endforeach()
add_custom_target(karu_gzipped ALL DEPENDS ${gzipped})

# What the build makes must be there before anything is installed; an install or a package
# made after building the program alone says what to build first.
set(built $<TARGET_FILE:karunedora> ${gzipped})
foreach(size IN LISTS KARU_ICON_SIZES)
  list(APPEND built ${KARU_ICON_DIR}/${size}x${size}/${KARU_APP_ID}.png)
endforeach()
install(CODE "
  foreach(file IN ITEMS ${built})
    if(NOT EXISTS \"\${file}\")
      message(FATAL_ERROR \"\${file} is not built: run \\\"cmake --build ${PROJECT_BINARY_DIR}\\\" first\")
    endif()
  endforeach()")

install(TARGETS karunedora RUNTIME DESTINATION ${KARU_INSTALL_GAMESDIR})
# A stripped install (cpack's, `cmake --install --strip`) also drops the compilers' version
# notes, as Debian strips its programs.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    set(program \"${KARU_INSTALL_GAMESDIR}/karunedora\")
    if(NOT IS_ABSOLUTE \"\${program}\")
      set(program \"\${CMAKE_INSTALL_PREFIX}/\${program}\")
    endif()
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${program}\" COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# The desktop entry starts the program by its full installed path, which holds for any prefix
# (a person's ~/.local whose games folder is on no PATH included); the prefix is the one of the
# install, known only then. Each install writes its entry in a folder of its own, as installs
# into other prefixes may run at the same time.
install(CODE "
  set(KARU_PROGRAM \"${KARU_INSTALL_GAMESDIR}/karunedora\")
  if(NOT IS_ABSOLUTE \"\${KARU_PROGRAM}\")
    set(KARU_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/\${KARU_PROGRAM}\")
  endif()
  string(RANDOM LENGTH 16 stage)
  set(stage \"${PROJECT_BINARY_DIR}/installing/\${stage}\")
  configure_file(\"${KARU_DATA_DIR}/${KARU_APP_ID}.desktop.in\" \"\${stage}/${KARU_APP_ID}.desktop\"
                 @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"\${stage}/${KARU_APP_ID}.desktop\")
  file(REMOVE_RECURSE \"\${stage}\")")

install(FILES ${KARU_DATA_DIR}/${KARU_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KARU_DATA_DIR}/icons/${KARU_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS KARU_ICON_SIZES)
  install(FILES ${KARU_ICON_DIR}/${size}x${size}/${KARU_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${KARU_GZIP_DIR}/karunedora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${KARU_GZIP_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
include(${CMAKE_CURRENT_LIST_DIR}/DebianCopyright.cmake)

# The Debian package. Its version has no Debian revision: the package is made here, by the
# game's own developers, so Debian counts it as native, and its changelog is the game's own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karunedora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Karunedora developers")
set(CPACK_PACKAGE_CONTACT "Karunedora developers <karunedora@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/karunedora/karunedora)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reversi game with hidden item squares (Japanese)")
# One string: separate quoted pieces would make a list, joined with semicolons. Debian shows
# each line as it is: none may be wider than 79 columns.
set(CPACK_PACKAGE_DESCRIPTION "\
Karunedora (カルネドラ) is a desktop game of Reversi on an 8x8 board with Japanese
texts. One person plays against the computer at one of five levels, on black
or on white, or two people take turns at the same mouse. Every game hides three
item squares: a stone placed on one recolours stones in a pattern around it,
turns every stone on the board, or puts a stone on a corner.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links are what dpkg-shlibdeps finds: Qt's X11 platform plugin comes
# with them (in libqt6gui6). What no link reveals: the Wayland platform plugin, which Qt loads
# on a Wayland session without X11, and the IPA faces the window asks for by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, fonts-ipafont-gothic, fonts-ipafont-mincho")
# A source archive holds the repository's files, without history or build folders.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
