#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a shell script of the repository does not set strict mode itself before its first
# command: an unset variable or a failing command must stop it, whichever file it sources.
#   strict-shell.sh SOURCE_DIR
set -euo pipefail
cd "$1"
lax=()
count=0
while IFS= read -r -d '' script; do
  count=$((count + 1))
  first=$(grep -v -E '^[[:space:]]*(#|$)' "$script" | head -n1 || true)
  [ "$first" = "set -euo pipefail" ] || lax+=("$script")
done < <(find . \( -name '.git' -o -name 'build*' -o -name out \) -prune -o \
  -type f \( -name '*.sh' -o -path './.ci/*' \) -print0)
[ "$count" -gt 0 ] || { echo "FAIL: no shell scripts found" >&2; exit 1; }
if [ ${#lax[@]} -gt 0 ]; then
  echo "FAIL: no 'set -euo pipefail' before the first command:" >&2
  printf '  %s\n' "${lax[@]}" >&2
  exit 1
fi
echo "$count shell scripts set strict mode first"
