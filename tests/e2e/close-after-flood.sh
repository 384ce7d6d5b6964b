#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An auto-clicker's flood of 100,000 clicks on ゲーム開始 and リトライ by turns, as fast as the
# machine sends them, then the end of the program: by the close box, by ゲーム終了, and by its
# window destroyed from outside. Each time the program ends with status 0 within a second of the
# request, and its peak memory stays under 100 MB. A sanitizer build, several times slower and
# with shadow memory alone larger than that, is given ten seconds and its memory is not checked.
# The second counts from just before the client that makes the request starts to the moment the
# program's runner sees the program end: the request's own way to the program is counted in.
#   close-after-flood.sh KARUNEDORA KARU_CLICK_FLOOD KARU_SEND_CLOSE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1
flood=$2
send_close=$3
clicks=100000
rate=25000

start_x
for end in "the close box" "ゲーム終了" "its window destroyed from outside"; do
  rm -f "$work/peak"
  launch "$program"
  watch_memory
  sent=$("$flood" "$window" "$rate" $((clicks / rate)) $((cmd_start[0] * scale)) \
    $((cmd_start[1] * scale)) $((cmd_retry[0] * scale)) $((cmd_retry[1] * scale))) ||
    fail "the flood did not run"
  ended_after_flood "$program" "$sent" "$end" "$send_close"
done
