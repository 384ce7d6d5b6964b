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
  # The private X server and the work folder (XDG_RUNTIME_DIR) as the end-to-end runs have them.
  # shellcheck source=../e2e/lib.sh
  source "$here/../e2e/lib.sh"
  start_x
  set +e
  KARU_PRIVATE_SESSION=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@" \
    2> >(grep -v 'Failed to set fd limit' >&2)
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
