#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An access key is the click it stands for, in its order among the input around it: in a game of
# two people, Alt+S and a click on a square made right after it start the game and play the
# square; Alt+R, Alt+S and a click reset the board, start again and play the square on the new
# board. The toolkit's own access keys click 100 ms late, after the square.
#   access-keys.sh KARUNEDORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1

start_x
launch "$program"
click "${opt_2p[@]}"
# The click a few milliseconds after the key, the program running.
xdotool key alt+s mousemove --window "$window" $(($(square_centre 35 | cut -d' ' -f1) * scale)) \
  $(($(square_centre 35 | cut -d' ' -f2) * scale)) click 1
wait_for "black's stone on 35 after Alt+S" "$state_ms" board_is \
  "$(rows ........ ........ ....X... ...XX... ...OX...)"
# The same while the program works off input that waited: all three are in its queue before it
# runs again.
freeze
xdotool key alt+r alt+s
click_square 53
thaw
wait_for "black's stone on 53 after Alt+R and Alt+S" "$state_ms" board_is \
  "$(rows ........ ........ ........ ...XO... ..XXX...)"
echo "Alt+S and Alt+R each came before the click made after them"
