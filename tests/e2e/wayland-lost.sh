#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Wayland compositor killed under the open window, again and again: each time the program
# ends promptly with status 1 and says once that the display was lost, however its threads
# find out. Skipped, with the reason, where weston cannot start.
#   wayland-lost.sh KARUNEDORA [RUNS]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1
runs=${2:-20}

skip() {
  echo "SKIP: $*"
  exit 77
}

command -v weston >/dev/null || skip "weston is not installed (Debian package weston)"

start_weston() {
  rm -f "$XDG_RUNTIME_DIR/karu-wayland"
  weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --socket=karu-wayland --idle-time=0 --log="$work/weston.log" 2>/dev/null &
  weston_pid=$!
  for _ in $(seq 400); do
    [ -S "$XDG_RUNTIME_DIR/karu-wayland" ] && return 0
    kill -0 "$weston_pid" 2>/dev/null || skip "weston could not start: $(tail -n3 "$work/weston.log")"
    sleep 0.05
  done
  skip "weston opened no socket: $(tail -n3 "$work/weston.log")"
}

# The window has taken the compositor's first configure and is drawing.
configured() {
  [ ! -s "$work/status" ] || fail "the program ended: $(grep -v '^\[' "$work/game.log")"
  grep -qE 'xdg_surface@[0-9]+\.ack_configure\(' "$work/game.log" 2>/dev/null
}

slowest=0
for run in $(seq "$runs"); do
  start_weston
  start_program env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=karu-wayland \
    WAYLAND_DEBUG=client ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program"
  wait_for "the window" "$state_ms" configured
  killed=$(now_ms)
  kill -KILL "$weston_pid"
  wait "$weston_pid" 2>/dev/null || true
  weston_pid=
  wait_exit "$state_ms" || fail "run $run: still running after the compositor was killed"
  took=$(($(now_ms) - killed))
  [ "$took" -le "$slowest" ] || slowest=$took
  [ "$status" = 1 ] || fail "run $run: exit status $status: $(grep -v '^\[' "$work/game.log")"
  no_core
  said=$(grep -c 'lost the connection to the display' "$work/game.log" || true)
  [ "$said" = 1 ] ||
    fail "run $run: the lost display was told $said times: $(grep -v '^\[' "$work/game.log")"
done
echo "the compositor killed under the window $runs times: each time status 1 and one line," \
  "within $slowest ms at most"
