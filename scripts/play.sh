#!/usr/bin/env bash
# Sets up what building and playing need, builds the game alone and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh" play
cd "$root"
cmake --preset play >/dev/null
cmake --build --preset play --target karunedora
exec ./build/play/bin/karunedora
