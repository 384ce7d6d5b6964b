#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The toolkit's scale and font DPI variables: a value that leaves no usable window (zero, not a
# number, negative, absurdly small or large, alone or together) ends the program at once with
# one line naming it and status 1, never a crash or a run with no window; a usable one, or one
# the toolkit ignores, opens the window.
#   toolkit-scale.sh KARUNEDORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1

start_x

refused=(
  "QT_SCALE_FACTOR=0" "QT_SCALE_FACTOR=nan" "QT_SCALE_FACTOR=inf" "QT_SCALE_FACTOR=-1"
  "QT_SCALE_FACTOR=0.01" "QT_SCALE_FACTOR=100" "QT_FONT_DPI=1" "QT_FONT_DPI=5"
  "QT_FONT_DPI=100000" "QT_SCREEN_SCALE_FACTORS=inf" "QT_SCREEN_SCALE_FACTORS=1;100"
  "QT_SCALE_FACTOR=8 QT_FONT_DPI=768"
)
for setting in "${refused[@]}"; do
  read -ra variables <<<"$setting"
  start_program env "${variables[@]}" "$program"
  wait_exit 20000 || fail "$setting: still running 20 s later, with" \
    "$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l) windows shown"
  [ "$status" = 1 ] || fail "$setting: exit status $status: $(cat "$work/game.log")"
  no_core
  lines=$(grep -cv '^$' "$work/game.log" || true)
  [ "$lines" = 1 ] && grep -qF "${variables[0]}" "$work/game.log" &&
    grep -q 'leaves no usable window' "$work/game.log" ||
    fail "$setting: not one line naming it: $(cat "$work/game.log")"
  echo "$setting: $(cat "$work/game.log")"
done

# Usable, or not read by the toolkit at all: the window opens and closes as always.
for setting in "QT_SCALE_FACTOR=0.5" "QT_FONT_DPI=192" "QT_SCALE_FACTOR=large" "QT_FONT_DPI=0" \
  "QT_SCREEN_SCALE_FACTORS=1.5" "QT_SCREEN_SCALE_FACTORS=0;nan;-1"; do
  read -ra variables <<<"$setting"
  launch env "${variables[@]}" "$program"
  xdotool windowclose "$window" 2>/dev/null || true
  end_program
  no_core
  [ ! -s "$work/game.log" ] || fail "$setting: the program printed: $(cat "$work/game.log")"
  echo "$setting: the window opened, nothing printed"
done
