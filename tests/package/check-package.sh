#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the two packages that readme-package.sh made, as a Debian maintainer would:
#   check-package.sh identical WORK   the two builds gave the same bytes
#   check-package.sh lintian WORK     lintian --pedantic reports no error and no warning
#   check-package.sh hardening WORK   hardening-check finds the packaged program hardened
set -euo pipefail
mode=$1
work=$2
deb=$work/first.deb

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -f "$deb" ] || fail "no package in $work: readme-package.sh did not run"

case "$mode" in
identical)
  if ! cmp "$deb" "$work/second.deb"; then
    # What differs, for the one who has to find out why.
    if command -v diffoscope >/dev/null; then
      diffoscope --text - "$deb" "$work/second.deb" | head -n 200 >&2 || true
    fi
    fail "two builds of the same source gave different packages"
  fi
  echo "both builds: $(sha256sum <"$deb")"
  ;;
lintian)
  # Every tag is shown, the informational and pedantic ones too; errors and warnings fail.
  report=$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1) ||
    fail "lintian:"$'\n'"$report"
  # Anything but its note about running as root is shown.
  grep -v 'running with root privileges' <<<"$report" || true
  echo "lintian --pedantic: no error and no warning"
  ;;
hardening)
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  dpkg-deb -x "$deb" "$root"
  program=$root/usr/games/karunedora
  [ -x "$program" ] || fail "no program at /usr/games/karunedora in the package"
  # Control-flow protection cannot be had with Debian 12's C start files, which carry no mark
  # of it. Stack clash protection shows only in functions with large frames, which the
  # program may not have: hardening-check then says "unknown", which does not fail.
  report=$(hardening-check --nocfprotection "$program") ||
    fail "hardening-check:"$'\n'"$report"
  echo "$report"
  for line in "Position Independent Executable: yes" "Stack protected: yes" \
    "Fortify Source functions: yes" "Read-only relocations: yes" "Immediate binding: yes"; do
    grep -qF "$line" <<<"$report" || fail "hardening-check does not say \"$line\""
  done
  ;;
*)
  fail "no such check: $mode (identical, lintian, hardening)"
  ;;
esac
