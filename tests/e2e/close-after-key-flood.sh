#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Key floods of 25,000 keys a second for six seconds, then the end of the program:
# Alt+S and Alt+R by turns (the access keys of ゲーム開始 and リトライ), Space on ゲーム開始, and
# Tab, each ended by the close box, and the access-key flood by ゲーム終了 too. Each time the
# program ends with status 0 within a second of the request, and its peak memory stays under
# 100 MB, as after a click flood. A sanitizer build is given ten seconds, its memory unchecked.
# Far above that rate the toolkit's own handling of each key press falls behind the X server,
# in a bare Qt window too, and the close request waits behind the keys already read (about
# 58,000 keys a second for a bare window here, about 45,000 for the game's): KARU_KEY_RATE
# sets the rate to try that.
#   close-after-key-flood.sh KARUNEDORA KARU_KEY_FLOOD KARU_SEND_CLOSE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1
flood=$2
send_close=$3
rate=${KARU_KEY_RATE:-25000}
seconds=6

start_x
for run in "alt-s-r:the close box" "alt-s-r:ゲーム終了" "space:the close box" "tab:the close box"; do
  keys=${run%%:*}
  end=${run#*:}
  rm -f "$work/peak"
  launch "$program"
  watch_memory
  # Space presses the button with the focus: a click puts it on ゲーム開始.
  [ "$keys" != space ] || click "${cmd_start[@]}"
  sent=$("$flood" "$keys" "$rate" "$seconds") || fail "the flood did not run"
  ended_after_flood "$program" "$keys: $sent" "$end" "$send_close"
done
