#!/usr/bin/env bash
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

work=$(mktemp -d)
xvfb_pid=
running_pid=
cleanup() {
  [[ -n $running_pid ]] && kill "$running_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# --- the minimal program ---------------------------------------------------------------------
mkdir -p "$work/minimal"
cat >"$work/minimal/main.cpp" <<'EOF'
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("minimal");
  window.setFixedSize(559, 414);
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
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.05
done
[[ -s $work/display ]] || die "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

now_ns() { date +%s%N; }
ticks_per_second=$(getconf CLK_TCK)

# User plus system CPU time of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# Starts a program and waits until its window is mapped: sets running_pid, window and mapped_ms.
launch() {
  local start
  start=$(now_ns)
  "$1" >/dev/null 2>&1 &
  running_pid=$!
  window=
  for _ in $(seq 2000); do
    window=$(xdotool search --onlyvisible --pid "$running_pid" 2>/dev/null | head -n1) || true
    [[ -n $window ]] && break
    kill -0 "$running_pid" 2>/dev/null || die "$1 ended before it showed a window"
    sleep 0.005
  done
  [[ -n $window ]] || die "$1 showed no window within 10 s"
  mapped_ms=$((($(now_ns) - start) / 1000000))
}

stop() {
  kill "$running_pid" 2>/dev/null || true
  wait "$running_pid" 2>/dev/null || true
  running_pid=
}

# Percent of one core: ticks over a wall time in nanoseconds.
share() { awk -v t="$1" -v hz="$ticks_per_second" -v ns="$2" 'BEGIN { printf "%.2f", 100 * t / hz / (ns / 1e9) }'; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One launch: start-up, then 1 s to settle and 5 s idle. Appends "mapped_ms peak_kb idle_percent".
measure_launch() {
  launch "$1"
  sleep 1
  local c0 t0
  c0=$(cpu_ticks "$running_pid")
  t0=$(now_ns)
  sleep 5
  local idle
  idle=$(share $(($(cpu_ticks "$running_pid") - c0)) $(($(now_ns) - t0)))
  echo "$mapped_ms $(peak_kb "$running_pid") $idle" >>"$2"
  stop
}

# --- a game against the computer -------------------------------------------------------------
# Window geometry in pixels, from the layout in twips (15 to a pixel): squares at 16 + 40 (c - 1)
# with 42 pixels a side, the start button's centre, the end button's centre.
square_x() { echo $((16 + 40 * ($1 % 10 - 1) + 21)); }
square_y() { echo $((16 + 40 * ($1 / 10 - 1) + 21)); }
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The board from the window's pixels: the centre of each square is black or white under a stone
# and green on an empty square. 64 characters, squares 11 to 88.
read_board() {
  import -window "$window" png:- 2>/dev/null |
    convert png:- -crop 320x320+17+17 +repage -define sample:offset=50 -sample 8x8 txt:- |
    awk 'NR > 1 { printf "%s", $3 == "#000000" ? "X" : $3 == "#FFFFFF" ? "O" : "." } END { print "" }'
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
  c0=$(cpu_ticks "$running_pid")
  t0=$(now_ns)
  click_at 88 376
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
    click_at "$(square_x "$move")" "$(square_y "$move")"
  done
  local wall=$(($(now_ns) - t0))
  local ticks=$(($(cpu_ticks "$running_pid") - c0))
  echo "$(share "$ticks" "$wall") $((wall / 1000000))" >>"$work/game"
  echo "  game: $(share "$ticks" "$wall")% of a core over $((wall / 1000000)) ms" >&2
  click_at 472 376  # the end button
  for _ in $(seq 40); do
    kill -0 "$running_pid" 2>/dev/null || break
    sleep 0.05
  done
  stop
}

# --- runs ------------------------------------------------------------------------------------
# One launch of each first, unmeasured, so that font caches and the like are warm for both.
launch "$program"; stop
launch "$minimal"; stop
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
