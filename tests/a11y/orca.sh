#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Games played by ear: Debian's screen reader Orca runs beside the real program on a private X
# server, a private session bus and its accessibility bus, with its speech sent to
# speech-dispatcher's silent dummy module and read back from Orca's debug log.
#   orca.sh KARUNEDORA
# Orca, speech-dispatcher and every file they write stay in the run's own work folder: its HOME
# and XDG folders are made here and removed afterwards.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
# shellcheck source=lib.sh
source "$here/lib.sh"

if [ -z "${KARU_PRIVATE_SESSION:-}" ]; then
  private_desktop orca speech-dispatcher
  # A home of the run's own: Orca's settings, speech-dispatcher's configuration, their caches
  # and logs all land in it.
  export HOME=$work/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
  export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
  # GSettings in memory: the desktop's own settings are neither read nor written.
  export GSETTINGS_BACKEND=memory
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME" \
    "$XDG_STATE_HOME"
  # Speech goes to the dummy module, which says nothing without a sound system.
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
Timeout 5
EOF
  # Orca as a first-time user has it, but speaking through the dummy module and playing no
  # sound; its first-start assistant is done.
  cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'EOF'
{
  "general": {
    "firstStart": false,
    "startingProfile": ["Default", "default"],
    "activeProfile": ["Default", "default"],
    "enableSpeech": true,
    "enableSound": false,
    "speechServerFactory": "speechdispatcherfactory",
    "speechServerInfo": ["dummy", "dummy"]
  },
  "profiles": {
    "default": {
      "profile": ["Default", "default"],
      "enableSpeech": true,
      "enableSound": false,
        "speechServerFactory": "speechdispatcherfactory",
      "speechServerInfo": ["dummy", "dummy"]
    }
  },
  "pronunciations": {},
  "keybindings": {}
}
EOF
  # Orca writes its debug log line by line, so that what it says is read as it says it.
  cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'EOF'
import orca.debug

if orca.debug.debugFile is not None:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
  in_private_session "${BASH_SOURCE[0]}" "$@"
  # Speech-dispatcher, started for Orca, outlives it by its idle time-out: it is ended here, by
  # the process id it wrote in the run's own folder.
  speechd_pid=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
  if [ -n "$speechd_pid" ]; then
    kill "$speechd_pid" 2>/dev/null || true
  fi
  [ "$status" = 0 ] || show_logs 60 game.log orca.log
  exit "$status"
fi

bash "$here/accessibility-bus.sh" || exit
exec "$python" "$here/orca_player.py" "$program"
