#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Another X client sends the window a click on a square stamped some time ahead of the X server's
# clock, 30 s and 3 s, against the computer after its opening. The person's moves that follow
# are played all the same: the program answers each of the person's first two moves.
#   forged-time.sh KARUNEDORA KARU_FORGED_CLICK KARU_SEND_CLOSE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1
forge=$2
send_close=$3
export KARU_TRACE=1

# White's first and second moves, one of each pair legal whatever the computer opened with.
played() {
  shot
  [ "$(stones)" -ge "$1" ]
}

start_x
for ahead in 30000 3000; do
  launch "$program"
  click "${cmd_start[@]}"
  wait_for "the computer's opening" "$state_ms" played 5
  # A square that holds a stone takes no move whatever its time.
  "$forge" "$window" $(($(square_centre 44 | cut -d' ' -f1) * scale)) \
    $(($(square_centre 44 | cut -d' ' -f2) * scale)) "$ahead" >/dev/null
  stones=5
  for move in 1 2; do
    before=$(stones)
    for n in 34 43 56 65 36 63 33 66; do
      click_square "$n"
      sleep 0.2
      shot
      [ "$(stones)" -gt "$before" ] && break
    done
    stones=$((stones + 2))
    wait_for "the answer to the person's move $move, $ahead ms after a forged stamp" 5000 played "$stones"
  done
  if grep -q 'drop square .* by chain-end' <<<"$(trace)"; then
    fail "a person's click was dropped as made before the computer's move: $(trace | grep 'drop square' | head -n 3)"
  fi
  echo "a click stamped $ahead ms ahead; the person's next two moves were played and answered"
  "$send_close" "$window"
  wait_exit 10000 || fail "still running after the close box"
done
