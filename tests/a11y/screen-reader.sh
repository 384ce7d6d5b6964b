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
  in_private_session "${BASH_SOURCE[0]}" "$@"
  [ "$status" = 0 ] || show_logs 200 game.log
  exit "$status"
fi

bash "$here/accessibility-bus.sh" || exit
exec "$python" "$here/screen_reader.py" "$program" "$scale"
