#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With no session bus at all (none named, none in the runtime folder), the program opens its
# window without a word and closes with status 0, and no process it caused to start (a session
# bus started on its behalf through the X display) is left running after it. The same when the
# runtime folder's "bus" is not the user's own socket: a folder, a file, a link to a folder,
# another user's socket.
#   no-session-bus.sh KARUNEDORA KARU_SEND_CLOSE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$(realpath "$1")
send_close=$2
# Whatever the program starts inherits its environment, and with it this mark.
mark=KARU_NO_BUS_RUN=$$-$RANDOM$RANDOM

# The processes that carry the mark, but for the program itself.
marked() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" != "${game_pid:-}" ] || continue
    grep -qzx "$mark" "$environ" 2>/dev/null && echo "$pid"
  done
  return 0
}
left=()
end_left() {
  local pid
  for pid in "${left[@]}"; do kill "$pid" 2>/dev/null || true; done
  cleanup
}
trap end_left EXIT

start_x

# run_without_bus WHAT: one run of the program, with the runtime folder's "bus" as set up.
run_without_bus() {
  local what=$1
  rm -f "$work/status" "$work/game.log"
  (
    cd "$work"
    ulimit -c unlimited 2>/dev/null || true
    set +e
    env -u DBUS_SESSION_BUS_ADDRESS "$mark" "$program" 2>"$work/game.log" &
    echo $! >"$work/pid"
    wait $!
    echo $? >"$work/status"
  ) &
  wait_for "the program to start" 10000 test -s "$work/pid"
  game_pid=$(cat "$work/pid")
  rm -f "$work/pid"
  wait_for "the window" 60000 found_window
  wait_for "the first frame" 10000 first_frame_painted

  "$send_close" "$window"
  wait_exit 10000 || fail "$what: still running 10 s after the close request"
  [ "$status" = 0 ] || fail "$what: exit status $status after the close request: $(cat "$work/game.log")"
  no_core
  [ ! -s "$work/game.log" ] || fail "$what: the program printed: $(cat "$work/game.log")"
  mapfile -t left < <(marked)
  if [ ${#left[@]} -gt 0 ]; then
    fail "$what: left running after the program: $(for pid in "${left[@]}"; do tr '\0' ' ' <"/proc/$pid/cmdline"; echo; done)"
  fi
  echo "$what: the window opened, closed with status 0, nothing printed, nothing left running"
}
found_window() {
  [ ! -s "$work/status" ] || fail "the program ended with status $(cat "$work/status"): $(cat "$work/game.log")"
  window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1) && [ -n "$window" ]
}

run_without_bus "with no session bus"
mkdir "$work/bus"
run_without_bus "with a folder as the bus"
rmdir "$work/bus"
echo "not a socket" >"$work/bus"
run_without_bus "with a file as the bus"
rm "$work/bus"
mkdir "$work/folder"
ln -s "$work/folder" "$work/bus"
run_without_bus "with a link to a folder as the bus"
rm "$work/bus"
# Another user's socket can be made only by root.
if [ "$(id -u)" = 0 ]; then
  python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/bus"
  chown nobody "$work/bus"
  run_without_bus "with another user's socket as the bus"
else
  echo "another user's socket as the bus: not tried, as only root can make one"
fi
