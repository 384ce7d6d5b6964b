# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The floors of the game, each a static library linked to the floors beneath it only:
#   karu_board                      the ground: shared state, live board, rules, pauses
#   karu_items, karu_com            side by side above it
#   karu_ui                         the game flow, above both
#   karu_qt                         the Qt window, on top
# The graph is written once, in each floor's target_link_libraries (BENEATH below). Two rules
# follow from it and the build holds both:
# - A floor includes only its own headers and those of the floors beneath it: its include folder
#   holds links to its own headers, the floors beneath give theirs, and every other header of the
#   game is a stand-in whose #error names the rule.
# - A floor calls only its own code and that of the floors beneath it: each floor's library,
#   linked whole and alone with the floors beneath into a program of its own (TARGET_link_check),
#   names every call upward or sideways as an undefined reference with its file and line, and the
#   linker's error handler names the rule.
# - No include names a header relative to the including file (RelativeIncludes.cmake).

set(KARU_FLOOR_RULE ${CMAKE_CURRENT_LIST_DIR}/FloorRule.sh)
# The one include no include folder can stop, a name relative to the including file, stops the
# build before any floor compiles.
add_custom_target(karu_relative_includes ALL
                  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}
                          -P ${CMAKE_CURRENT_LIST_DIR}/RelativeIncludes.cmake
                  VERBATIM)
set(KARU_FLOOR_MAIN ${CMAKE_BINARY_DIR}/floors/link-check.cpp)
file(WRITE ${KARU_FLOOR_MAIN} "int main() { return 0; }\n")

# karu_floor(TARGET FOLDER [BENEATH FLOOR...] SOURCES FILE...): the floor TARGET of the sources
# in src/FOLDER, linked to the floors BENEATH.
function(karu_floor target folder)
  cmake_parse_arguments(PARSE_ARGV 2 FLOOR "" "" "BENEATH;SOURCES")
  # The path keeps a src/ folder, so that tools which tell the project's headers by their path
  # (clang-tidy's header filter) know these too.
  set(root ${CMAKE_BINARY_DIR}/floors/${target}/src)
  set(blocked ${CMAKE_BINARY_DIR}/floors/${target}/blocked/src)
  file(REMOVE_RECURSE ${root} ${blocked})
  file(MAKE_DIRECTORY ${root}/${folder} ${blocked})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  foreach(header IN LISTS headers)
    cmake_path(GET header FILENAME name)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()

  # The folders this floor may include: its own and those of every floor beneath.
  set(visible ${folder})
  foreach(floor IN LISTS FLOOR_BENEATH)
    get_target_property(below ${floor} KARU_FLOOR_FOLDERS)
    list(APPEND visible ${below})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  string(REPLACE ";" ", " shown "${visible}")
  file(GLOB_RECURSE all RELATIVE ${PROJECT_SOURCE_DIR}/src CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/*.h)
  foreach(header IN LISTS all)
    cmake_path(GET header PARENT_PATH owner)
    if(NOT owner IN_LIST visible)
      file(WRITE ${blocked}/${header}
           "#error \"floor rule: src/${folder} includes only the headers of ${shown}; "
           "${header} is of a floor above or beside it\"\n")
    endif()
  endforeach()

  add_library(${target} STATIC ${FLOOR_SOURCES})
  add_dependencies(${target} karu_relative_includes)
  target_include_directories(${target} PUBLIC ${root})
  target_include_directories(${target} PRIVATE AFTER ${blocked})
  target_link_libraries(${target} PUBLIC karu_warnings ${FLOOR_BENEATH})
  set_target_properties(${target} PROPERTIES KARU_FLOOR_FOLDERS "${visible}")

  add_executable(${target}_link_check ${KARU_FLOOR_MAIN})
  target_link_libraries(${target}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  target_link_options(${target}_link_check PRIVATE
                      "LINKER:--error-handling-script=${KARU_FLOOR_RULE}")
  set_target_properties(${target}_link_check PROPERTIES
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/floors/${target})
endfunction()
