#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The close box while the computer waits before its opening move ends the program at once,
# with status 0.
#   close-during-pause.sh KARUNEDORA KARU_SEND_CLOSE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export KARU_TRACE=1
program=$1
send_close=$2

start_x
launch "$program"
# The close request right behind the start, sent while the program is held: it reaches the
# program in the computer's pause, however busy the machine.
freeze
click "${cmd_start[@]}"
"$send_close" "$window"
thaw
ended_in_pause close "the computer's pause" 1500
