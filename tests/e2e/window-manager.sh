#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window under a real X11 window manager on a private X server: it asks for moving and
# closing only, the manager offers neither resizing nor maximising, a request to resize it leaves
# its client size as it is, so does a request to maximise it or put it in full screen, and the
# manager's close box ends the program with status 0.
#   window-manager.sh KARUNEDORA MANAGER    MANAGER: openbox, xfwm4, metacity, icewm,
#   fluxbox, mutter or kwin_x11
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1
manager=$2
# The window's client size in device-independent pixels.
client_width=559
client_height=414

case $manager in
  openbox) command=(openbox) ;;
  xfwm4) command=(xfwm4 --compositor=off --sm-client-disable) ;;
  metacity) command=(metacity --no-composite) ;;
  icewm) command=(icewm) ;;
  fluxbox) command=(fluxbox) ;;
  mutter) command=(mutter --x11 --replace --sm-disable) ;;
  kwin_x11) command=(kwin_x11 --replace) ;;
  *) fail "no window manager named $manager" ;;
esac
for tool in "${command[0]}" wmctrl xprop xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/setup.sh installs it"
done

# The managers keep their settings under the home folder: here, the work folder.
export HOME=$work
# On a new home folder fluxbox asks its wallpaper tool for the last wallpaper, and that tool
# opens a message window, at the screen's centre and over the game's, to say there is none.
# Fluxbox leaves the background alone where the overlay style says it has none.
if [ "$manager" = fluxbox ]; then
  mkdir -p "$HOME/.fluxbox"
  echo 'background: none' >"$HOME/.fluxbox/overlay"
fi
manager_pid=
session_pid=
# The manager ends, then its bus, then the services the bus started for it, which write their
# settings into the work folder as they go: only then is the folder removed.
end_manager() {
  if [ -n "$session_pid" ]; then
    [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null || true
    wait "$session_pid" 2>/dev/null || true
    local service
    for service in $(cat "$work/services" 2>/dev/null); do
      for _ in $(seq 200); do
        kill -0 "$service" 2>/dev/null || break
        sleep 0.05
      done
      kill -KILL "$service" 2>/dev/null || true
    done
  fi
  cleanup
}
trap end_manager EXIT

start_x
# The manager has a private session bus of its own, as the program has.
dbus-run-session -- bash "$(dirname "${BASH_SOURCE[0]}")/manager-session.sh" \
  "$work/manager.pid" "$work/services" "${command[@]}" >"$work/manager.log" 2>&1 &
session_pid=$!
wait_for "the manager's process" 10000 test -s "$work/manager.pid"
manager_pid=$(cat "$work/manager.pid")
# A manager announces itself on the root window once it manages windows.
manager_running() {
  kill -0 "$manager_pid" 2>/dev/null || fail "$manager ended: $(tail -n 5 "$work/manager.log")"
  grep -q 'window id' < <(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)
}
wait_for "$manager to manage the screen" 60000 manager_running

launch "$program"

# Qt's own hints for a fixed window name resizing too (functions 0x26).
hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
functions=$(echo "$hints" | sed -n 's/.*= 0x[0-9a-f]*, \(0x[0-9a-f]*\),.*/\1/p')
[ "$functions" = 0x24 ] || fail "the Motif functions are not move and close alone: $hints"

# The manager states what it offers once it has taken the window on.
actions() { grep -q '_NET_WM_ACTION' < <(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>/dev/null); }
wait_for "the actions $manager offers" 10000 actions
offered=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
for action in _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
  if grep -q "$action\b" <<<"$offered"; then fail "$manager offers $action: $offered"; fi
done
grep -q '_NET_WM_ACTION_CLOSE' <<<"$offered" || fail "$manager offers no close box: $offered"

size() {
  xwininfo -id "$window" | sed -n 's/^ *Width: \([0-9]*\)$/w\1/p; s/^ *Height: \([0-9]*\)$/h\1/p' |
    tr -d '\n'
}
defined="w$((client_width * scale))h$((client_height * scale))"
[ "$(size)" = "$defined" ] || fail "the window opened at $(size), not $defined"
origin() { xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left \([XY]\): *\(-*[0-9]*\)$/\2/p' | tr '\n' ' '; }

# Another client asks for a larger window, then for a move. A manager handles requests in their
# order, so once the window has moved the resize has been handled too.
before=$(origin)
xdotool windowsize "$window" 800 600
xdotool windowmove "$window" 7 9
moved() { [ "$(origin)" != "$before" ]; }
wait_for "$manager to handle the requests" 10000 moved
kept() { [ "$(size)" = "$defined" ]; }
wait_for "the defined size back after the resize request (now $(size))" 10000 kept
shot
[ "$(pixel $((client_width - 2)) $((client_height - 2)))" = FF8000 ] ||
  fail "the window is not drawn to its edge after the resize request"

# Another client asks the manager to maximise the window, then to put it in full screen, as the
# manager's own keys would: the window asks to leave the state at once, and its size holds. A
# move request behind each tells when the manager has handled it, where the manager moves it.
wm_state() { xprop -id "$window" _NET_WM_STATE 2>/dev/null; }
state_left() { ! grep -q '_NET_WM_STATE_\(MAXIMIZED_VERT\|MAXIMIZED_HORZ\|FULLSCREEN\)' <<<"$(wm_state)"; }
for state in maximized_vert,maximized_horz fullscreen; do
  before=$(origin)
  wmctrl -i -r "$window" -b "add,$state"
  xdotool windowmove "$window" $((RANDOM % 50 + 20)) $((RANDOM % 50 + 20))
  # kwin_x11 drops a move made while the window is in full screen and puts it back where it was:
  # there the move tells nothing, and three seconds stand for it.
  for _ in $(seq 60); do
    moved && break
    sleep 0.05
  done
  wait_for "the window out of $state (now $(wm_state))" 10000 state_left
  wait_for "the defined size back after the $state request (now $(size))" 10000 kept
  shot
  [ "$(pixel 4 4)" = FF8000 ] && [ "$(pixel $((client_width - 2)) $((client_height - 2)))" = FF8000 ] ||
    fail "the window is not drawn edge to edge after the $state request"
done

# The manager's close box: it sends the window its close request.
wmctrl -i -c "$window"
wait_exit 10000 || fail "still running 10 s after $manager's close request"
[ "$status" = 0 ] || fail "exit status $status after the close request: $(tail -n 5 "$work/game.log")"
no_core
echo "$manager: move and close only, offers $(echo "$offered" | sed 's/.*= //'), size kept, closed with status 0"
