#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window destroyed from outside, as a crashed window manager or a session tool may do, ends
# the program as its close box does: at once, with status 0 and no core file. Destroyed while
# the computer waits before its opening move too.
#   destroyed-from-outside.sh KARUNEDORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1

start_x
for when in "with no game running" "during the computer's pause"; do
  launch "$program"
  if [ "$when" = "during the computer's pause" ]; then
    click "${cmd_start[@]}"
    sleep 0.2
  fi
  destroyed=$(now_ms)
  xdotool windowclose "$window"
  wait_exit 1500 || fail "the program was still running 1.5 s after its window was destroyed $when"
  took=$(($(now_ms) - destroyed))
  [ "$status" = 0 ] || fail "exit status $status after the window was destroyed $when: $(cat "$work/game.log")"
  no_core
  echo "the window destroyed $when ended the program in $took ms with status 0"
done
