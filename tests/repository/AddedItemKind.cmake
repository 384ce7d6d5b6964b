# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Appends one more item kind to a copy of the tree, as the next one would be added: an entry at
# the end of the kind table with its effect (the played square's row turns to the mover) and its
# texts, and nothing else. The copy must build without a warning, ランダム must still draw every
# kind it may, the form, replay, arena and the storm must take the new kind's list index, and its
# effect must fire.
#   cmake -DROOT=source-tree -DWORK=scratch-folder -DGENERATOR=Ninja -P AddedItemKind.cmake
cmake_minimum_required(VERSION 3.25)

set(copy ${WORK}/tree)
set(build ${WORK}/build)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${copy})
foreach(entry CMakeLists.txt cmake data docs fuzz LICENSES README.md src storm tools tests)
  file(COPY ${ROOT}/${entry} DESTINATION ${copy})
endforeach()

# Replaces the one place `anchor` stands in `file` of the copy by `anchor` and `added`.
function(append_after file anchor added)
  file(READ ${copy}/${file} text)
  string(FIND "${text}" "${anchor}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} no longer holds:\n${anchor}")
  endif()
  string(REPLACE "${anchor}" "${anchor}${added}" text "${text}")
  file(WRITE ${copy}/${file} "${text}")
endfunction()

append_after(src/board/Texts.h [=[inline constexpr const char* kReverseAttack = "リバースアタック！";
]=] [=[inline constexpr const char* kItemRow = "ロウ";
inline constexpr const char* kRowAttack = "ロウアタック！";
]=])
append_after(src/items/ItemKinds.h [=[  kRandom,
]=] [=[  kRow,
]=])
append_after(src/items/ItemKinds.h [=[    ItemKindEntry{ItemKind::kRandom, text::kItemRandom, nullptr, nullptr, false},
]=] [=[    ItemKindEntry{ItemKind::kRow, text::kItemRow, text::kRowAttack,
                  [](LiveBoard& board, RandomSource& /*random*/, Side side, int played) {
                    for (int n = played / 10 * 10 + 1; n <= played / 10 * 10 + 8; ++n) {
                      board.Recolour(n, side);
                    }
                  },
                  true},
]=])

execute_process(COMMAND ${CMAKE_COMMAND} -S ${copy} -B ${build} -G ${GENERATOR}
                        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARU_BUILD_GUI=OFF -DKARU_STRICT=ON
                        -DKARU_BUILD_BENCH=OFF -DKARU_SOURCE_CHECKS=OFF
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the copy with the added kind does not configure:\n${out}${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target karunedora-lab items_tests
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the copy with the added kind does not build:\n${out}${err}")
endif()
set(lab ${build}/bin/karunedora-lab)

set(failures 0)
# run(NAME INPUT EXPECTED-STATUS COMMAND...): runs the command with INPUT on stdin; its output
# lands in NAME_out.
function(run name input status)
  file(WRITE ${WORK}/${name}.in "${input}")
  execute_process(COMMAND ${ARGN} INPUT_FILE ${WORK}/${name}.in RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${name}_out "${out}${err}" PARENT_SCOPE)
  if(NOT code STREQUAL "${status}")
    message(SEND_ERROR "${name}: status ${code}, not ${status}:\n${out}${err}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()
function(expect name pattern)
  if(NOT "${${name}_out}" MATCHES "${pattern}")
    message(SEND_ERROR "${name} does not say '${pattern}':\n${${name}_out}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

# The table's own tests: the effect with its message, the shown entries first, ランダム drawing
# every kind it may, the new one among them. (The fixed draws of FireItemTest pin the split of
# [0, 1) among today's kinds, which an added kind changes on purpose.)
run(table "" 0 ${build}/bin/items_tests --gtest_filter=ItemKinds.*)
expect(table "PASSED")

# The tools name the new index in their help and take it; one past it they refuse.
run(help "" 0 ${lab} help)
expect(help "set items A B C +\\(kind list indices 0-7\\)")
run(replay "set opponent 2p\nset items 7 7 7\nstart\nclick 35\n" 0 ${lab} replay --seed 1)
run(replay_past "set items 8 0 0\n" 2 ${lab} replay --seed 1)
expect(replay_past "an item kind is a list index from 0 to 7")

# The form takes it and its effect fires: the same seeded games end otherwise than without
# items.
run(arena_new "" 0 ${lab} arena --black 1 --white 1 --games 40 --items 7,7,7 --seed 5 --jobs 2)
expect(arena_new "items: 7,7,7")
run(arena_none "" 0 ${lab} arena --black 1 --white 1 --games 40 --items 0,0,0 --seed 5 --jobs 2)
string(REGEX MATCH "mean black count: [0-9.]+" new "${arena_new_out}")
string(REGEX MATCH "mean black count: [0-9.]+" none "${arena_none_out}")
if(new STREQUAL none)
  message(SEND_ERROR "the added kind changed no game: ${new} with it and without items")
  math(EXPR failures "${failures} + 1")
endif()
run(arena_past "" 2 ${lab} arena --black 1 --white 1 --items 8,0,0)

# The storm draws the new index among the settings and checks every invariant with it.
run(storm "" 0 ${lab} storm --events 30000 --seed 7)

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} checks of the added item kind failed")
endif()
message(STATUS "an item kind added in the table, its effect and its texts works everywhere")
