#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window destroyed from outside, as a crashed window manager or a session tool may do, ends
# the program as its close box does: at once, with status 0 and no core file. Destroyed while
# the computer waits before its opening move too.
#   destroyed-from-outside.sh KARUNEDORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export KARU_TRACE=1
program=$1

start_x
launch "$program"
xdotool windowclose "$window"
ended_after close "with no game running" 1500

# Destroyed while the computer's pause blocks, as the program's trace tells: the program takes
# the news as soon as the pause lets it, and ends.
launch "$program"
trace_mark
click "${cmd_start[@]}"
wait_trace "the computer's pause" "$state_ms" 'pause blocking 650 begin' >/dev/null
xdotool windowclose "$window"
ended_after close "while the computer's pause blocked" 1500
