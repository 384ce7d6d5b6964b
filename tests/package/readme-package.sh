#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package twice the README's way (play preset, build, cpack), each time in a
# clean copy of the source in a folder of its own, with the changelog's date as
# SOURCE_DATE_EPOCH and the umask of cpack as the README says, and each built under another
# umask, time zone and locale; leaves the packages as WORK/first.deb and WORK/second.deb.
#   readme-package.sh WORK SOURCE_DIR
set -euo pipefail
work=$1
source=$2
rm -rf "$work"
mkdir -p "$work"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The files of the source as a fresh clone has them: tracked and new ones, nothing ignored (no
# build folder); without git, everything but the history and the build folders.
copy_source() {
  mkdir -p "$2"
  if git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$1" ls-files -z --cached --others --exclude-standard |
      tar -C "$1" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$2" -xf -
  else
    tar -C "$1" --exclude=./.git --exclude='./build*' --exclude=./out -cf - . | tar -C "$2" -xf -
  fi
}

epoch=$(dpkg-parsechangelog -l "$source/data/changelog" -STimestamp)
# Two builds share the machine with the rest of the tests.
jobs=$(($(nproc) / 4))
[ "$jobs" -ge 2 ] || jobs=2

# TREE UMASK TZ LOCALE
build() {
  (
    cd "$1"
    umask "$2"
    export TZ=$3 LC_ALL=$4 SOURCE_DATE_EPOCH=$epoch CMAKE_BUILD_PARALLEL_LEVEL=$jobs
    cmake --preset play
    cmake --build --preset play
    # CPack writes the package's members with the modes the umask gives them.
    cd build/play
    umask 0022
    cpack -G DEB
  ) >"$1.log" 2>&1
}

first=$work/one/karunedora
second=$work/two/a-longer-folder/karunedora-1.0.0
copy_source "$source" "$first"
copy_source "$source" "$second"
[ -f "$first/CMakePresets.json" ] || fail "the source was not copied to $first"

build "$first" 0022 UTC C.UTF-8 &
first_pid=$!
build "$second" 0002 Asia/Tokyo C &
second_pid=$!
status=0
wait "$first_pid" || { status=1; cat "$first.log" >&2; }
wait "$second_pid" || { status=1; cat "$second.log" >&2; }
[ "$status" -eq 0 ] || fail "a build the README's way failed"

for pair in "$first:first" "$second:second"; do
  tree=${pair%:*}
  debs=("$tree"/build/play/karunedora_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single package in $tree/build/play"
  cp "${debs[0]}" "$work/${pair##*:}.deb"
done
rm -rf "$work/one" "$work/two"
echo "made $work/first.deb and $work/second.deb"
