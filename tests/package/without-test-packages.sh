#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures, builds and installs the game as a distribution's build does it, with
# -DBUILD_TESTING=OFF, on this machine with the test-only packages taken away: in a mount
# namespace of its own, /usr is covered by an overlay in which every file of those packages is
# deleted, so CMake, the compiler and the linker see /usr as a machine that has only the play
# list has it. The test-only packages are those of the test list and everything they depend on,
# less what the play list depends on and what every Debian system has (essential and required
# packages). The build is driven as debhelper drives it, with Debian's build flags: hardened by
# them alone, the program shows that CPPFLAGS are honoured. Then a build without the window
# installs nothing.
#   without-test-packages.sh WORK SOURCE_DIR
set -euo pipefail
work=$1
source=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
lists=$source/scripts

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip() {
  local reason="$*"
  echo "SKIP: ${reason//$'\n'/; }"
  exit 77
}

rm -rf "$work"
mkdir -p "$work/probe"
# A skip says what failed and the system's own words for it: a mount namespace of its own (no
# root, or a container that forbids it), then the overlay on /usr within one.
why=$(unshare --mount true 2>&1) ||
  skip "unshare --mount is not possible here: ${why:-no reason given}"
# shellcheck disable=SC2016
why=$(unshare --mount sh -c 'mount --make-rprivate / && mount -t tmpfs tmpfs "$1" &&
  mkdir "$1/upper" "$1/work" "$1/usr" &&
  mount -t overlay overlay -o "lowerdir=/usr,upperdir=$1/upper,workdir=$1/work" "$1/usr"' \
  probe "$work/probe" 2>&1) ||
  skip "no overlay on /usr can be mounted in a mount namespace here: ${why:-no reason given}"

packages() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$1"; }
closure() {
  apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances "$@" 2>/dev/null | grep -v '^ ' | sed 's/:.*//' |
    sort -u
}
mapfile -t play < <(packages "$lists/packages-play.txt")
mapfile -t tests < <(packages "$lists/packages-test.txt")
closure "${play[@]}" >"$work/play-closure"
dpkg-query -W -f '${Package} ${Essential} ${Priority}\n' |
  awk '$2 == "yes" || $3 == "required" { print $1 }' | sort -u >"$work/base"
closure "${tests[@]}" | comm -23 - "$work/play-closure" | comm -23 - "$work/base" >"$work/hidden"
grep -qx libgtest-dev "$work/hidden" || fail "libgtest-dev is not among the packages hidden"
# shellcheck disable=SC2046
dpkg-query -L $(cat "$work/hidden") 2>/dev/null >"$work/hidden-files" || true
echo "hiding $(wc -l <"$work/hidden") packages: $(tr '\n' ' ' <"$work/hidden")"

unshare --mount bash "$here/hidden-build.sh" "$work" "$source"

# Out of the namespace again, where hardening-check is. Control-flow protection cannot be had
# with Debian 12's C start files, which carry no mark of it.
report=$(hardening-check --nocfprotection "$work/prefix/games/karunedora") ||
  fail "the program built with Debian's flags is not hardened:"$'\n'"$report"
grep -qF "Fortify Source functions: yes" <<<"$report" || fail "CPPFLAGS were not honoured: $report"
echo "$report"
