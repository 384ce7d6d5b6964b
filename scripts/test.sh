#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, then builds and runs every test: once in the normal build, where
# every warning is an error and clang-tidy's checks run, once with the address and
# undefined-behaviour sanitizers, and once as the fuzz build, where each libFuzzer target runs
# for KARU_FUZZ_SECONDS (30 by default; scripts/fuzz.sh runs them longer). After each run, no
# process the tests started may still be running.
#   test.sh [PRESET]...    default, asan and fuzz unless presets are named
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh" play test
cd "$root"
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default asan fuzz)

# Every process the tests start inherits this mark, so the check finds what the suite left
# running, and nothing of anyone else's on the machine.
export KARU_TEST_RUN="karunedora-tests-$$-$(date +%s%N)"

# The processes that carry the mark, but for this script: pid and command line, one a line.
marked() {
  local files file pid
  # Read by a grep that does not carry the mark itself.
  files=$(env -u KARU_TEST_RUN grep -lzxF "KARU_TEST_RUN=$KARU_TEST_RUN" /proc/[0-9]*/environ \
    2>/dev/null || true)
  for file in $files; do
    pid=${file#/proc/}
    pid=${pid%/environ}
    [ "$pid" = "$$" ] && continue
    echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null || true)"
  done
}

# Fails when the tests left a process behind (an X server, a bus, a compositor, the game),
# after giving those that are ending a few seconds; the ones left are ended.
nothing_left_running() {
  local left=
  for _ in $(seq 50); do
    left=$(marked)
    [ -z "$left" ] && return 0
    sleep 0.1
  done
  echo "FAIL: the $1 tests left processes running:" >&2
  echo "$left" >&2
  while read -r pid _; do kill "$pid" 2>/dev/null || true; done <<<"$left"
  return 1
}

for preset in "${presets[@]}"; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  passed=true
  ctest --preset "$preset" || passed=false
  nothing_left_running "$preset" || passed=false
  $passed || exit 1
done
