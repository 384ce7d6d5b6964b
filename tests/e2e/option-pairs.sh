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
  in_private_session "${BASH_SOURCE[0]}" "$@"
  [ "$status" = 0 ] || show_logs 200 game.log
  exit "$status"
fi

bash "$here/../a11y/accessibility-bus.sh" || exit
exec "$python" "$here/option_pairs.py" "$1"
