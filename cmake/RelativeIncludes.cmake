# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The one include the floors' include folders cannot stop: a quoted name the compiler finds
# beside the including file before it looks in any include folder. Fails for every quoted include
# of the game, the storm, the engine tool and the benchmarks that names a header by a path
# relative to the including file ("../items/ItemKinds.h", "qt/QtPump.h" from src/ui): a header is
# named from src/ ("items/ItemKinds.h"), or by its bare name beside its own folder's files.
#   cmake -DROOT=source-tree -P RelativeIncludes.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE files LIST_DIRECTORIES false
     ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/storm/*.cpp ${ROOT}/storm/*.h
     ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h)
list(LENGTH files fileCount)
if(fileCount EQUAL 0)
  message(FATAL_ERROR "no sources under ${ROOT}")
endif()

set(faults 0)
foreach(path IN LISTS files)
  get_filename_component(dir ${path} DIRECTORY)
  file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "\"([^\"]+)\"")
      continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    # In src/ itself (the program's entry) a name beside the file is the name from src/.
    if(name MATCHES "^\\.\\.?/" OR
       (name MATCHES "/" AND EXISTS ${dir}/${name} AND NOT dir STREQUAL "${ROOT}/src"))
      file(RELATIVE_PATH shown ${ROOT} ${path})
      message(SEND_ERROR "include rule: ${shown} includes \"${name}\" relative to its own "
                         "folder; name a header from src/, or by its bare name in its own folder")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} relative include(s)")
endif()
message(STATUS "no relative include in ${fileCount} files")
