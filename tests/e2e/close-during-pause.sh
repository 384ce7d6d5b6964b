#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The close box while the computer waits before its opening move ends the program at once,
# with status 0.
#   close-during-pause.sh KARUNEDORA KARU_SEND_CLOSE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1
send_close=$2

close_during_opening() {
  launch "$program"
  local started closed took
  started=$(now_ms)
  click "${cmd_start[@]}"
  sleep 0.2
  closed=$(now_ms)
  "$send_close" "$window"
  # The computer opens 0.7 s after the start.
  took=$(($(now_ms) - started))
  if [ "$took" -ge 650 ]; then
    missed "the close request went out only $took ms after the start"
    return
  fi
  wait_exit 1500 || fail "the program was still running 1.5 s after the close request"
  took=$(($(now_ms) - closed))
  [ "$status" = 0 ] || fail "exit status $status after the close box: $(cat "$work/game.log")"
  echo "the close box during the computer's pause ended the program in $took ms with status 0"
}

start_x
retry_missed 5 close_during_opening
