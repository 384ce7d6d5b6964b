#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the window manager's private session bus: starts the manager, writes its pid, and
# once it has ended writes the pids of the services the bus started for it. Those services (the
# settings daemon of xfwm4, for one) save their files when the bus goes, after the manager.
#   manager-session.sh PID_FILE SERVICES_FILE MANAGER [ARGUMENTS...]
set -euo pipefail
pid_file=$1
services_file=$2
shift 2
"$@" &
manager=$!
echo "$manager" >"$pid_file"
status=0
wait "$manager" || status=$?

bus() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    "org.freedesktop.DBus.$1" "${@:2}" 2>/dev/null || true
}
for name in $(bus ListNames | sed -n 's/^ *string "\(:[^"]*\)"$/\1/p'); do
  bus GetConnectionUnixProcessID "string:$name" | sed -n 's/^ *uint32 \([0-9]*\)$/\1/p'
done >"$services_file.part"
mv "$services_file.part" "$services_file"
exit "$status"
