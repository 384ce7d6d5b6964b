#!/usr/bin/env bash
# One person against the computer in the real window, with the default settings (computer on
# black, level 3): the computer opens about 0.7 s after the start button on one of the four
# opening squares, clicks made while it waits are dropped, and a person's move as white is
# answered.
#   computer.sh KARUNEDORA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1

start_x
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

opened() {
  shot
  local b
  b=$(board)
  for square in 35 46 53 64; do
    [ "${b:(square / 10 - 1) * 8 + square % 10 - 1:1}" = X ] && [ "$(stones)" -eq 5 ] && return 0
  done
  return 1
}

started=$(now_ms)
click "${cmd_start[@]}"
# While the computer waits without taking events: squares white could play after any opening.
sleep 0.3
click_square 34
click_square 43
wait_for "the computer's opening" 5000 opened
took=$(($(now_ms) - started))
[ "$took" -ge 600 ] || fail "the computer opened after $took ms, before its pause was over"
[ "$took" -le 3000 ] || fail "the computer opened only after $took ms"
b=$(board)
sleep 0.3
shot
[ "$(board)" = "$b" ] || fail "a click made while the computer waited was played: $(board)"
message_to "$work/message.png"
same_picture "$work/message.png" "$work/white-to-move.png" || fail "the message is not 白の番です"

# White answers the opening; the computer answers white.
for pair in 35:34 46:56 53:43 64:65; do
  opening=${pair%:*}
  [ "${b:(opening / 10 - 1) * 8 + opening % 10 - 1:1}" = X ] && reply=${pair#*:}
done
click_square "$reply"
answered() {
  shot
  [ "$(stones)" -eq 7 ] || return 1
  message_to "$work/message.png"
  same_picture "$work/message.png" "$work/white-to-move.png"
}
wait_for "the computer's answer to white's $reply" 5000 answered

click "${cmd_end[@]}"
wait_exit 5000 || fail "the program did not end after the end button"
[ "$status" = 0 ] || fail "exit status $status: $(cat "$work/game.log")"
echo "the computer opened after $took ms and answered white's $reply"
