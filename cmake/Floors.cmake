# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The floors of the game, each a static library linked to the floors beneath it only:
#   karu_board                      the ground: shared state, live board, rules, pauses
#   karu_items, karu_com            side by side above it
#   karu_ui                         the game flow, above both
#   karu_qt                         the Qt window, on top
# A floor sees the headers of its own folder and of the floors it is linked to, and no others:
# each floor's headers are reached through a folder of links in the build tree, so an include
# from a floor above or beside is not found, and a call into one does not compile. Once built,
# each floor's library is read at the symbol level: a reference to a symbol of the game that
# neither the floor nor a floor beneath it defines (a call to a floor above or beside, declared
# by hand) fails the build as well.

set(KARU_FLOOR_CHECK ${CMAKE_CURRENT_LIST_DIR}/FloorSymbols.cmake)

# karu_floor(TARGET FOLDER [BENEATH FLOOR...] SOURCES FILE...): the floor TARGET of the sources
# in src/FOLDER, linked to the floors BENEATH.
function(karu_floor target folder)
  cmake_parse_arguments(PARSE_ARGV 2 FLOOR "" "" "BENEATH;SOURCES")
  # The path keeps a src/ folder, so that tools which tell the project's headers by their path
  # (clang-tidy's header filter) know these too.
  set(root ${CMAKE_BINARY_DIR}/floors/${target}/src)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  foreach(header IN LISTS headers)
    cmake_path(GET header FILENAME name)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()

  add_library(${target} STATIC ${FLOOR_SOURCES})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC karu_warnings ${FLOOR_BENEATH})

  # The floors beneath, each once, for the symbol check.
  set(beneath ${FLOOR_BENEATH})
  foreach(floor IN LISTS FLOOR_BENEATH)
    get_target_property(below ${floor} KARU_FLOORS_BENEATH)
    list(APPEND beneath ${below})
  endforeach()
  list(REMOVE_DUPLICATES beneath)
  set_target_properties(${target} PROPERTIES KARU_FLOORS_BENEATH "${beneath}")
  set(archives)
  foreach(floor IN LISTS beneath)
    list(APPEND archives $<TARGET_FILE:${floor}>)
  endforeach()
  string(REPLACE ";" "," archives "${archives}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DFLOOR=$<TARGET_FILE:${target}>
            "-DBENEATH=${archives}" -P ${KARU_FLOOR_CHECK}
    VERBATIM)
endfunction()
