#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An auto-clicker on ゲーム開始 and リトライ by turns, about 1,000 clicks a second for 5 s, with the
# default settings (the computer plays black, so every start pauses for its opening). Once the
# clicks have been worked off, the program is alive, a start still brings the computer's opening,
# and the close request ends it with status 0.
#   start-retry-flood.sh KARUNEDORA KARU_CLICK_FLOOD KARU_SEND_CLOSE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1
flood=$2
send_close=$3
rate=1000
seconds=5
# Below this the flood is no flood: the machine was too busy, and the attempt is made again.
least_rate=500

reset_position=$(rows ........ ........ ........ ...XO... ...OX...)
# The four openings of the computer.
openings=(
  "$(rows ........ ........ ....X... ...XX... ...OX...)"
  "$(rows ........ ........ ........ ...XXX.. ...OX...)"
  "$(rows ........ ........ ........ ...XO... ..XXX...)"
  "$(rows ........ ........ ........ ...XO... ...XX... ...X....)"
)

alive() {
  [ ! -s "$work/status" ] || fail "the program died with status $(cat "$work/status"): $(tail -n 5 "$work/game.log")"
  kill -0 "$game_pid" 2>/dev/null || fail "the program is gone"
}

opened() {
  alive
  shot
  local b opening
  b=$(board)
  for opening in "${openings[@]}"; do [ "$b" = "$opening" ] && return 0; done
  return 1
}

start_x
attempt=1
while :; do
  launch "$program"
  sent=$("$flood" "$window" "$rate" "$seconds" $((cmd_start[0] * scale)) $((cmd_start[1] * scale)) \
    $((cmd_retry[0] * scale)) $((cmd_retry[1] * scale))) || fail "the flood did not run"
  achieved=$(echo "$sent" | sed -n 's/.*: \([0-9]*\) a second$/\1/p')
  [ "${achieved:-0}" -ge "$least_rate" ] && break
  [ "$attempt" -lt 3 ] || fail "the machine sent only $sent, three times"
  echo "only $sent; once more"
  "$send_close" "$window"
  wait_exit "$state_ms" || fail "the program did not end after the close request"
  attempt=$((attempt + 1))
done
flooded=$(now_ms)
alive

# The clicks the program has still to work off come first; the start after them shows only once
# they are done. The last click of the flood was a retry.
click "${cmd_start[@]}"
wait_for "the computer's opening after the flood" 120000 opened
drained=$(($(now_ms) - flooded))
opening=$(board)
sleep 0.5
alive
shot
[ "$(board)" = "$opening" ] || fail "the board changed after the opening: $(board)"

# Nothing is left queued: a retry resets at once.
click "${cmd_retry[@]}"
wait_for "the reset" "$state_ms" board_is "$reset_position"

"$send_close" "$window"
wait_exit "$state_ms" || fail "still running after the close request"
[ "$status" = 0 ] || fail "exit status $status after the close request: $(tail -n 5 "$work/game.log")"
if grep -E "AddressSanitizer|LeakSanitizer|runtime error" "$work/game.log" >/dev/null; then
  fail "a sanitizer report: $(head -n 20 "$work/game.log")"
fi
echo "$sent; worked off, opened and shown $drained ms after the flood; closed with status 0"
