#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshot: the real window after a few two-person moves, at the given
# scale factor (1 by default).
#   screenshot.sh KARUNEDORA OUTPUT.png [SCALE]
set -euo pipefail
export QT_SCALE_FACTOR=${3:-1}
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1
output=$2

start_x
launch "$program"
click "${opt_2p[@]}"
click "${cmd_start[@]}"
# Moves inside the centre block, where no item square can lie.
for square in 35 34 33 36 46 56 65; do
  before=$(stones)
  click_square "$square"
  more_stones() {
    shot
    [ "$(stones)" -gt "$before" ]
  }
  wait_for "the stone on $square" "$state_ms" more_stones
done
[ "$(board)" = "$(rows ........ ........ ..XXXO.. ...XXO.. ...OXO.. ....X...)" ] ||
  fail "unexpected position: $(board)"
cp "$work/shot.png" "$output"
click "${cmd_end[@]}"
wait_exit "$state_ms" || fail "the program did not end"
echo "$output: $(identify -format '%wx%h' "$output")"
