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
# shellcheck source=lib.sh
source "$here/lib.sh"

if [ -z "${KARU_PRIVATE_SESSION:-}" ]; then
  # The private X server and the work folder (XDG_RUNTIME_DIR) as the end-to-end runs have them.
  private_desktop import convert
  in_private_session "${BASH_SOURCE[0]}" "$@"
  [ "$status" = 0 ] || show_logs 200 game.log
  exit "$status"
fi

bash "$here/accessibility-bus.sh" || exit
exec "$python" "$here/screen_reader.py" "$program" "$scale"
