# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plants one call or include against the floors at a time into a copy of the tree and expects
# the build of the floor it went into to fail: the floors hold only if breaking them breaks the
# build. The copy first builds as it stands, so that each failure is the plant's.
#   cmake -DROOT=source-tree -DWORK=scratch-folder -DGENERATOR=Ninja -P PlantedFloors.cmake
cmake_minimum_required(VERSION 3.25)

# Each plant: the floor's target, the file it goes into, what the build must say, and the code.
set(upward_call [=[
#include "com/Computer.h"
namespace karu {
void PlantedUpwardCall(Computer& com) { com.ComLevel5(); }
}  // namespace karu
]=])
set(sideways_call [=[
#include "com/Computer.h"
namespace karu {
void PlantedSidewaysCall(Computer& com) { com.ComputerTurn(); }
}  // namespace karu
]=])
set(angle_include [=[
#include <ui/Form1.h>
]=])
# A call whose class is declared by hand, no header included: the link check's to find.
set(upward_by_hand [=[
namespace karu {
class Computer {
 public:
  void ComLevel5();
};
void PlantedUpwardByHand(Computer& com) { com.ComLevel5(); }
}  // namespace karu
]=])
set(sideways_by_hand [=[
namespace karu {
class ItemSquares {
 public:
  void FireItem();
};
void PlantedSidewaysByHand(ItemSquares& items) { items.FireItem(); }
}  // namespace karu
]=])
set(relative_include [=[
#include "../items/ItemKinds.h"
]=])
# What the build must say: the rule, and for a call the linker's file and line.
set(included "floor rule: src/[a-z]+ includes only the headers of [a-z, ]+. ")
set(called "floor rule: a floor calls only its own code and that of the floors beneath it. ")
set(plants
    "karu_board|src/board/GameResult.cpp|${included}com/Computer.h|upward_call"
    "karu_items|src/items/FireItem.cpp|${included}com/Computer.h|sideways_call"
    "karu_board|src/board/TurnChange.cpp|${included}ui/Form1.h|angle_include"
    "karu_board|src/board/Position.cpp|include rule: src/board/Position.cpp includes .\\.\\./items/ItemKinds.h|relative_include"
    "karu_board|src/board/GameResult.cpp|${called}karu::Computer::ComLevel5.*GameResult.cpp:[0-9]+: undefined|upward_by_hand"
    "karu_com|src/com/ComputerTurn.cpp|${called}karu::ItemSquares::FireItem.*ComputerTurn.cpp:[0-9]+: undefined|sideways_by_hand")

function(build target result output)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target ${target}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

set(copy ${WORK}/tree)
set(build ${WORK}/build)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${copy})
foreach(entry CMakeLists.txt cmake src storm tools)
  file(COPY ${ROOT}/${entry} DESTINATION ${copy})
endforeach()
# Warnings stay warnings here: only the plant may stop the build.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${copy} -B ${build} -G ${GENERATOR}
                        -DKARU_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DKARU_STRICT=OFF
                        -DCMAKE_BUILD_TYPE=RelWithDebInfo
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the copy does not configure:\n${out}${err}")
endif()
build("karu_board_link_check;karu_items_link_check;karu_com_link_check;karu_ui_link_check"
      code out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the copy does not build before any plant:\n${out}")
endif()

set(failures 0)
foreach(plant IN LISTS plants)
  string(REPLACE "|" ";" fields "${plant}")
  list(GET fields 0 target)
  list(GET fields 1 file)
  list(GET fields 2 said)
  list(GET fields 3 name)
  file(READ ${copy}/${file} original)
  file(WRITE ${copy}/${file} "${original}\n${${name}}")
  build(${target}_link_check code out)
  file(WRITE ${copy}/${file} "${original}")
  if(code EQUAL 0)
    message(SEND_ERROR "${target} still builds with ${name} planted in ${file}")
    math(EXPR failures "${failures} + 1")
  elseif(NOT out MATCHES "${said}")
    message(SEND_ERROR "${target} failed with ${name} planted in ${file}, but not on ${said}:\n"
                       "${out}")
    math(EXPR failures "${failures} + 1")
  else()
    message(STATUS "${name} in ${file}: ${target} does not build")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} planted call(s) or include(s) built")
endif()
list(LENGTH plants count)
message(STATUS "all ${count} plants break the build")
