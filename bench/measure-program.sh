#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program figures of カルネドラ as a player meets them, measured on an X server side by side
# with the floor: a bare Qt 6 Widgets window of the same size with one Japanese label, which
# this script builds as a Release program (Qt is the window's alone in the project's sources, so
# the floor stands here rather than in bench/). Each launch runs in a private session bus of its own,
# and is measured from the program's exec:
#   - time to the first frame: until the window's first frame shows on the X server. A watcher
#     (karu_window_watcher, bench/WindowWatcher.cpp) follows the program's window from its map
#     and reads pixels back from the server (GetImage) every half millisecond until the frame is
#     there: for the game the form's orange at (4, 4) and the dark green of square 11 at
#     (22, 22); for the floor its orange at (4, 4) and a pixel of its label's black text (within
#     0x30 of black, antialiased) in the rectangle (16, 16, 100 × 30). Qt composes a window's
#     frame in its backing store and hands it to the server whole, so these pixels show when the
#     whole frame does; nothing but the window's own drawing puts these colours there,
#   - CPU to the first frame: user plus system time of all the program's threads (their
#     schedstat) at that moment,
#   - PSS and private memory (Private_Clean plus Private_Dirty) from /proc/PID/smaps_rollup,
#     1 s after the first frame: what the program adds to the computer's memory once it is up.
#     Pages of a library or font file count as private while no other process maps them, so
#     both fall while other Qt programs run: the private dirty pages (the heap, written data)
#     are shown too, as they hold whatever else runs,
#   - peak memory (VmHWM) after that and an idle spell,
#   - CPU time while idle for 5 s, as a share of one core,
#   - the time until the window is mapped, as the watcher sees the map: a figure of the map
#     alone, which says nothing of what the window shows,
# and, for the game only, the CPU across a whole game against the computer with the real pauses
# (with the accessibility bus, while a client listens to its every event: bench/listening-client.py).
#
# The launches interleave, after one unmeasured warm-up launch of each program: every run
# starts each program once, in an order that turns from run to run, so that the load of a busy
# machine falls on all of them alike. Each figure is printed as the median of the runs and their
# range (lowest-highest); a ratio is the median (and range) of each run's own ratio against the
# floor launched in the same run.
#
# With the accessibility bus (the default measures both ways), the program's session bus starts
# the desktop's accessibility bus and its registry before the program is started, and the
# program is told to bridge to it (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), as under a screen reader.
#
# The game is played as a person would: the script clicks the start button, reads the board
# from the window's pixels, lets `karunedora-lab choose 1` pick one of white's legal squares and
# clicks it, until neither side can move. The computer plays black at the window's default level.
#
# On a display of one's own (--display), the windows must stay uncovered while they start: the
# server reads back what is on the screen. The screen must be 24-bit true colour.
#
# usage: bench/measure-program.sh [PROGRAM] [--runs N] [--games N] [--lab PATH]
#                                 [--baseline PROGRAM] [--bus plain|a11y|both] [--raw DIR]
#                                 [--display :N] [--watcher PATH]
#   PROGRAM     the game (default: build/default/bin/karunedora; a Release build gives the
#               figures that count: cmake --preset play)
#   --runs      launches of each program in each way (default 9)
#   --games     whole games for the CPU across a game (default 1; 0 skips them)
#   --lab       the engine tool that picks the person's moves (default: beside PROGRAM)
#   --baseline  another build of the game, measured in the same runs (e.g. the one before a change)
#   --bus       without the accessibility bus, with it, or both (default both)
#   --raw DIR   keeps each launch's figures there, one file for each program and way, a line for
#               each run: "frame_ms cpu_frame_ms pss_kib private_kib dirty_kib peak_kib
#               idle_percent map_ms"
#   --display   the X display to measure on (default: a private Xvfb started for the run)
#   --watcher   karu_window_watcher (default: beside PROGRAM, else build/default/bin; the play
#               preset builds no bench programs)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$root/build/default/bin/karunedora
baseline=
runs=9
games=1
lab=
buses=both
raw=
display=
watcher=

die() {
  echo "measure-program: $*" >&2
  exit 2
}

while (($#)); do
  case $1 in
    --runs) runs=${2:?--runs needs a number}; shift 2 ;;
    --games) games=${2:?--games needs a number}; shift 2 ;;
    --lab) lab=${2:?--lab needs a path}; shift 2 ;;
    --baseline) baseline=${2:?--baseline needs a path}; shift 2 ;;
    --bus) buses=${2:?--bus needs plain, a11y or both}; shift 2 ;;
    --raw) raw=${2:?--raw needs a folder}; shift 2 ;;
    --display) display=${2:?--display needs a display such as :1}; shift 2 ;;
    --watcher) watcher=${2:?--watcher needs a path}; shift 2 ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) die "unknown option $1" ;;
    *) program=$1; shift ;;
  esac
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || die "--runs must be a whole number from 1"
[[ $games =~ ^[0-9]+$ ]] || die "--games must be a whole number"
case $buses in
  plain) modes=(plain) ;;
  a11y) modes=(a11y) ;;
  both) modes=(plain a11y) ;;
  *) die "--bus must be plain, a11y or both" ;;
esac
[[ -z $display || $display =~ ^[A-Za-z0-9.:_/-]*:[0-9]+(\.[0-9]+)?$ ]] ||
  die "--display takes an X display such as :1"
program=$(realpath "$program" 2>/dev/null) || die "no program at the given path"
[[ -x $program ]] || die "$program is not an executable (build the karunedora target first)"
if [[ -n $baseline ]]; then
  baseline=$(realpath "$baseline" 2>/dev/null) || die "no baseline program at the given path"
  [[ -x $baseline ]] || die "$baseline is not an executable"
fi
lab=${lab:-$(dirname "$program")/karunedora-lab}
if ((games > 0)); then
  [[ -x $lab ]] || die "no engine tool at $lab (build karunedora-lab, or pass --lab)"
fi
if [[ -z $watcher ]]; then
  watcher=$(dirname "$program")/karu_window_watcher
  [[ -x $watcher ]] || watcher=$root/build/default/bin/karu_window_watcher
fi
[[ -x $watcher ]] || die "no window watcher at $watcher: build it with 'cmake --preset default &&" \
  "cmake --build --preset default --target karu_window_watcher', or pass --watcher"
tools=(xdotool import convert cmake dbus-run-session dbus-send)
[[ -n $display ]] || tools+=(Xvfb)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || die "$tool is missing: run scripts/setup.sh"
done

# The end-to-end tests' own display start, launch, clicks and board reading; it cleans up at exit.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
source "$root/tests/e2e/lib.sh"

# --- the floor -------------------------------------------------------------------------------
mkdir -p "$work/floor"
cat >"$work/floor/main.cpp" <<'SOURCE'
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("floor");
  window.setFixedSize(559, 414);
  // The game's orange and black text, by which the watcher knows the first frame.
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(255, 128, 0));
  palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  QLabel label(QString::fromUtf8("カルネドラ"), &window);
  label.move(16, 16);
  window.show();
  return app.exec();
}
SOURCE
cat >"$work/floor/CMakeLists.txt" <<'SOURCE'
cmake_minimum_required(VERSION 3.16)
project(floor LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(floor main.cpp)
target_link_libraries(floor PRIVATE Qt6::Widgets)
SOURCE
echo "building the floor program..." >&2
cmake -S "$work/floor" -B "$work/floor/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/floor/build" >/dev/null
floor=$work/floor/build/floor

# Runs inside the launch's session bus, as the process that becomes the program: it starts the
# accessibility bus when asked, notes its own CPU time and the time, then becomes the program,
# so that what the program costs is counted from its exec on.
cat >"$work/become" <<'SCRIPT'
#!/bin/sh
set -eu
if [ "$1" != plain ]; then
  address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress)
  address=$(echo $address)
  dbus-send --bus="$address" --print-reply --dest=org.a11y.atspi.Registry \
    /org/a11y/atspi/accessible/root org.freedesktop.DBus.Peer.Ping >/dev/null
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
# A client listening to every event, as a screen reader does; it ends with the program.
if [ "$1" = listen ]; then
  "$LISTENER" >"$XDG_RUNTIME_DIR/listener.log" 2>&1 &
  for _ in $(seq 200); do
    grep -qs listening "$XDG_RUNTIME_DIR/listener.log" && break
    sleep 0.05
  done
fi
shift
read -r ns _ </proc/$$/schedstat
echo "$(date +%s%N) $ns" >"$XDG_RUNTIME_DIR/became"
exec "$@"
SCRIPT
chmod +x "$work/become"
export LISTENER=$root/bench/listening-client.py

# --- the X server ----------------------------------------------------------------------------
if [[ -n $display ]]; then
  export DISPLAY=$display
  xdotool getdisplaygeometry >/dev/null 2>&1 || die "cannot open the display $display"
else
  start_x
fi

now_ns() { date +%s%N; }

# CPU time of all the process's threads, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { print t + 0 }'; }
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
# "pss private private_dirty" in KiB, from the kernel's sums over all the process's mappings.
pss_private_kib() {
  awk '/^Pss:/ { p = $2 } /^Private_Clean:/ { c = $2 } /^Private_Dirty:/ { d = $2 }
    END { print p + 0, c + d, d + 0 }' "/proc/$1/smaps_rollup"
}

# Percent of one core: nanoseconds of CPU over nanoseconds of wall time.
share() { awk -v c="$1" -v w="$2" 'BEGIN { printf "%.2f", 100 * c / w }'; }
# Nanoseconds as milliseconds to a tenth: start-up takes a few tens of them, so whole ones would
# move a launch's ratio by several hundredths.
ms() { awk -v n="$1" 'BEGIN { printf "%.1f", n / 1000000 }'; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The pixels by which the watcher knows each program's first frame (see the top of this file).
probes() {
  if [[ $1 == "$floor" ]]; then
    echo 4,4,FF8000 16,16,100,30,000000~30
  else
    echo 4,4,FF8000 22,22,008000
  fi
}

# One launch: start-up until the first frame, 1 s to settle, memory, 5 s idle. Appends to the
# file given "frame_ms cpu_frame_ms pss_kib private_kib dirty_kib peak_kib idle_percent map_ms".
#   measure_launch plain|a11y PROGRAM FILE
measure_launch() {
  rm -f "$work/became" "$work/pid" "$work/shown"
  # The watcher takes the program's pid from the file start_program writes it to.
  coproc watch { exec "$watcher" "$work/pid" "$work/shown" $(probes "$2"); }
  local ready watch_pid=$watch_PID
  read -r ready <&"${watch[0]}" || fail "the window watcher did not start"
  start_program "$work/become" "$1" "$2"
  local deadline=$(($(now_ns) + 60000000000))
  until [ -s "$work/shown" ]; do
    if [ "$(now_ns)" -gt "$deadline" ] || [ -s "$work/status" ]; then
      kill "$watch_pid" 2>/dev/null || true
      fail "no first frame of $2 was seen; its output: $(cat "$work/game.log")"
    fi
    sleep 0.002
  done
  wait "$watch_pid" 2>/dev/null || true
  local mapped_at cpu_mapped shown_at cpu_shown became_at became_cpu
  read -r mapped_at cpu_mapped shown_at cpu_shown <"$work/shown"
  read -r became_at became_cpu <"$work/became"
  sleep 1
  local memory
  memory=$(pss_private_kib "$game_pid")
  local c0 t0 idle
  c0=$(cpu_ns "$game_pid")
  t0=$(now_ns)
  sleep 5
  idle=$(share $(($(cpu_ns "$game_pid") - c0)) $(($(now_ns) - t0)))
  echo "$(ms $((shown_at - became_at))) $(ms $((cpu_shown - became_cpu))) $memory" \
    "$(peak_kib "$game_pid") $idle $(ms $((mapped_at - became_at)))" >>"$3"
  end_program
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

# Appends the CPU share across one game to the mode's file; the person plays white. With the
# accessibility bus, a client listens to the window's every event throughout.
#   measure_game plain|a11y
measure_game() {
  local way=plain
  [[ $1 == a11y ]] && way=listen
  launch "$work/become" "$way" "$program"
  sleep 1
  local board
  board=$(read_board)
  [[ $board == "$opening" ]] || die "cannot read the board from the window (read $board)"
  local c0 t0 moves=0 waits=0
  c0=$(cpu_ns "$game_pid")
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
  local cpu=$(($(cpu_ns "$game_pid") - c0))
  echo "$(share "$cpu" "$wall") $((wall / 1000000))" >>"$work/game.$1"
  echo "  game, $1: $(share "$cpu" "$wall")% of a core over $((wall / 1000000)) ms" >&2
  click "${cmd_end[@]}"
  wait_exit 2000 || end_program
}

# --- runs ------------------------------------------------------------------------------------
names=(karunedora)
programs=("$program")
if [[ -n $baseline ]]; then
  names+=(baseline)
  programs+=("$baseline")
fi
names+=(floor)
programs+=("$floor")
count=${#programs[@]}

# One launch of each first, unmeasured, so that font caches and the like are warm for all.
for mode in "${modes[@]}"; do
  for i in "${!programs[@]}"; do
    # The accessibility registry tells of its start on the output of whoever started the bus.
    measure_launch "$mode" "${programs[$i]}" "$work/warm-up" >/dev/null
  done
done
for mode in "${modes[@]}"; do
  for name in "${names[@]}"; do : >"$work/$mode.$name"; done
done
for run in $(seq "$runs"); do
  echo "run $run of $runs..." >&2
  for mode in "${modes[@]}"; do
    for step in $(seq 0 $((count - 1))); do
      i=$(((run + step) % count))
      measure_launch "$mode" "${programs[$i]}" "$work/$mode.${names[$i]}" >/dev/null
    done
  done
done
if [[ -n $raw ]]; then
  mkdir -p "$raw"
  for mode in "${modes[@]}"; do
    for name in "${names[@]}"; do cp "$work/$mode.$name" "$raw/$mode.$name"; done
  done
fi

for mode in "${modes[@]}"; do
  : >"$work/game.$mode"
  for game in $(seq "$games"); do
    echo "game $game of $games, $mode..." >&2
    measure_game "$mode"
  done
done

# "median (lowest-highest)" of the numbers on standard input, each divided by the divisor and
# printed with the format.
summary() {
  sort -g | awk -v d="$1" -v f="$2" '{ v[NR] = $1 / d }
    END {
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf f " (" f "-" f ")", m, v[1], v[NR]
    }'
}
column_of() { awk -v c="$1" '{ print $c }' "$2"; }
# Each run's own ratio of a column: the file given against the floor's, line by line.
ratios() {
  paste -d' ' <(column_of "$1" "$2") <(column_of "$1" "$3") | awk '{ print ($2 > 0 ? $1 / $2 : 0) }'
}

# Rows: title, column of the launch files, divisor to the unit shown, format, whether a ratio
# says anything (an idle share of nearly nothing against nearly nothing does not).
rows=(
  "first frame (ms)|1|1|%.1f|yes"
  "CPU to the first frame (ms)|2|1|%.1f|yes"
  "PSS after start-up (MiB)|3|1024|%.1f|yes"
  "private memory (MiB)|4|1024|%.1f|yes"
  "  of it private dirty (MiB)|5|1024|%.1f|yes"
  "peak memory, VmHWM (MiB)|6|1024|%.1f|yes"
  "idle CPU, 5 s (% of a core)|7|1|%.2f|no"
  "window mapped (ms, map only)|8|1|%.1f|yes"
)
cell=24
for mode in "${modes[@]}"; do
  echo
  if [[ $mode == a11y ]]; then
    echo "with the accessibility bus: median (lowest-highest) of $runs runs (karunedora: $program)"
  else
    echo "without the accessibility bus: median (lowest-highest) of $runs runs (karunedora: $program)"
  fi
  header=$(printf '%-30s' "")
  for name in "${names[@]}"; do header+=$(printf " %${cell}s" "$name"); done
  for name in "${names[@]::count-1}"; do header+=$(printf " %${cell}s" "$name/floor"); done
  echo "$header"
  for row in "${rows[@]}"; do
    IFS='|' read -r title column divisor format ratio <<<"$row"
    line=$(printf '%-30s' "$title")
    for name in "${names[@]}"; do
      line+=$(printf " %${cell}s" "$(column_of "$column" "$work/$mode.$name" | summary "$divisor" "$format")")
    done
    for name in "${names[@]::count-1}"; do
      if [[ $ratio == yes ]]; then
        line+=$(printf " %${cell}s" \
          "$(ratios "$column" "$work/$mode.$name" "$work/$mode.floor" | summary 1 %.2f)")
      else
        line+=$(printf " %${cell}s" "-")
      fi
    done
    echo "$line"
  done
done
if ((games > 0)); then
  echo
  for mode in "${modes[@]}"; do
    title="game CPU (% of a core)"
    [[ $mode == a11y ]] && title="game CPU, listening client"
    printf '%-30s %11s   (median of %d, %s ms each)\n' "$title" \
      "$(column_of 1 "$work/game.$mode" | median)" "$games" \
      "$(column_of 2 "$work/game.$mode" | median)"
  done
fi
