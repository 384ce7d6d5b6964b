#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The board read and played through the desktop's accessibility bus by a real AT-SPI client, on
# a private X server and a private session bus.
#   screen-reader.sh KARUNEDORA SCALE
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
scale=$2
# Debian's own Python 3: python3-pyatspi is installed for it alone, and another python3 may come
# first on PATH.
python=/usr/bin/python3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ -z "${KARU_PRIVATE_SESSION:-}" ]; then
  for tool in dbus-run-session Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing: scripts/setup.sh installs it"
  done
  "$python" -c 'import pyatspi' 2>/dev/null ||
    fail "Debian's python3-pyatspi is missing for $python: scripts/setup.sh installs it"
  work=$(mktemp -d)
  xvfb_pid=
  cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
  }
  trap cleanup EXIT
  # Xvfb picks a free display itself and writes its number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  set +e
  DISPLAY=":$(head -n1 "$work/display")" XDG_RUNTIME_DIR=$work KARU_PRIVATE_SESSION=1 \
    dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
  status=$?
  set -e
  if [ "$status" != 0 ] && [ -s "$work/game.log" ]; then
    echo "program output:" >&2
    cat "$work/game.log" >&2
  fi
  exit "$status"
fi

# Inside the private session bus: the accessibility bus starts on the first request for it.
if ! address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress 2>&1); then
  echo "SKIP: the accessibility bus cannot start here: $address"
  exit 77
fi
exec "$python" "$here/screen_reader.py" "$program" "$scale"
