#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what building and playing need, builds the game alone and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh" play
cd "$root"
cmake --preset play >/dev/null
# The game and what is installed with it, so that an install or a package can follow.
cmake --build --preset play --target karunedora karu_icons karu_gzipped
exec ./build/play/bin/karunedora
