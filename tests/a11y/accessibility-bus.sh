#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside a private session bus: asks for the accessibility bus, which starts on the first request
# for it, and ends with status 77 (a skip) and the reason where it cannot start.
set -euo pipefail
if ! address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress 2>&1); then
  echo "SKIP: the accessibility bus cannot start here: $address"
  exit 77
fi
