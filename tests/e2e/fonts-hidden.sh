#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With no font that has Japanese glyphs (a fontconfig file that lists none) the program still
# opens its window and says so in one line on stderr, naming the faces and their Debian
# packages; with the system's fonts it says nothing of the kind.
#   fonts-hidden.sh KARUNEDORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=$1

start_x
warning='no font with Japanese glyphs'

launch "$program"
click "${cmd_end[@]}"
wait_exit "$state_ms" || fail "the end button did not end the program"
! grep -q "$warning" "$work/game.log" ||
  fail "the warning with the Japanese fonts installed: $(cat "$work/game.log")"

# Only the DejaVu faces, which have no Japanese glyphs.
mkdir -p "$work/fontconfig"
cat >"$work/fontconfig/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/fontconfig/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$work/fontconfig/fonts.conf
launch "$program"
lines=$(grep -c "$warning" "$work/game.log" || true)
[ "$lines" = 1 ] || fail "not one warning line without Japanese fonts: $(cat "$work/game.log")"
for name in fonts-ipafont-gothic fonts-ipafont-mincho IPAPGothic IPAMincho; do
  grep -q "$name" < <(grep "$warning" "$work/game.log") || fail "the warning does not name $name"
done
click "${cmd_end[@]}"
wait_exit "$state_ms" || fail "without Japanese fonts the end button did not end the program"
[ "$status" = 0 ] || fail "without Japanese fonts: exit status $status"
echo "without Japanese fonts the window opened and the program said: $(grep "$warning" "$work/game.log")"
