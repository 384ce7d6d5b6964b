#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The chosen option of each pair pressed again, by the Space key, a click and the accessibility
# bus's Toggle action, on a private X server and a private session bus: both pairs keep one
# option chosen, and ゲーム開始 plays what the window shows.
#   option-pairs.sh KARUNEDORA
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's own Python 3: python3-pyatspi is installed for it alone.
python=/usr/bin/python3

if [ -z "${KARU_PRIVATE_SESSION:-}" ]; then
  source "$here/lib.sh"
  "$python" -c 'import pyatspi' 2>/dev/null ||
    fail "Debian's python3-pyatspi is missing for $python: scripts/setup.sh installs it"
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
exec "$python" "$here/option_pairs.py" "$1"
