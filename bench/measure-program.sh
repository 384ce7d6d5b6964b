#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program figures of カルネドラ, measured under a virtual X server side by side with a
# minimal Qt 6 Widgets program that this script builds (one fixed-size window with a label):
#   - time from launch until the window is mapped,
#   - peak memory (VmHWM) after start-up and an idle spell,
#   - CPU time while idle for 5 s,
#   - CPU time across a whole game against the computer with the real pauses (the game only),
# CPU as a share of one core over the wall time. Prints the median of several runs.
#
# The game is played as a person would: the script clicks the start button, reads the board
# from the window's pixels, lets `karunedora-lab choose 1` pick one of white's legal squares and
# clicks it, until neither side can move. The computer plays black at the window's default level.
#
# usage: bench/measure-program.sh [PROGRAM] [--runs N] [--games N] [--lab PATH]
#   PROGRAM  the game (default: build/default/bin/karunedora)
#   --runs   launches of each program for start-up, memory and idle CPU (default 5)
#   --games  whole games for the CPU across a game (default 1; 0 skips them)
#   --lab    the engine tool that picks the person's moves (default: beside PROGRAM)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$root/build/default/bin/karunedora
runs=5
games=1
lab=

die() {
  echo "measure-program: $*" >&2
  exit 2
}

while (($#)); do
  case $1 in
    --runs) runs=${2:?--runs needs a number}; shift 2 ;;
    --games) games=${2:?--games needs a number}; shift 2 ;;
    --lab) lab=${2:?--lab needs a path}; shift 2 ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) die "unknown option $1" ;;
    *) program=$1; shift ;;
  esac
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || die "--runs must be a whole number from 1"
[[ $games =~ ^[0-9]+$ ]] || die "--games must be a whole number"
program=$(realpath "$program" 2>/dev/null) || die "no program at the given path"
[[ -x $program ]] || die "$program is not an executable (build the karunedora target first)"
lab=${lab:-$(dirname "$program")/karunedora-lab}
if ((games > 0)); then
  [[ -x $lab ]] || die "no engine tool at $lab (build karunedora-lab, or pass --lab)"
fi
for tool in Xvfb xdotool import convert cmake; do
  command -v "$tool" >/dev/null || die "$tool is missing: run scripts/setup.sh"
done

# The end-to-end tests' own display start, launch, clicks and board reading; it cleans up at exit.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
source "$root/tests/e2e/lib.sh"

# --- the minimal program ---------------------------------------------------------------------
mkdir -p "$work/minimal"
cat >"$work/minimal/main.cpp" <<'EOF'
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("minimal");
  window.setFixedSize(559, 414);
  // The game's orange, by which a launch knows the first frame is painted.
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(255, 128, 0));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  QLabel label("カルネドラ", &window);
  label.move(16, 16);
  window.show();
  return app.exec();
}
EOF
cat >"$work/minimal/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.16)
project(minimal LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(minimal main.cpp)
target_link_libraries(minimal PRIVATE Qt6::Widgets)
EOF
echo "building the minimal Qt program..." >&2
cmake -S "$work/minimal" -B "$work/minimal/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/minimal/build" >/dev/null
minimal=$work/minimal/build/minimal

# --- the X server ----------------------------------------------------------------------------
start_x

ticks_per_second=$(getconf CLK_TCK)

# User plus system CPU time of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

now_ns() { date +%s%N; }

# Percent of one core: ticks over a wall time in nanoseconds.
share() { awk -v t="$1" -v hz="$ticks_per_second" -v ns="$2" 'BEGIN { printf "%.2f", 100 * t / hz / (ns / 1e9) }'; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One launch: start-up, then 1 s to settle and 5 s idle. Appends "mapped_ms peak_kb idle_percent".
measure_launch() {
  launch "$1"
  sleep 1
  local c0 t0
  c0=$(cpu_ticks "$game_pid")
  t0=$(now_ns)
  sleep 5
  local idle
  idle=$(share $(($(cpu_ticks "$game_pid") - c0)) $(($(now_ns) - t0)))
  echo "$mapped_ms $(peak_kb "$game_pid") $idle" >>"$2"
  stop_program
}

# --- a game against the computer -------------------------------------------------------------
# The board from the window's pixels, as the end-to-end tests read it: 64 characters, squares 11
# to 88.
read_board() {
  shot
  board
}

# The board once nothing has changed on it for longer than the longest pause (950 ms).
settled_board() {
  local board last= same=0
  for _ in $(seq 300); do
    board=$(read_board)
    if [[ $board == "$last" ]]; then
      ((++same >= 6)) && { echo "$board"; return; }
    else
      same=0
      last=$board
    fi
    sleep 0.2
  done
  die "the board never settled"
}

opening=...........................XO......OX...........................

# Appends the CPU share across one game; the person plays white.
measure_game() {
  launch "$program"
  sleep 1
  local board
  board=$(read_board)
  [[ $board == "$opening" ]] || die "cannot read the board from the window (read $board)"
  local c0 t0 moves=0 waits=0
  c0=$(cpu_ticks "$game_pid")
  t0=$(now_ns)
  click "${cmd_start[@]}"
  while :; do
    board=$(settled_board)
    local move
    move=$(echo "$board 2" | "$lab" choose 1)
    if [[ $move == pass ]]; then
      # White has no move: either the game is over, or the computer moves again.
      [[ $(echo "$board 1" | "$lab" choose 1) == pass ]] && break
      ((++waits < 20)) || die "the computer did not move"
      continue
    fi
    ((++moves < 200)) || die "the game did not end"
    click_square "$move"
  done
  local wall=$(($(now_ns) - t0))
  local ticks=$(($(cpu_ticks "$game_pid") - c0))
  echo "$(share "$ticks" "$wall") $((wall / 1000000))" >>"$work/game"
  echo "  game: $(share "$ticks" "$wall")% of a core over $((wall / 1000000)) ms" >&2
  click "${cmd_end[@]}"
  wait_exit 2000 || stop_program
}

# --- runs ------------------------------------------------------------------------------------
# One launch of each first, unmeasured, so that font caches and the like are warm for both.
launch "$program"; stop_program
launch "$minimal"; stop_program
: >"$work/real"
: >"$work/minimal.txt"
for run in $(seq "$runs"); do
  echo "run $run of $runs..." >&2
  measure_launch "$program" "$work/real"
  measure_launch "$minimal" "$work/minimal.txt"
done
: >"$work/game"
for game in $(seq "$games"); do
  echo "game $game of $games..." >&2
  measure_game
done

column_median() { awk -v c="$1" '{ print $c }' "$2" | median; }
real_mapped=$(column_median 1 "$work/real")
mini_mapped=$(column_median 1 "$work/minimal.txt")
real_peak=$(column_median 2 "$work/real")
mini_peak=$(column_median 2 "$work/minimal.txt")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

echo "medians of $runs runs (karunedora: $program)"
printf '%-28s %12s %12s %8s\n' "" karunedora "minimal Qt" ratio
printf '%-28s %12s %12s %8s\n' "window mapped (ms)" "$real_mapped" "$mini_mapped" \
  "$(ratio "$real_mapped" "$mini_mapped")"
printf '%-28s %12.1f %12.1f %8s\n' "peak memory (MiB)" "$(awk -v k="$real_peak" 'BEGIN { print k / 1024 }')" \
  "$(awk -v k="$mini_peak" 'BEGIN { print k / 1024 }')" "$(ratio "$real_peak" "$mini_peak")"
printf '%-28s %12s %12s\n' "idle CPU, 5 s (% of a core)" "$(column_median 3 "$work/real")" \
  "$(column_median 3 "$work/minimal.txt")"
if ((games > 0)); then
  printf '%-28s %12s %12s   (median of %d, %s ms each)\n' "game CPU (% of a core)" \
    "$(column_median 1 "$work/game")" - "$games" "$(column_median 2 "$work/game")"
fi
