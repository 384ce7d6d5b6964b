#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The close box and the end button, pressed while the computer waits to answer a person's move
# and while an item effect runs, end the program within 1.5 s with status 0.
#   end-during-pauses.sh KARUNEDORA KARU_SEND_CLOSE KARUNEDORA_LAB
# The engine tool picks the legal moves of the game that looks for an item square.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1
send_close=$2
lab=$3

opt_com_second=(496 104)
# The three item lists, top to bottom.
cbo_items=(472 132 472 156 472 180)
after_35=$(rows ........ ........ ....X... ...XX... ...OX...)

# Both count labels of the last screenshot, cut out as one picture.
counts_to() {
  convert "$work/shot.png" -crop $((193 * scale))x$((25 * scale))+$((352 * scale))+$((248 * scale)) \
    +repage "$1"
}

# The side to move in the last screenshot, 1 black or 2 white: the message line's background
# shows the mover's colour.
side_to_move() {
  case $(pixel 540 332) in
    000000) echo 1 ;;
    FFFFFF) echo 2 ;;
    *) fail "no side to move in the message's colour $(pixel 540 332)" ;;
  esac
}

# request_end close|end WHAT SINCE WITHIN: sends the request and checks the exit. The request
# must have gone out within WITHIN ms of SINCE (a time before the move that began the pause),
# or the pause may be over before it arrives.
request_end() {
  local how=$1 what=$2 since=$3 within=$4 requested took
  requested=$(now_ms)
  if [ "$how" = close ]; then
    "$send_close" "$window"
  else
    click "${cmd_end[@]}"
  fi
  took=$(($(now_ms) - since))
  if [ "$took" -ge "$within" ]; then
    missed "the $how request went out only $took ms after the move that began $what"
    return
  fi
  wait_exit 1500 || fail "still running 1.5 s after the $how request during $what"
  took=$(($(now_ms) - requested))
  [ "$status" = 0 ] || fail "exit status $status after the $how request: $(cat "$work/game.log")"
  echo "the $how request during $what ended the program in $took ms with status 0"
}

# One person as black against the computer on white, which waits 0.7 s before each answer.
during_computer_pause() {
  launch "$program"
  click "${opt_com_second[@]}"
  click "${cmd_start[@]}"
  # The start is no pause here: the person moves first.
  sleep 0.3
  local moved late
  moved=$(now_ms)
  click_square 35
  # Black's stone shows at once, the computer's answer 0.7 s after the move.
  until board_is "$after_35"; do
    late=$(($(now_ms) - moved))
    if [ "$late" -ge 650 ]; then
      missed "black's move alone was not seen on the board within $late ms: $(board)"
      return
    fi
  done
  request_end "$1" "the computer's pause" "$moved" 650
}

# Two people, every item square set to the same kind; moves by the engine tool until one lands
# on an item square. During an effect the counts keep their old numbers (the turn change comes
# after it) while the message shows the item's name; after any other move they change at once.
during_item_effect() {
  launch "$program"
  click "${opt_2p[@]}"
  local i
  for i in 0 2 4; do
    click "${cbo_items[i]}" "${cbo_items[i + 1]}"
    sleep 0.3
    # From the last entry, ランダム, up to クロス.
    xdotool key End Up Up Return
    sleep 0.3
  done
  # Focus and pointer away, so the last list is drawn as the others are.
  xdotool key Tab mousemove --window "$window" 0 0
  sleep 0.2
  shot
  for i in 1 2 3; do
    convert "$work/shot.png" -crop $((100 * scale))x$((18 * scale))+$((418 * scale))+$(((120 + 24 * (i - 1) + 3) * scale)) \
      +repage "$work/list$i.png"
  done
  # Keys that reach a list before its popup opens leave it unchanged.
  if ! same_picture "$work/list1.png" "$work/list2.png" ||
    ! same_picture "$work/list1.png" "$work/list3.png"; then
    missed "the three item lists do not show the same kind"
    return
  fi
  click "${cmd_start[@]}"
  sleep 0.3

  # late: the move after which the first screenshot came so late that an effect, held on the
  # screen for about 2 s, may have come and gone unseen.
  local move moves=0 side stone mine clicked seen late=
  while :; do
    shot
    side=$(side_to_move)
    move=$(echo "$(board) $side" | "$lab" choose 1)
    if [ "$move" = pass ]; then
      if [ -n "$late" ]; then
        missed "the game ended without an item effect seen, but the move on $late was seen late"
        return
      fi
      fail "the game ended after $moves moves without an item effect"
    fi
    counts_to "$work/counts-before.png"
    message_to "$work/message-before.png"
    clicked=$(now_ms)
    click_square "$move"
    moves=$((moves + 1))
    sleep 0.3
    wait_for "the move on $move to show" 5000 move_shown
    seen=$(($(now_ms) - clicked))
    if ! same_picture "$work/counts-before.png" "$work/counts-after.png"; then
      [ "$seen" -lt 1500 ] || late=$move
      continue
    fi
    # The stone stands, so the move was played, not refused: its turn change is held back.
    stone=$(board)
    stone=${stone:(move / 10 - 1) * 8 + move % 10 - 1:1}
    if [ "$side" = 1 ]; then mine=X; else mine=O; fi
    [ "$stone" = "$mine" ] || fail "the move on $move was not played (the square shows '$stone')"
    # The effect holds the screen for about 2 s after the move.
    request_end "$1" "an item effect (move $moves, on $move)" "$clicked" 1800
    return
  done
}

# A move shows at once: its counts change, or the message names the item it fired.
move_shown() {
  shot
  counts_to "$work/counts-after.png"
  message_to "$work/message-after.png"
  ! same_picture "$work/counts-before.png" "$work/counts-after.png" ||
    ! same_picture "$work/message-before.png" "$work/message-after.png"
}

start_x
for how in close end; do
  retry_missed 5 during_computer_pause "$how"
  retry_missed 3 during_item_effect "$how"
done
