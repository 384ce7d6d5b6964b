#!/usr/bin/env bash
# The close box while the computer waits before its opening move ends the program at once,
# with status 0.
#   close-during-pause.sh KARUNEDORA KARU_SEND_CLOSE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1
send_close=$2

start_x
launch "$program"

click "${cmd_start[@]}"
sleep 0.2
closed=$(now_ms)
"$send_close" "$window"
wait_exit 1500 || fail "the program was still running 1.5 s after the close request"
took=$(($(now_ms) - closed))
[ "$status" = 0 ] || fail "exit status $status after the close box: $(cat "$work/game.log")"
echo "the close box during the computer's pause ended the program in $took ms with status 0"
