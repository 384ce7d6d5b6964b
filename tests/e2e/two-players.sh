#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two people play in the real window: the client area, the zone colours and the opening stones
# from a screenshot, a few moves by clicks with the stones turning, and the end button.
#   two-players.sh KARUNEDORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1

start_x
launch "$program"

size=$(identify -format '%wx%h' "$work/shot.png")
[ "$size" = 559x414 ] || fail "client area is $size"

zones=(DLLLLLLD LDMMMMDL LMDDDDML LMDDDDML LMDDDDML LMDDDDML LDMMMMDL DLLLLLLD)
expected=
corners=()
for row in 1 2 3 4 5 6 7 8; do
  for column in 1 2 3 4 5 6 7 8; do
    case ${zones[row - 1]:column-1:1} in
      D) expected+="008000 " ;;
      M) expected+="00C000 " ;;
      L) expected+="00FF00 " ;;
    esac
    # Inside the square's border, clear of any stone.
    corners+=($((16 + 40 * (column - 1) + 6)) $((16 + 40 * (row - 1) + 6)))
  done
done
[ "$(pixel "${corners[@]}")" = "${expected% }" ] || fail "zone colours: $(pixel "${corners[@]}")"

[ "$(board)" = "$(rows ........ ........ ........ ...XO... ...OX...)" ] ||
  fail "opening position: $(board)"

click "${opt_2p[@]}"
click "${cmd_start[@]}"
click_square 35
wait_for "black's stone on 35" "$state_ms" board_is "$(rows ........ ........ ....X... ...XX... ...OX...)"
click_square 34
wait_for "white's stone on 34" "$state_ms" board_is "$(rows ........ ........ ...OX... ...OX... ...OX...)"
click_square 33
wait_for "black's stone on 33" "$state_ms" board_is "$(rows ........ ........ ..XXX... ...XX... ...OX...)"

click "${cmd_end[@]}"
wait_exit "$state_ms" || fail "the program did not end after the end button"
[ "$status" = 0 ] || fail "exit status $status after the end button: $(cat "$work/game.log")"
echo "two people played three moves; the end button ended the program with status 0"
