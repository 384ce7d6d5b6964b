#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One person against the computer in the real window, with the default settings (computer on
# black, level 3): the computer opens about 0.7 s after the start button on one of the four
# opening squares, clicks made while it waits are dropped, and a person's move as white is
# answered.
#   computer.sh KARUNEDORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1

opened() {
  shot
  local b
  b=$(board)
  for square in 35 46 53 64; do
    [ "${b:(square / 10 - 1) * 8 + square % 10 - 1:1}" = X ] && [ "$(stones)" -eq 5 ] && return 0
  done
  return 1
}

answered() {
  shot
  [ "$(stones)" -eq 7 ] || return 1
  message_to "$work/message.png"
  same_picture "$work/message.png" "$work/white-to-move.png"
}

against_the_computer() {
  launch "$program"

  # What "白の番です" looks like in this window: a two-person game after black's first move.
  click "${opt_2p[@]}"
  click "${cmd_start[@]}"
  click_square 35
  wait_for "black's stone on 35" 5000 board_is "$(rows ........ ........ ....X... ...XX... ...OX...)"
  message_to "$work/white-to-move.png"
  click "${cmd_retry[@]}"
  click "${opt_com[@]}"
  wait_for "the reset" 5000 board_is "$(rows ........ ........ ........ ...XO... ...OX...)"

  local started took clicked b
  started=$(now_ms)
  # One xdotool run, so that the clicks land within moments of the start: 0.3 s after it, while
  # the computer waits without taking events, on squares white could play after any opening.
  local x34 y34 x43 y43
  read -r x34 y34 <<<"$(square_centre 34)"
  read -r x43 y43 <<<"$(square_centre 43)"
  xdotool mousemove --window "$window" $((cmd_start[0] * scale)) $((cmd_start[1] * scale)) \
    click 1 sleep 0.3 \
    mousemove --window "$window" $((x34 * scale)) $((y34 * scale)) click 1 \
    mousemove --window "$window" $((x43 * scale)) $((y43 * scale)) click 1
  clicked=$(($(now_ms) - started))
  if [ "$clicked" -ge 650 ]; then
    missed "the clicks meant for the computer's pause were sent only after $clicked ms"
    return
  fi
  wait_for "the computer's opening" 5000 opened
  took=$(($(now_ms) - started))
  [ "$took" -ge 600 ] || fail "the computer opened after $took ms, before its pause was over"
  if [ "$took" -gt 3000 ]; then
    missed "the opening was seen only after $took ms"
    return
  fi
  b=$(board)
  sleep 0.3
  shot
  [ "$(board)" = "$b" ] || fail "a click made while the computer waited was played: $(board)"
  message_to "$work/message.png"
  same_picture "$work/message.png" "$work/white-to-move.png" || fail "the message is not 白の番です"

  # White answers the opening; the computer answers white.
  local pair opening reply
  for pair in 35:34 46:56 53:43 64:65; do
    opening=${pair%:*}
    [ "${b:(opening / 10 - 1) * 8 + opening % 10 - 1:1}" = X ] && reply=${pair#*:}
  done
  click_square "$reply"
  wait_for "the computer's answer to white's $reply" 5000 answered

  click "${cmd_end[@]}"
  wait_exit 5000 || fail "the program did not end after the end button"
  [ "$status" = 0 ] || fail "exit status $status: $(cat "$work/game.log")"
  echo "the computer opened after $took ms and answered white's $reply"
}

start_x
retry_missed 5 against_the_computer
