#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The close box, the end button and its access key Alt+E, pressed while the computer waits to
# answer a person's move and while an item effect runs, end the program within 1.5 s with status
# 0, counted from the request as the program takes it; and within 0.5 s of the moment it runs
# again (for the key, of the moment it is typed).
#   end-during-pauses.sh KARUNEDORA KARU_SEND_CLOSE KARUNEDORA_LAB
# The engine tool picks the legal moves of the game that looks for an item square.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export KARU_TRACE=1
program=$1
send_close=$2
lab=$3

opt_com_second=(496 104)
# The three item lists, top to bottom.
cbo_items=(472 132 472 156 472 180)

# The side to move in the last screenshot, 1 black or 2 white: the message line's background
# shows the mover's colour.
side_to_move() {
  case $(pixel 540 332) in
    000000) echo 1 ;;
    FFFFFF) echo 2 ;;
    *) fail "no side to move in the message's colour $(pixel 540 332)" ;;
  esac
}

# The request, sent while the program is held right behind the click that begins the pause.
# Sets $thawed when it lets the program run again itself.
send_request() {
  case $1 in
    close) "$send_close" "$window" ;;
    end) click "${cmd_end[@]}" ;;
    # The key a moment after the program runs again and begins the pause, as a person types it.
    alt-e)
      thawed=$(now_ms)
      thaw
      xdotool key alt+e
      ;;
  esac
}

# The milliseconds from the given moment until the runner saw the program end.
exited_after() { echo $(($(stat -c %.3Y "$work/status" | tr -d . | sed 's/^0*//') - $1)); }

# request_end close|end WHAT: lets the program run again; it ends within 1.5 s of taking the
# request, inside the pause.
request_end() {
  local kind=$1 took
  if [ "$kind" = alt-e ]; then
    kind=end
  else
    thawed=$(now_ms)
    thaw
  fi
  ended_in_pause "$kind" "$2" 1500
  took=$(exited_after "$thawed")
  [ "$took" -le 500 ] || fail "the program ended $took ms after it ran again with the $1 request sent $2"
}

# One person as black against the computer on white, which waits 0.7 s before each answer.
during_computer_pause() {
  launch "$program"
  click "${opt_com_second[@]}"
  # The start is no pause here: the person moves first.
  click "${cmd_start[@]}"
  freeze
  click_square 35
  send_request "$1"
  request_end "$1" "the computer's pause"
}

# Each kind list of the item squares is set to クロス, from its last entry, ランダム, with the
# keys; the list's popup is waited for, and the choice read back from the program.
choose_cross() {
  local i
  for i in 1 2 3; do
    trace_mark
    click "${cbo_items[(i - 1) * 2]}" "${cbo_items[(i - 1) * 2 + 1]}"
    wait_for "the popup of item list $i" "$state_ms" popup_open
    xdotool key End Up Up Return
    wait_trace "item list $i set to クロス" "$state_ms" "input cbo-item $i 4 " >/dev/null
    wait_for "the popup of item list $i to close" "$state_ms" not popup_open
  done
}

# stone_on N SIDE: the screen shows SIDE's stone (1 black, 2 white) on square N.
stone_on() {
  local b mine=X
  [ "$2" = 1 ] || mine=O
  shot
  b=$(board)
  [ "${b:($1 / 10 - 1) * 8 + $1 % 10 - 1:1}" = "$mine" ]
}

# The program's windows that are mapped: the main window and any open popup.
popup_open() { [ "$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l)" -ge 2 ]; }
not() { ! "$@"; }

# Two people, every item square set to the same kind; moves by the engine tool until one lands
# on an item square, which the program's trace names as it draws them at the start. That move is
# clicked while the program is held, the request right behind it.
during_item_effect() {
  launch "$program"
  click "${opt_2p[@]}"
  choose_cross
  local game move moves side items line
  for game in 1 2 3; do
    trace_mark
    [ "$game" = 1 ] || click "${cmd_retry[@]}"
    click "${cmd_start[@]}"
    line=$(wait_trace "the item squares" "$state_ms" '^[0-9]+ items ')
    items=" ${line#* items } "
    wait_for "the opening" "$state_ms" board_is "$(rows ........ ........ ........ ...XO... ...OX...)"
    moves=0
    while :; do
      shot
      side=$(side_to_move)
      move=$(echo "$(board) $side" | "$lab" choose 1)
      [ "$move" != pass ] || break
      if [[ $items == *" $move "* ]]; then
        freeze
        click_square "$move"
        send_request "$1"
        request_end "$1" "an item effect (move $((moves + 1)), on $move)"
        return
      fi
      click_square "$move"
      # A move that fires no item shows at once, its stone with all it turned and the message.
      wait_for "the move on $move to show" "$state_ms" stone_on "$move" "$side"
      moves=$((moves + 1))
    done
    echo "game $game ended after $moves moves without a stone on an item square; once more"
  done
  fail "three games ended without a stone on an item square"
}
start_x
for how in close end alt-e; do
  during_computer_pause "$how"
  during_item_effect "$how"
done
