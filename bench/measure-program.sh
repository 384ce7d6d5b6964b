#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program figures of カルネドラ, measured under a virtual X server side by side with the
# floor: a bare Qt 6 Widgets window with one Japanese label, which this script builds as a
# Release program. Each launch runs in a private session bus of its own, and is measured:
#   - time from the program's start (its exec) until its window is mapped, as a watcher on the
#     X server sees the map happen, so that what follows the map is not counted to the start,
#   - start-up CPU: user plus system time of all its threads until the window is mapped, and
#     until it has settled 1 s later (the first frame and whatever start-up left for later),
#   - page faults until the window is mapped,
#   - shared libraries mapped, and peak memory (VmHWM), after start-up and an idle spell,
#   - CPU time while idle for 5 s, as a share of one core,
# and, for the game only, the CPU across a whole game against the computer with the real pauses.
#
# The launches interleave, after one unmeasured warm-up launch of each program: every run
# starts each program once, in an order that turns from run to run, so that the load of a busy
# machine falls on all of them alike. Each figure is printed as the median of the runs; a ratio
# is the median of each run's own ratio against the floor.
#
# With the accessibility bus (the default measures both ways), the program's session bus starts
# the desktop's accessibility bus and its registry before the program is started, and the
# program is told to bridge to it (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), as under a screen reader.
#
# The game is played as a person would: the script clicks the start button, reads the board
# from the window's pixels, lets `karunedora-lab choose 1` pick one of white's legal squares and
# clicks it, until neither side can move. The computer plays black at the window's default level.
#
# usage: bench/measure-program.sh [PROGRAM] [--runs N] [--games N] [--lab PATH]
#                                 [--baseline PROGRAM] [--bus plain|a11y|both]
#   PROGRAM     the game (default: build/default/bin/karunedora; a Release build gives the
#               figures that count: cmake --preset play)
#   --runs      launches of each program in each way (default 9)
#   --games     whole games for the CPU across a game (default 1; 0 skips them)
#   --lab       the engine tool that picks the person's moves (default: beside PROGRAM)
#   --baseline  another build of the game, measured in the same runs (e.g. the one before a change)
#   --bus       without the accessibility bus, with it, or both (default both)
#   --raw DIR   keeps each launch's figures there, one file for each program and way
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$root/build/default/bin/karunedora
baseline=
runs=9
games=1
lab=
buses=both
raw=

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
for tool in Xvfb xdotool import convert cmake dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || die "$tool is missing: run scripts/setup.sh"
done

# The end-to-end tests' own display start, launch, clicks and board reading; it cleans up at exit.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
source "$root/tests/e2e/lib.sh"

# --- the floor -------------------------------------------------------------------------------
mkdir -p "$work/floor"
cat >"$work/floor/main.cpp" <<'EOF'
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("floor");
  window.setFixedSize(559, 414);
  // The game's orange, by which a launch knows the first frame is painted.
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(255, 128, 0));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  QLabel label(QString::fromUtf8("カルネドラ"), &window);
  label.move(16, 16);
  window.show();
  return app.exec();
}
EOF
# Sees a program's window mapped the moment the X server maps it, and notes then the time, the
# CPU time of all the program's threads and its page faults, so that what the program does
# after its window is mapped is not counted to it. It watches the root window for maps of
# top-level windows and takes the first whose _NET_WM_PID is the process named in PID_FILE.
#   map-watch PID_FILE OUT_FILE: prints "ready" once it watches; writes "time_ns cpu_ns faults".
cat >"$work/floor/map-watch.cpp" <<'EOF'
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <string>

namespace {

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

long long CpuNs(long pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  long long total = 0;
  if (DIR* dir = opendir(tasks.c_str())) {
    while (dirent* task = readdir(dir)) {
      if (task->d_name[0] == '.') continue;
      std::ifstream stat(tasks + "/" + task->d_name + "/schedstat");
      long long ns = 0;
      if (stat >> ns) total += ns;
    }
    closedir(dir);
  }
  return total;
}

long long Faults(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t end = line.rfind(')');
  if (end == std::string::npos) return 0;
  // Fields after the name: state (3), ... minflt (10), cminflt (11), majflt (12).
  long long field[10] = {};
  char state = 0;
  std::sscanf(line.c_str() + end + 2, "%c %lld %lld %lld %lld %lld %lld %lld %lld %lld", &state,
              &field[0], &field[1], &field[2], &field[3], &field[4], &field[5], &field[6],
              &field[7], &field[8]);
  return field[6] + field[8];
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : XCB_ATOM_NONE;
  std::free(reply);
  return atom;
}

long WindowPid(xcb_connection_t* c, xcb_window_t window, xcb_atom_t pidAtom) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  long pid = -1;
  if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
    pid = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
  }
  std::free(reply);
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 2;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
  const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");
  std::printf("ready\n");
  std::fflush(stdout);
  long pid = -1;
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
    const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
    const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
    std::free(event);
    if (!mapped) continue;
    const long long at = NowNs();
    if (pid < 0) std::ifstream(argv[1]) >> pid;
    if (pid <= 0 || WindowPid(c, window, pidAtom) != pid) continue;
    const long long cpu = CpuNs(pid);
    const long long faults = Faults(pid);
    std::ofstream(argv[2]) << at << ' ' << cpu << ' ' << faults << '\n';
    return 0;
  }
  return 1;
}
EOF
cat >"$work/floor/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.16)
project(floor LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(floor main.cpp)
target_link_libraries(floor PRIVATE Qt6::Widgets)
find_package(X11 REQUIRED)
add_executable(map-watch map-watch.cpp)
target_link_libraries(map-watch PRIVATE X11::xcb)
EOF
echo "building the floor program..." >&2
cmake -S "$work/floor" -B "$work/floor/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/floor/build" >/dev/null
floor=$work/floor/build/floor
map_watch=$work/floor/build/map-watch

# Runs inside the launch's session bus, as the process that becomes the program: it starts the
# accessibility bus when asked, notes its own CPU time, page faults and the time, then becomes
# the program, so that what the program costs is counted from its exec on.
cat >"$work/become" <<'EOF'
#!/bin/sh
set -eu
if [ "$1" = a11y ]; then
  address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress)
  address=$(echo $address)
  dbus-send --bus="$address" --print-reply --dest=org.a11y.atspi.Registry \
    /org/a11y/atspi/accessible/root org.freedesktop.DBus.Peer.Ping >/dev/null
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
shift
read -r ns _ </proc/$$/schedstat
read -r stat </proc/$$/stat
echo "$(date +%s%N) $ns $(echo "$stat" | awk '{ print $10 + $12 }')" >"$XDG_RUNTIME_DIR/became"
exec "$@"
EOF
chmod +x "$work/become"

# --- the X server ----------------------------------------------------------------------------
start_x

now_ns() { date +%s%N; }

# CPU time of all the process's threads, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { print t + 0 }'; }
# Minor plus major page faults of the process.
faults() { awk '{ sub(/^.*\) /, ""); print $8 + $10 }' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
libraries() { awk '$6 ~ /\.so/ { print $6 }' "/proc/$1/maps" | sort -u | wc -l; }

# Percent of one core: nanoseconds of CPU over nanoseconds of wall time.
share() { awk -v c="$1" -v w="$2" 'BEGIN { printf "%.2f", 100 * c / w }'; }
# Nanoseconds as milliseconds to a tenth: start-up takes a few tens of them, so whole ones would
# move a launch's ratio by several hundredths.
ms() { awk -v n="$1" 'BEGIN { printf "%.1f", n / 1000000 }'; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One launch: start-up until mapped, 1 s to settle, 5 s idle. Appends to the file given
# "mapped_ms cpu_mapped_ms cpu_settled_ms faults peak_kb libraries idle_percent".
#   measure_launch plain|a11y PROGRAM FILE
measure_launch() {
  rm -f "$work/became" "$work/pid" "$work/mapped"
  # The watcher takes the program's pid from the file start_program writes it to.
  coproc watch { exec "$map_watch" "$work/pid" "$work/mapped"; }
  local ready watch_pid=$watch_PID
  read -r ready <&"${watch[0]}" || fail "the map watcher did not start"
  start_program "$work/become" "$1" "$2"
  local deadline=$(($(now_ns) + 60000000000)) mapped_at cpu_mapped faults_mapped
  until [ -s "$work/mapped" ]; do
    if [ "$(now_ns)" -gt "$deadline" ] || [ -s "$work/status" ]; then
      kill "$watch_pid" 2>/dev/null || true
      fail "no window appeared; program output: $(cat "$work/game.log")"
    fi
    sleep 0.002
  done
  wait "$watch_pid" 2>/dev/null || true
  read -r mapped_at cpu_mapped faults_mapped <"$work/mapped"
  window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1)
  local became_at became_cpu became_faults
  read -r became_at became_cpu became_faults <"$work/became"
  wait_for "the first frame" 10000 first_frame_painted
  sleep 1
  local cpu_settled
  cpu_settled=$(cpu_ns "$game_pid")
  local c0 t0 idle
  c0=$(cpu_ns "$game_pid")
  t0=$(now_ns)
  sleep 5
  idle=$(share $(($(cpu_ns "$game_pid") - c0)) $(($(now_ns) - t0)))
  echo "$(ms $((mapped_at - became_at))) $(ms $((cpu_mapped - became_cpu)))" \
    "$(ms $((cpu_settled - became_cpu))) $((faults_mapped - became_faults))" \
    "$(peak_kb "$game_pid") $(libraries "$game_pid") $idle" >>"$3"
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

# Appends the CPU share across one game; the person plays white.
measure_game() {
  launch "$program"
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
  echo "$(share "$cpu" "$wall") $((wall / 1000000))" >>"$work/game"
  echo "  game: $(share "$cpu" "$wall")% of a core over $((wall / 1000000)) ms" >&2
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

: >"$work/game"
for game in $(seq "$games"); do
  echo "game $game of $games..." >&2
  measure_game
done

column_median() { awk -v c="$1" '{ print $c }' "$2" | median; }
# The median of each run's own ratio of a column: the file given against the floor's.
ratio_median() {
  paste -d' ' <(awk -v c="$1" '{ print $c }' "$2") <(awk -v c="$1" '{ print $c }' "$3") |
    awk '{ print ($2 > 0 ? $1 / $2 : 0) }' | median | awk '{ printf "%.2f", $1 }'
}

rows=("window mapped (ms)" "start-up CPU to mapped (ms)" "CPU to settled, +1 s (ms)"
  "page faults to mapped" "peak memory (MiB)" "libraries mapped" "idle CPU, 5 s (% of a core)")
for mode in "${modes[@]}"; do
  echo
  if [[ $mode == a11y ]]; then
    echo "with the accessibility bus: medians of $runs runs (karunedora: $program)"
  else
    echo "without the accessibility bus: medians of $runs runs (karunedora: $program)"
  fi
  header=$(printf '%-30s' "")
  for name in "${names[@]}"; do header+=$(printf ' %11s' "$name"); done
  for name in "${names[@]::count-1}"; do header+=$(printf ' %11s' "$name/floor"); done
  echo "$header"
  for column in 1 2 3 4 5 6 7; do
    line=$(printf '%-30s' "${rows[$((column - 1))]}")
    for name in "${names[@]}"; do
      value=$(column_median "$column" "$work/$mode.$name")
      ((column == 5)) && value=$(awk -v k="$value" 'BEGIN { printf "%.1f", k / 1024 }')
      line+=$(printf ' %11s' "$value")
    done
    if ((column < 7)); then
      for name in "${names[@]::count-1}"; do
        line+=$(printf ' %11s' "$(ratio_median "$column" "$work/$mode.$name" "$work/$mode.floor")")
      done
    fi
    echo "$line"
  done
done
if ((games > 0)); then
  echo
  printf '%-30s %11s   (median of %d, %s ms each)\n' "game CPU (% of a core)" \
    "$(column_median 1 "$work/game")" "$games" "$(column_median 2 "$work/game")"
fi
