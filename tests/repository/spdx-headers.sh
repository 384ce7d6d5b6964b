#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source, script or build file does not state its licence in its own SPDX header:
# the catch-all of .reuse/dep5 is for pictures and data, so reuse lint alone would not notice.
#   spdx-headers.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# In two pieces, so that reuse does not take this line for a licence statement of its own.
wanted='SPDX-License-''Identifier: GPL-3.0-or-later'
bare=()
count=0
while IFS= read -r -d '' file; do
  count=$((count + 1))
  header=$(head -n 4 "$file")
  grep -qF "$wanted" <<<"$header" || bare+=("$file")
done < <(find . \( -name '.git' -o -name 'build*' -o -name out -o -path ./tests/fixtures \) -prune \
  -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name '*.cmake' \
  -o -name CMakeLists.txt -o -path './.ci/*' \) -print0)
[ "$count" -gt 0 ] || { echo "FAIL: no source files found" >&2; exit 1; }
if [ ${#bare[@]} -gt 0 ]; then
  echo "FAIL: no SPDX licence header in the first lines:" >&2
  printf '  %s\n' "${bare[@]}" >&2
  exit 1
fi
echo "$count files state their licence"
