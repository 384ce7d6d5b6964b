#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With no display to open the window on (none named, a dead X display, a dead Wayland display,
# both dead, a window system that does not exist, the framebuffer with no framebuffer) the program prints one line that says so and ends with
# status 1: no abort, no core file.
#   no-display.sh KARUNEDORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1

# A display number far above those X servers take (the lowest free one): nothing answers there.
dead=
for _ in $(seq 20); do
  n=$((50000 + RANDOM % 10000))
  [ -e "/tmp/.X11-unix/X$n" ] || { dead=:$n; break; }
done
[ -n "$dead" ] || fail "no free display number found"

cases=(
  "nothing named|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
  "a dead X display|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$dead"
  "a dead Wayland display|-u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-none"
  "dead X and Wayland displays|-u QT_QPA_PLATFORM DISPLAY=$dead WAYLAND_DISPLAY=wayland-none"
  "an unknown window system|QT_QPA_PLATFORM=no-such-platform"
  "a framebuffer that does not exist|QT_QPA_PLATFORM=linuxfb:fb=/dev/karu-no-framebuffer"
)
# The framebuffer platform as it is usually named, where the machine has no framebuffer.
[ -e /dev/fb0 ] || cases+=("the framebuffer platform without a framebuffer|QT_QPA_PLATFORM=linuxfb")
for case in "${cases[@]}"; do
  what=${case%%|*}
  read -ra settings <<<"${case#*|}"
  start_program env "${settings[@]}" "$program"
  wait_exit 30000 || fail "with $what the program was still running after 30 s"
  [ "$status" = 1 ] || fail "with $what: exit status $status, output: $(cat "$work/game.log")"
  no_core
  lines=$(grep -cv '^$' "$work/game.log" || true)
  [ "$lines" = 1 ] && grep -q 'no display to open the window on' "$work/game.log" ||
    fail "with $what: not one line saying there is no display: $(cat "$work/game.log")"
  echo "with $what: status 1, $(cat "$work/game.log")"
done
