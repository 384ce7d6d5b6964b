#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every option and button takes a click anywhere in its rectangle: each is clicked on the last
# pixel column and row of its rectangle (right edge, bottom edge, bottom right corner) and is
# seen to act. Rectangles are in device-independent pixels; with QT_SCALE_FACTOR set the click
# lands on the last screen pixel of the scaled rectangle.
#   control-edges.sh KARUNEDORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1

# Left, top, width, height in the window.
declare -A rect=(
  [optAite0]="368 40 81 17" [optAite1]="456 40 73 17"
  [optCPU0]="368 96 81 17" [optCPU1]="456 96 81 17"
  [cmdStart]="16 360 145 33" [cmdRetry]="208 360 145 33" [cmdEnd]="400 360 145 33"
)
# A point inside the level list, which shows only with the computer's settings.
level=(448 76)

# click_edge CONTROL right|bottom|corner
click_edge() {
  local left top width height x y
  read -r left top width height <<<"${rect[$1]}"
  case $2 in
    right) x=$(((left + width) * scale - 1)) y=$(((top + height / 2) * scale)) ;;
    bottom) x=$(((left + width / 2) * scale)) y=$(((top + height) * scale - 1)) ;;
    corner) x=$(((left + width) * scale - 1)) y=$(((top + height) * scale - 1)) ;;
  esac
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

# The option's circle: a square of its height at its left end, cut out of the last screenshot.
indicator_to() {
  local left top width height
  read -r left top width height <<<"${rect[$1]}"
  convert "$work/shot.png" -crop $((height * scale))x$((height * scale))+$((left * scale))+$((top * scale)) \
    +repage "$2"
}

# The option's circle is drawn as an option that is not chosen.
not_chosen() {
  shot
  indicator_to "$1" "$work/now.png"
  same_picture "$work/now.png" "$work/unchosen.png"
}
level_hidden() { shot && [ "$(pixel "${level[@]}")" = FF8000 ]; }
level_shown() { shot && [ "$(pixel "${level[@]}")" != FF8000 ]; }

reset_position=$(rows ........ ........ ........ ...XO... ...OX...)
openings=(
  "$(rows ........ ........ ....X... ...XX... ...OX...)"
  "$(rows ........ ........ ........ ...XXX.. ...OX...)"
  "$(rows ........ ........ ........ ...XO... ..XXX...)"
  "$(rows ........ ........ ........ ...XO... ...XX... ...X....)"
)
opened() {
  shot
  local b opening
  b=$(board)
  for opening in "${openings[@]}"; do [ "$b" = "$opening" ] && return 0; done
  return 1
}

start_x
launch "$program"
# The pointer rests on the board, away from the options, for the pictures of an option not chosen.
click_square 11
shot
indicator_to optAite1 "$work/unchosen.png"
indicator_to optAite0 "$work/chosen.png"
same_picture "$work/unchosen.png" "$work/chosen.png" && fail "the chosen option looks like the other"

for edge in right bottom corner; do
  click_edge optAite1 "$edge"
  wait_for "1Ｐｖｓ2Ｐ to be chosen by a click on its $edge edge" 10000 not_chosen optAite0
  wait_for "the computer's settings to hide" 10000 level_hidden
  click_edge optAite0 "$edge"
  wait_for "1ＰｖｓＣＯＭ to be chosen by a click on its $edge edge" 10000 not_chosen optAite1
  wait_for "the computer's settings to show" 10000 level_shown
  click_edge optCPU1 "$edge"
  wait_for "ＣＯＭ後攻 to be chosen by a click on its $edge edge" 10000 not_chosen optCPU0
  click_edge optCPU0 "$edge"
  wait_for "ＣＯＭ先攻 to be chosen by a click on its $edge edge" 10000 not_chosen optCPU1
  # The computer plays black: a start brings its opening, a retry the reset board.
  click_edge cmdStart "$edge"
  wait_for "the computer's opening after a click on ゲーム開始's $edge edge" 10000 opened
  click_edge cmdRetry "$edge"
  wait_for "the reset after a click on リトライ's $edge edge" 10000 board_is "$reset_position"
done

click_edge cmdEnd corner
wait_exit 10000 || fail "still running 10 s after a click on ゲーム終了's corner"
[ "$status" = 0 ] || fail "exit status $status after ゲーム終了: $(tail -n 5 "$work/game.log")"
no_core
echo "every option and button took clicks on its right and bottom edges at scale $scale"
