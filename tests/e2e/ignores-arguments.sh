#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game takes no command line: the toolkit's own options change nothing. With each of them
# the window opens on the X display, with its caption, and shows exactly what it shows when
# started without arguments.
#   ignores-arguments.sh KARUNEDORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1

start_x
# Stones and form alike, if the style sheet were read.
printf '* { background-color: black; color: black; }\n' >"$work/style.qss"

# The pointer stays off the window, so no control is drawn hovered.
xdotool mousemove 0 0
launch "$program"
shot
cp "$work/shot.png" "$work/plain.png"
click "${cmd_end[@]}"
wait_exit "$state_ms" || fail "the end button did not end the program"

caption() { LC_ALL=C.UTF-8 xdotool getwindowname "$window"; }
looks_plain() {
  shot
  same_picture "$work/shot.png" "$work/plain.png"
}

cases=(
  "-platform offscreen"
  "-stylesheet $work/style.qss"
  "-qwindowtitle Another"
  "-display :1999"
  "-reverse"
)
for case in "${cases[@]}"; do
  read -ra options <<<"$case"
  xdotool mousemove 0 0
  launch "$program" "${options[@]}"
  [ "$(caption)" = カルネドラ ] || fail "with $case the caption is '$(caption)'"
  wait_for "the plain window with $case" "$state_ms" looks_plain
  click "${cmd_end[@]}"
  wait_exit "$state_ms" || fail "with $case the end button did not end the program"
  [ "$status" = 0 ] || fail "with $case: exit status $status, output: $(cat "$work/game.log")"
  echo "with $case: the window opened on the display as without arguments"
done
