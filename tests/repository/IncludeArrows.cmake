# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every include of the game, the storm, the engine tool and the benchmarks points along
# an allowed arrow between folders, so the floors cannot rot unseen: a folder includes only the
# floors beneath it, in quotes or in angle brackets alike. Qt is included only by the window and
# the program's entry.
#   cmake -DROOT=source-tree -P IncludeArrows.cmake
# Each entry: a folder, then the folders its files may include besides its own.
cmake_minimum_required(VERSION 3.25)
set(arrows
    "board:"
    "items:board"
    "com:board"
    "ui:board items com"
    "ui/qt:board items com ui"
    "main:board items com ui ui/qt"
    "storm:board items com ui"
    "tools:board items com ui storm"
    "bench:board items com ui")
set(qtFolders ui/qt main)

# The folder a file of the tree belongs to, or "outside".
function(folder_of path out)
  file(RELATIVE_PATH rel ${ROOT} ${path})
  if(rel STREQUAL "src/main.cpp")
    set(folder main)
  elseif(rel MATCHES "^src/ui/qt/")
    set(folder ui/qt)
  elseif(rel MATCHES "^src/([^/]+)/")
    set(folder ${CMAKE_MATCH_1})
  elseif(rel MATCHES "^(storm|tools|bench)/")
    set(folder ${CMAKE_MATCH_1})
  else()
    set(folder outside)
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

foreach(entry IN LISTS arrows)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 from)
  set(allowed "")
  list(LENGTH parts n)
  if(n GREATER 1)
    list(GET parts 1 to)
    string(REPLACE " " ";" allowed "${to}")
  endif()
  set(allowed_${from} ${from} ${allowed})
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false
     ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/storm/*.cpp ${ROOT}/storm/*.h
     ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h)
list(LENGTH files fileCount)
if(fileCount EQUAL 0)
  message(FATAL_ERROR "no sources under ${ROOT}")
endif()

set(faults 0)
set(arrowCount 0)
foreach(path IN LISTS files)
  folder_of(${path} from)
  if(NOT DEFINED allowed_${from})
    message(SEND_ERROR "${path}: the folder '${from}' has no row in the table of arrows")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  get_filename_component(dir ${path} DIRECTORY)
  file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(form ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    # As the compiler looks: a quoted name beside the including file first, then either form in
    # the folders the build offers it. What is in none of them is the system's or Qt's.
    set(bases ${ROOT}/src ${ROOT}/storm)
    if(form STREQUAL "\"")
      list(PREPEND bases ${dir})
    endif()
    set(target "")
    foreach(base ${bases})
      if(EXISTS ${base}/${name})
        get_filename_component(target ${base}/${name} REALPATH)
        break()
      endif()
    endforeach()
    if(target STREQUAL "")
      if(name MATCHES "^Q")
        if(NOT from IN_LIST qtFolders)
          message(SEND_ERROR "${path}: '${from}' includes Qt's <${name}>")
          math(EXPR faults "${faults} + 1")
        endif()
      elseif(form STREQUAL "\"")
        message(SEND_ERROR "${path}: \"${name}\" is in no folder of the tree")
        math(EXPR faults "${faults} + 1")
      endif()
      continue()
    endif()
    folder_of(${target} to)
    math(EXPR arrowCount "${arrowCount} + 1")
    if(NOT to IN_LIST allowed_${from})
      message(SEND_ERROR "${path}: '${from}' includes '${name}' of '${to}', "
                         "which is not beneath it; allowed: ${allowed_${from}}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the floors")
endif()
message(STATUS "${arrowCount} includes in ${fileCount} files, all along allowed arrows")
