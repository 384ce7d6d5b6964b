#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory over a long session: two people play game after game in one window, each game a
# start, one move (black on 35, which turns 45) and a retry, every click handled before the
# next is sent (the stones and the reset are read back from the window's pixels). The resident
# memory after 400 games is within 1 MiB of that after 40: the program keeps nothing for a game
# once it is reset.
#   session-memory.sh KARUNEDORA KARU_CLICK_AND_WAIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1
clicker=$2
first=40
last=400
allowed_kib=1024

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"; }

# A square's centre as the clicker takes it: X,Y.
at() { square_centre "$1" | tr ' ' ,; }

start_x
launch "$program"
click "${opt_2p[@]}"
# Square 35 is empty on the opening board: its zone's dark green; 45 holds white.
game=(
  "click:${cmd_start[0]},${cmd_start[1]}"
  "click:$(at 35)" "wait:$(at 35),000000" "wait:$(at 45),000000"
  "click:${cmd_retry[0]},${cmd_retry[1]}" "wait:$(at 35),008000" "wait:$(at 45),FFFFFF"
)

play() {
  "$clicker" "$window" "$1" "${game[@]}" || fail "a game was not played through"
  [ ! -s "$work/status" ] || fail "the program ended with status $(cat "$work/status")"
  # What a paint or a timer may still do after the last click is done before memory is read.
  sleep 0.5
}

play "$first"
after_first=$(rss_kib)
played=$(play $((last - first)))
after_last=$(rss_kib)
growth=$((after_last - after_first))

# The last retry left the opening board.
shot
[ "$(board)" = "$(rows ........ ........ ........ ...XO... ...OX...)" ] ||
  fail "the board after the last retry: $(board)"
end_program

echo "RSS after $first games: $after_first KiB; after $last: $after_last KiB;" \
  "growth $growth KiB ($((growth * 1024 / (last - first))) bytes a game); the last" \
  "$((last - first)) games: $played"
[ "$growth" -le "$allowed_kib" ] ||
  fail "RSS grew by $growth KiB from game $first to game $last (more than $allowed_kib KiB)"
