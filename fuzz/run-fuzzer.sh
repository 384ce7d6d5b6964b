#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for KARU_FUZZ_SECONDS (30 unless set) from its seeds and regression
# inputs. What it adds to the corpus goes to WORK/corpus, kept for the next run; an input that
# fails goes to WORK/found, to be copied to fuzz/regressions/NAME with the fault's fix.
#   run-fuzzer.sh FUZZER WORK [LIBFUZZER-OPTION | INPUT-FOLDER]...
set -euo pipefail
fuzzer=$1
work=$2
shift 2
seconds=${KARU_FUZZ_SECONDS:-30}
mkdir -p "$work/corpus" "$work/found"
# -timeout: one input that runs this long is a hang; the storm's own check finds loops sooner.
exec "$fuzzer" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
  -artifact_prefix="$work/found/" "$work/corpus" "$@"
