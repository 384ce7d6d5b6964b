#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A long fuzzing run, a soak: builds the fuzz preset and runs every libFuzzer target (or those
# whose test name matches PATTERN) for SECONDS each, four at a time, from the seeds, the inputs
# that once found a fault and what earlier runs added to build/fuzz/fuzz/NAME/corpus. An input
# that fails is left in build/fuzz/fuzz/NAME/found; it belongs in fuzz/regressions/NAME beside
# the fault's fix, where the normal build's tests replay it.
#   fuzz.sh [SECONDS [PATTERN]]    SECONDS 3600 unless given
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-3600}
pattern=${2:-.}
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# The test's own time limit leaves the fuzzer room to finish its last input and its report.
KARU_FUZZ_SECONDS=$seconds ctest --preset fuzz --timeout $((seconds + 300)) -R "$pattern"
