#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's screenshots are the real window's: each is taken again, at its scale, the way
# screenshot.sh takes it, and compared pixel by pixel.
#   readme-screenshots.sh KARUNEDORA DOCS_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
docs=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for shot in "screenshot.png 1" "screenshot-2x.png 2"; do
  read -r name scale <<<"$shot"
  bash "$here/screenshot.sh" "$program" "$work/$name" "$scale" >/dev/null
  kept="$docs/$name"
  size=$(identify -format '%wx%h' "$kept")
  taken=$(identify -format '%wx%h' "$work/$name")
  if [ "$size" != "$taken" ]; then
    echo "FAIL: $name is $size, the window $taken" >&2
    status=1
    continue
  fi
  # Pixels that differ at all; a few allowed for the antialiasing of another font build.
  differ=$(compare -metric AE "$kept" "$work/$name" null: 2>&1 || true)
  allowed=$(($(identify -format '%w*%h' "$kept") / 1000))
  if ! [ "$differ" -le "$allowed" ] 2>/dev/null; then
    echo "FAIL: $name differs from the window in $differ pixels (at most $allowed allowed);" \
      "retake it with tests/e2e/screenshot.sh" >&2
    status=1
  else
    echo "$name: $differ pixels differ from the window"
  fi
done
exit "$status"
