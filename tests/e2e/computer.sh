#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One person against the computer in the real window, with the default settings (computer on
# black, level 3): the computer opens 0.7 s after the start button on one of the four opening
# squares, clicks made while it waits are dropped, and a person's move as white is answered.
#   computer.sh KARUNEDORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1
export KARU_TRACE=1

opened() {
  shot
  local b
  b=$(board)
  for square in 35 46 53 64; do
    [ "${b:(square / 10 - 1) * 8 + square % 10 - 1:1}" = X ] && [ "$(stones)" -eq 5 ] && return 0
  done
  return 1
}

message_is() {
  shot
  message_to "$work/message.png"
  same_picture "$work/message.png" "$1"
}

not() { ! "$@"; }

answered() {
  shot
  [ "$(stones)" -eq 7 ] && message_is "$work/white-to-move.png"
}

start_x
launch "$program"

# What "白の番です" looks like in this window: a two-person game after black's first move.
click "${opt_2p[@]}"
click "${cmd_start[@]}"
click_square 35
wait_for "black's stone on 35" "$state_ms" board_is "$(rows ........ ........ ....X... ...XX... ...OX...)"
message_to "$work/white-to-move.png"
click "${cmd_retry[@]}"
click "${opt_com[@]}"
wait_for "the reset" "$state_ms" board_is "$(rows ........ ........ ........ ...XO... ...OX...)"

# The start and two clicks on squares white could play after any opening, made while the
# program is held: they are made before the computer even begins to wait, so the game takes
# them during its pause or after it, and drops them either way.
trace_mark
started=$(now_ms)
freeze
click "${cmd_start[@]}"
click_square 34
click_square 43
thaw
wait_for "the computer's opening" "$state_ms" opened
took=$(($(now_ms) - started))
[ "$took" -ge 700 ] || fail "the computer opened after $took ms, before its pause was over"

# The program's own clock: the opening came after both of its pauses, 50 ms taking events and
# 650 ms blocking; and the rules dropped each click, for reaching the game inside the pause or
# for being made before the chain of the opening ended (a start that waited behind the program's
# backlog runs before the clicks that follow it).
start_line=$(wait_trace "the start" "$state_ms" 'input start ')
pause_end=$(wait_trace "the end of the opening's pause" "$state_ms" 'pause blocking end')
waited=$(($(trace_field "$pause_end" ms) - $(trace_field "$start_line" ms)))
[ "$waited" -ge 700 ] || fail "the opening's pauses lasted $waited ms on the program's clock"
for n in 34 43; do
  wait_trace "the click on $n" "$state_ms" "input square $n " >/dev/null
  wait_trace "the rules to drop the click on $n" "$state_ms" "drop square $n by " >/dev/null
done

# Both clicks were taken; a refused click behind them shows its message only once they are
# done, and the board is the opening's still.
b=$(board)
wait_for "白の番です after the opening" "$state_ms" message_is "$work/white-to-move.png"
click_square 11
wait_for "the refused click's message" "$state_ms" not message_is "$work/white-to-move.png"
[ "$(board)" = "$b" ] || fail "a click made while the computer waited was played: $(board)"

# White answers the opening; the computer answers white.
for pair in 35:34 46:56 53:43 64:65; do
  opening=${pair%:*}
  [ "${b:(opening / 10 - 1) * 8 + opening % 10 - 1:1}" = X ] && reply=${pair#*:}
done
click_square "$reply"
wait_for "the computer's answer to white's $reply" "$state_ms" answered

click "${cmd_end[@]}"
wait_exit "$state_ms" || fail "the program did not end after the end button"
[ "$status" = 0 ] || fail "exit status $status: $(cat "$work/game.log")"
echo "the computer opened $took ms after the start (its pauses $waited ms on its own clock)" \
  "and answered white's $reply; the clicks made during its pause were dropped"
