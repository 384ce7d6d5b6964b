# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plants one relative include at a time into a copy of the tree and expects the include check to
# reject it, naming the rule and the file: the check holds only if it can fail.
#   cmake -DROOT=source-tree -DWORK=scratch-folder -DCHECK=cmake/RelativeIncludes.cmake \
#         -P PlantedIncludes.cmake
cmake_minimum_required(VERSION 3.25)

# Each plant: the file it goes into, then the line.
set(plants
    "src/board/TurnChange.cpp|#include \"../items/ItemKinds.h\""
    "src/com/EdgeLook.cpp|#include \"./TrialBoard.h\""
    "src/ui/Form1.cpp|#include \"qt/QtPump.h\""
    "tools/Arena.cpp|#include \"../storm/Storm.h\"")

function(run_check root result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

set(copy ${WORK}/tree)
set(failures 0)
foreach(plant IN LISTS plants)
  string(FIND "${plant}" "|" bar)
  string(SUBSTRING "${plant}" 0 ${bar} file)
  math(EXPR start "${bar} + 1")
  string(SUBSTRING "${plant}" ${start} -1 line)

  file(REMOVE_RECURSE ${copy})
  foreach(folder src storm tools bench)
    file(COPY ${ROOT}/${folder} DESTINATION ${copy})
  endforeach()
  file(READ ${copy}/${file} text)
  file(WRITE ${copy}/${file} "${line}\n${text}")

  run_check(${copy} code out)
  if(code EQUAL 0)
    message(SEND_ERROR "the check let ${line} in ${file} pass")
    math(EXPR failures "${failures} + 1")
  elseif(NOT out MATCHES "include rule: ${file}")
    message(SEND_ERROR "the check failed on ${line} in ${file} without naming the rule and the "
                       "file:\n${out}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
file(REMOVE_RECURSE ${copy})

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} planted include(s) not caught")
endif()
list(LENGTH plants count)
message(STATUS "all ${count} planted includes caught")
