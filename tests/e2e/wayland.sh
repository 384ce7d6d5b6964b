#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a Wayland compositor with no X11 (weston, shown on Xvfb through its X11 back-end, which
# carries the pointer and keys in), the window opens natively with its client size; the title
# bar's maximise and minimise and the compositor's own maximise and fullscreen neither end the
# program nor lose the window, which comes back to its size each time; the title bar's close
# box ends the program with status 0. With X11 there too, the window opens through it; with
# an X display named that does not answer, natively again.
# Skipped, with the reason, where weston cannot start.
#   wayland.sh KARUNEDORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1

skip() {
  echo "SKIP: $*"
  exit 77
}

command -v weston >/dev/null || skip "weston is not installed (Debian package weston)"
start_x
# No panel, so no launcher a stray click could start, and no screen lock.
cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[shell]
panel-position=none
locking=false
background-color=0xff303030
INI
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket=karu-wayland \
  --config="$work/weston.ini" --log="$work/weston.log" 2>/dev/null &
weston_pid=$!
for _ in $(seq 400); do
  [ -S "$XDG_RUNTIME_DIR/karu-wayland" ] && break
  kill -0 "$weston_pid" 2>/dev/null || skip "weston could not start: $(tail -n3 "$work/weston.log")"
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/karu-wayland" ] || skip "weston opened no socket: $(tail -n3 "$work/weston.log")"
# weston's output: the one window on the X display.
output_window() {
  window=$(xwininfo -root -tree | awk '/"Weston Compositor/ { print $1; exit }')
  [ -n "$window" ]
}
for _ in $(seq 200); do
  output_window && break
  sleep 0.05
done
[ -n "$window" ] || skip "weston showed no output window on Xvfb"
weston_window=$window
# The pointer enters weston's output from outside, as a mouse would: weston may have been
# mapped under it without noticing it.
enter_output() {
  xdotool mousemove 1200 1000
  sleep 0.1
  xdotool mousemove 512 384
}

# A Wayland-only session: no X display for the program, no platform forced. In a sanitizer
# build its leaks are not checked here: on Wayland Qt loads the Mesa driver, which keeps memory
# to the end and is unloaded before the check, so that memory cannot be told from ours; the X11
# runs check the game's own code.
started=$(now_ms)
start_program env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=karu-wayland WAYLAND_DEBUG=client \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program"

# The orange client area in weston's output, as WxH+X+Y.
client=
find_client() {
  shot
  # Framed in black, so a window that fills the output is measured whole.
  client=$(convert "$work/shot.png" -fill black +opaque '#FF8000' -bordercolor black -border 1 \
    -format '%@' info: 2>/dev/null)
  [[ $client =~ ^([1-9][0-9]*x[1-9][0-9]*)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  client=${BASH_REMATCH[1]}+$((BASH_REMATCH[2] - 1))+$((BASH_REMATCH[3] - 1))
}
client_is() { find_client && [ "${client%%+*}" = "$1" ]; }
client_larger() {
  find_client || return 1
  local size=${client%%+*}
  [ "${size%x*}" -gt 559 ] && [ "${size#*x}" -gt 414 ]
}
# The window's requests to the compositor and the compositor's configure events, counted in the
# toolkit's protocol log.
requests() { grep -cE -- "-> xdg_toplevel@[0-9]+\.$1\(" "$work/game.log" || true; }
configures() { grep -cE "^\[ *[0-9.]+\] xdg_toplevel@[0-9]+\.configure\(" "$work/game.log" || true; }
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the program ended $1: $(grep -v "^\[" "$work/game.log")"; }
# acted COUNTER ACTION...: runs the action until the counter grows, a few times at most, as
# an input event may be lost on a loaded machine.
acted() {
  local counter=$1 before
  shift
  before=$($counter)
  for _ in 1 2 3 4 5; do
    "$@"
    for _ in $(seq 200); do
      [ "$($counter)" -gt "$before" ] && return 0
      sleep 0.05
    done
    alive "while waiting for the effect of: $*"
  done
  fail "no effect of: $* ($(grep -c 'wl_pointer@[0-9]*\.button' "$work/game.log" || true) presses" \
    "and $(grep -c 'wl_keyboard@[0-9]*\.key' "$work/game.log" || true) keys reached the program)"
}
maximise_requests() { requests set_maximized; }
unmaximise_requests() { requests unset_maximized; }
minimise_requests() { requests set_minimized; }
origin() {
  local at=${client#*+}
  echo "${at%+*}" "${at#*+}"
}
# A point of the title bar, given as pixels left of the client's right edge.
title_bar() {
  local x y size=${client%%+*}
  read -r x y < <(origin)
  echo $((x + ${size%x*} - $1)) $((y - 15))
}
# weston's output window stands at the top left of the X screen, so its points are the screen's;
# the pointer is moved as a real mouse moves it. It comes to rest before the press, so the
# title bar knows which button is under it.
press_at() {
  enter_output
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool click 1
}
# The window draws again (a button under the pointer), so a new size is committed and a wrong
# one would be refused by the compositor.
hovered=0
redraw() {
  local x y buttons=(88 280 472)
  read -r x y < <(origin)
  hovered=$(((hovered + 1) % 3))
  xdotool mousemove $((x + buttons[hovered])) $((y + 376))
  sleep 0.1
  alive "as the window drew itself"
}
redrawn_larger() {
  redraw
  client_larger
}
redrawn_at_size() {
  redraw
  client_is 559x414
}

wait_for "the window" "$state_ms" client_is 559x414
# How slow the machine is now, for the bounds of prompt_ms.
mapped_ms=$(($(now_ms) - started))
echo "the window opened natively with its client size: $client"

for request in "title bar maximise" "compositor maximise" "compositor fullscreen" \
  "title bar minimise"; do
  find_client
  windows=$(requests set_title)
  case $request in
    "title bar maximise") acted maximise_requests press_at $(title_bar 37) ;;
    "title bar minimise") acted minimise_requests press_at $(title_bar 60) ;;
    compositor*)
      # The compositor acts on the active window: activated by a click on the bare form.
      read -r x y < <(origin)
      press_at $((x + 4)) $((y + 4))
      [ "$request" = "compositor maximise" ] && keys=super+shift+m || keys=super+shift+f
      acted configures xdotool key "$keys"
      ;;
  esac
  if [ "$request" = "title bar minimise" ]; then
    # Hidden with no way back under weston, the window shows itself again as a new one.
    wait_for "the window shown again" "$state_ms" test "$(requests set_title)" -gt "$windows"
  else
    wait_for "the window enlarged by the $request" "$state_ms" redrawn_larger
    taken=$client
    redraw
    alive "drawing after the $request"
    # And back: the same request again.
    case $request in
      "title bar maximise") acted unmaximise_requests press_at $(title_bar 37) ;;
      compositor*) acted configures xdotool key "$keys" ;;
    esac
  fi
  wait_for "the window's size after the $request" "$state_ms" redrawn_at_size
  redraw
  alive "after the $request"
  echo "the $request: the window showed${taken:+ at $taken, then} at its size again"
  taken=
done

find_client
# A press may be lost on a loaded machine, as a window shown again has just been made: pressed
# again, a few times at most; the program must end within the bound of the press that reached it.
for _ in 1 2 3; do
  closed=$(now_ms)
  press_at $(title_bar 14)
  within=$(prompt_ms 3000)
  wait_exit "$within" && break
done
[ -z "$game_pid" ] ||
  fail "the program was still running $within ms after each of three presses of the close box"
[ "$status" = 0 ] || fail "exit status $status after the close box: $(cat "$work/game.log")"
no_core
kill -0 "$weston_pid" 2>/dev/null || fail "weston ended: $(tail -n5 "$work/weston.log")"
echo "the title bar's close box ended the program in $(($(now_ms) - closed)) ms with status 0"

# A session with both, as under XWayland: the window opens through X11 (found there by its
# pid; weston here has no XWayland, so a Wayland window would not be), where it keeps its fixed
# size.
launch env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=karu-wayland "$program"
size=$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }')
[ "$size" = 559x414 ] || fail "the X11 window is $size"
click "${cmd_end[@]}"
wait_exit "$(prompt_ms 3000)" || fail "the end button did not end the program on X11"
[ "$status" = 0 ] || fail "exit status $status on X11: $(cat "$work/game.log")"
echo "with X11 and Wayland both there, the window opened through X11 at $size"

# An X display named that does not answer: the window opens natively on Wayland all the same,
# without a word about the X display it passed over.
window=$weston_window
start_program env -u QT_QPA_PLATFORM DISPLAY=:$((50000 + RANDOM % 10000)) \
  WAYLAND_DISPLAY=karu-wayland \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program"
wait_for "the window with a dead X display" 30000 client_is 559x414
for _ in 1 2 3; do
  press_at $(title_bar 14)
  wait_exit "$(prompt_ms 3000)" && break
done
[ -z "$game_pid" ] || fail "the close box did not end the program opened past a dead X display"
[ "$status" = 0 ] || fail "exit status $status past a dead X display"
[ ! -s "$work/game.log" ] || fail "past a dead X display the program printed: $(cat "$work/game.log")"
echo "with the X display dead, the window opened on Wayland: $client"
