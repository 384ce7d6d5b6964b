# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the library of a floor refers to a symbol of the game (namespace karu) that neither
# it nor a floor beneath it defines: a call upward or sideways.
#   cmake -DNM=nm -DFLOOR=libfloor.a [-DBENEATH=liba.a,libb.a] [-DREPORT=ON] -P FloorSymbols.cmake
# REPORT=ON also tells how many references to the game's symbols the floor holds.

# The symbols of the game an archive defines (MODE defined) or refers to (MODE undefined).
function(game_symbols archive mode out)
  execute_process(COMMAND ${NM} --demangle --${mode}-only --format=posix ${archive}
                  OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${archive}: ${errors}")
  endif()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(symbols)
  foreach(line IN LISTS lines)
    # posix format: NAME TYPE [VALUE [SIZE]], padded with spaces; the demangled name may hold
    # spaces itself, the type is the single letter standing alone after it.
    # A size of one hex letter reads like a type letter, so the longest form is tried first.
    string(STRIP "${line}" line)
    set(name)
    if(line MATCHES "^(.*) [A-Za-z] [0-9a-f]+ [0-9a-f]+$")
      set(name "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^(.*) [A-Za-z]( [0-9a-f]+)?$")
      set(name "${CMAKE_MATCH_1}")
    endif()
    if(name)
      if(name MATCHES "^((vtable|typeinfo|typeinfo name|VTT|guard variable) for )?karu::")
        list(APPEND symbols "${name}")
      endif()
    endif()
  endforeach()
  set(${out} "${symbols}" PARENT_SCOPE)
endfunction()

game_symbols(${FLOOR} undefined wanted)
list(REMOVE_DUPLICATES wanted)
cmake_path(GET FLOOR FILENAME floor)
if(NOT wanted)
  if(REPORT)
    message(STATUS "${floor}: refers to no symbol of the game outside itself")
  endif()
  return()
endif()
game_symbols(${FLOOR} defined known)
string(REPLACE "," ";" beneath "${BENEATH}")
foreach(archive IN LISTS beneath)
  game_symbols(${archive} defined defines)
  list(APPEND known ${defines})
endforeach()
set(missing)
foreach(symbol IN LISTS wanted)
  list(FIND known "${symbol}" at)
  if(at EQUAL -1)
    list(APPEND missing "${symbol}")
  endif()
endforeach()
if(missing)
  list(REMOVE_DUPLICATES missing)
  list(JOIN missing "\n  " shown)
  message(FATAL_ERROR
          "${floor} refers to symbols that no floor beneath it defines (a call upward or "
          "sideways):\n  ${shown}")
endif()
if(REPORT)
  list(LENGTH wanted count)
  message(STATUS "${floor}: ${count} symbols of the game referred to, each defined by the floor or "
                 "one beneath it")
endif()
