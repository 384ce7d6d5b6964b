#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a shell script of the repository pipes into a grep that stops at its first match
# (-q, --quiet, --silent): every script sets pipefail, so the writer's death of SIGPIPE fails
# the pipeline exactly when grep found what it looked for, now and then, as the timing falls.
# Read the output into a variable first, or hand it over by a process substitution. The check
# is tried first on planted scripts: it must find each pipe into such a grep and none else.
#   no-pipe-to-grep-q.sh SOURCE_DIR WORK
set -euo pipefail
source=$1
work=$2

# The pipes into a quiet grep in the scripts found under a folder: FILE:LINE, one a line. A pipe
# may be followed by a line end (with or without a backslash) before the grep; || is no pipe.
quiet_greps() {
  find "$1" \( -name '.git' -o -name 'build*' -o -name out \) -prune -o \
    -type f \( -name '*.sh' -o -path '*/.ci/*' \) -print0 |
    xargs -0 -r perl -0777 -ne '
      while (/(?<![|])\|(?![|])[ \t]*(?:\\?\n[ \t]*)*(?:env[ \t]+(?:\S+[ \t]+)*?)?grep\b[^\n|;&]*?[ \t](?:-[A-Za-z]*q[A-Za-z]*|--quiet|--silent)(?=[\s=])/g) {
        my $line = 1 + (substr($_, 0, $-[0]) =~ tr/\n//);
        print "$ARGV:$line\n";
      }'
}

rm -rf "$work"
mkdir -p "$work/planted"
# Written with PIPE for the pipe, so that this script does not show what it looks for.
sed 's/PIPE/|/' >"$work/planted/found.sh" <<'PLANT'
ldd "$program" PIPE grep -q libasan
xprop -root PIPE grep -qF 'window id'
echo "$text" PIPE
  grep -x -q "$line"
cat file PIPE \
  grep --quiet name
tr a b <<<"$x" PIPE env LC_ALL=C grep -Fq b
PLANT
cat >"$work/planted/clean.sh" <<'PLANT'
grep -q libasan <<<"$libraries"
grep -q 'window id' < <(xprop -root)
[ -n "$x" ] || grep -q name file
grep "$warning" log | grep "$name" >/dev/null
grep -c q file | sed 's/-q//'
PLANT
planted=$(quiet_greps "$work/planted" | sort)
expected=$(printf '%s\n' "$work/planted/found.sh:"{1,2,3,5,7})
if [ "$planted" != "$expected" ]; then
  echo "FAIL: the check does not find exactly the planted pipes into grep -q:" >&2
  echo "found:"$'\n'"$planted"$'\n'"expected:"$'\n'"$expected" >&2
  exit 1
fi

found=$(quiet_greps "$source")
if [ -n "$found" ]; then
  echo "FAIL: a pipe into grep -q under pipefail (read into a variable or use < <(...)):" >&2
  echo "$found" >&2
  exit 1
fi
echo "no shell script pipes into a grep that stops at its first match"
