#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The linker's error handler for the floors' link checks (cmake/Floors.cmake): an undefined
# reference there is a call upward or sideways.
#   FloorRule.sh undefined-symbol SYMBOL
set -euo pipefail
if [ "${1:-}" = undefined-symbol ]; then
  symbol=$(printf '%s\n' "${2:-}" | c++filt)
  echo "floor rule: a floor calls only its own code and that of the floors beneath it;" \
    "$symbol is of a floor above or beside it" >&2
fi
