#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server going away while the computer waits before its opening move ends the program
# promptly: one line on stderr that says the display was lost, a non-zero status, no core file.
#   display-lost.sh KARUNEDORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1

start_x
launch "$program"
click "${cmd_start[@]}"
sleep 0.2
killed=$(now_ms)
kill "$xvfb_pid"
xvfb_pid=
# Promptly: within 3 s on an idle machine, longer on one that is slow to map a window now.
within=$(prompt_ms 3000)
wait_exit "$within" || fail "the program was still running $within ms after the X server ended"
took=$(($(now_ms) - killed))
[ "$status" = 1 ] || fail "exit status $status after the X server ended: $(cat "$work/game.log")"
no_core
lines=$(grep -cv '^$' "$work/game.log" || true)
[ "$lines" = 1 ] && grep -q 'lost the connection to the display' "$work/game.log" ||
  fail "not one line about the lost display: $(cat "$work/game.log")"
echo "the X server ended during the computer's pause: the program ended in $took ms, status 1," \
  "saying: $(cat "$work/game.log")"
