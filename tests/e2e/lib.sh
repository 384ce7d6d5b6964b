# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end runs: a private X server, the real program in it, clicks by xdotool
# and pixels from screenshots. Coordinates are the window's device-independent pixels; with
# QT_SCALE_FACTOR set they are scaled to the screen's.
set -euo pipefail

work=$(mktemp -d)
xvfb_pid=
weston_pid=
runner_pid=
game_pid=
scale=${QT_SCALE_FACTOR:-1}
export XDG_RUNTIME_DIR=$work

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The program's bus ends when the program does: the program is ended, never its runner.
end_program() {
  [ -n "$game_pid" ] || return 0
  kill "$game_pid" 2>/dev/null || true
  # A program held stopped by freeze takes the signal once it runs again.
  kill -CONT "$game_pid" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$runner_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -KILL "$game_pid" 2>/dev/null || true
  game_pid=
}

cleanup() {
  end_program
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# in_private_session SCRIPT ARGS...: runs SCRIPT again with ARGS inside a private session bus
# of its own, with KARU_PRIVATE_SESSION set, and leaves its exit status in `status`.
in_private_session() {
  set +e
  KARU_PRIVATE_SESSION=1 dbus-run-session -- bash "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
  status=$?
  set -e
}

# show_logs LINES NAME...: the last LINES lines of each named log of the work folder that holds
# anything, on stderr.
show_logs() {
  local lines=$1 log
  shift
  for log in "$@"; do
    if [ -s "$work/$log" ]; then
      echo "--- $log (last lines):" >&2
      tail -n "$lines" "$work/$log" >&2
    fi
  done
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The most a state is waited for before the test fails: long enough for a machine busy with
# other work; a state that comes sooner ends the wait at once.
state_ms=60000

# prompt_ms MS: a bound of MS on an idle machine, scaled by how slow this machine is now: at
# least MS, and three times the milliseconds the program last took to map its window.
prompt_ms() {
  local scaled=$((3 * ${mapped_ms:-0}))
  echo $((scaled > $1 ? scaled : $1))
}

# Xvfb picks a free display itself and writes its number once it accepts clients.
start_x() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Starts the program with a private session bus that ends with it, in the work folder, where
# a crash would leave its core file.
#   start_program PROGRAM [ARGUMENTS...]; its pid lands in $game_pid, its exit status in
#   $work/status, what it prints in $work/game.log.
start_program() {
  rm -f "$work/status" "$work/pid" "$work/runner" "$work/game.log"
  trace_from=0
  # It runs in the work folder: a program named relative to here is named absolutely.
  local args=() arg
  for arg in "$@"; do
    [[ $arg == */* && $arg != /* && -e $arg ]] && arg=$(realpath "$arg")
    args+=("$arg")
  done
  set -- "${args[@]}"
  (
    cd "$work"
    ulimit -c unlimited 2>/dev/null || true
    # The bus keeps its own messages in bus.log; game.log holds only what the program says.
    dbus-run-session -- sh -c 'echo $$ >"$0"; log=$1; shift; exec "$@" 2>"$log"' \
      "$work/pid" "$work/game.log" "$@" 2>"$work/bus.log" &
    echo $! >"$work/runner"
    set +e
    wait $!
    echo $? >"$work/status"
  ) &
  for _ in $(seq 2000); do
    [ -s "$work/pid" ] && [ -s "$work/runner" ] && break
    sleep 0.005
  done
  [ -s "$work/pid" ] || fail "the program did not start: $(cat "$work/game.log")"
  game_pid=$(cat "$work/pid")
  runner_pid=$(cat "$work/runner")
}

# Starts the program and waits for its window; the milliseconds from the start until its window
# was mapped land in $mapped_ms.
#   launch PROGRAM [ARGUMENTS...]
launch() {
  local started deadline
  started=$(now_ms)
  start_program "$@"
  # Asked often, so that the time until the window is mapped is measured to a few milliseconds.
  deadline=$((started + 60000))
  until window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1) &&
    [ -n "$window" ]; do
    if [ "$(now_ms)" -gt "$deadline" ] || [ -s "$work/status" ]; then
      fail "no window appeared; program output: $(cat "$work/game.log")"
    fi
    sleep 0.005
  done
  mapped_ms=$(($(now_ms) - started))
  # The window is mapped; give it the moment to paint its first frame.
  wait_for "the first frame" "$state_ms" first_frame_painted
}

first_frame_painted() {
  shot
  [ "$(pixel 4 4)" = FF8000 ]
}

# Waits up to the given milliseconds for the program to end; sets $status.
wait_exit() {
  local deadline=$(($(now_ms) + $1))
  while [ ! -s "$work/status" ]; do
    [ "$(now_ms)" -le "$deadline" ] || return 1
    sleep 0.01
  done
  status=$(cat "$work/status")
  game_pid=
  runner_pid=
}

# Fails when the program left a core file behind.
no_core() {
  local cores
  cores=$(find "$work" -maxdepth 1 -name 'core*' -printf '%f ')
  [ -z "$cores" ] || fail "the program left a core file: $cores"
}

# wait_for WHAT MS COMMAND...: retries the command until it succeeds or the time is up.
wait_for() {
  local what=$1 deadline=$(($(now_ms) + $2))
  shift 2
  until "$@"; do
    [ "$(now_ms)" -le "$deadline" ] || fail "timed out waiting for $what"
    sleep 0.02
  done
}

shot() { import -window "$window" "$work/shot.png"; }

# Hex RRGGBB of the last screenshot at each x y pair given.
pixel() {
  local format=
  while [ $# -ge 2 ]; do
    format+="%[hex:p{$(($1 * scale)),$(($2 * scale))}] "
    shift 2
  done
  convert "$work/shot.png" -format "${format% }" info:
}

click() {
  xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)) click 1
}

square_centre() { echo $((16 + 40 * ($1 % 10 - 1) + 21)) $((16 + 40 * ($1 / 10 - 1) + 21)); }
click_square() { click $(square_centre "$1"); }

# The stones of the last screenshot, rows 1 to 8 one after the other: X black, O white, . empty.
board() {
  local args=() n
  for row in 1 2 3 4 5 6 7 8; do
    for column in 1 2 3 4 5 6 7 8; do
      n=$((row * 10 + column))
      args+=($(square_centre $n))
    done
  done
  echo "$(pixel "${args[@]}")" | tr ' ' '\n' | while read -r colour; do
    case $colour in
      000000) printf X ;;
      FFFFFF) printf O ;;
      *) printf . ;;
    esac
  done
}

# A position in rows, as board prints it: rows "...XO..." "...OX..." (missing rows are empty).
rows() {
  local all
  all=$(printf %s "$@")
  while [ ${#all} -lt 64 ]; do all+=.; done
  printf %s "$all"
}

board_is() {
  shot
  [ "$(board)" = "$1" ]
}

stones() {
  local b
  b=$(board)
  b=${b//./}
  echo ${#b}
}

# The message line of the last screenshot, cut out as a picture.
message_to() {
  convert "$work/shot.png" -crop $((193 * scale))x$((49 * scale))+$((352 * scale))+$((288 * scale)) \
    +repage "$1"
}

same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

# Places of the controls, at their centres.
opt_com=(408 48)
opt_2p=(492 48)
cmd_start=(88 376)
cmd_retry=(280 376)
cmd_end=(472 376)

# Holds the program stopped (freeze) while input is sent, then lets it run again (thaw). Each
# xdotool run and karu_send_close end with a round trip to the X server, so the input they send
# is in the program's queue before it runs again, and reaches it in its order however busy the
# machine is: a request sent behind the click that begins a pause lands in that pause.
freeze() { kill -STOP "$game_pid"; }
thaw() { kill -CONT "$game_pid"; }

# The program's own account of what it did and when, with KARU_TRACE set: one line "MS WHAT" for
# each input it took ("input KIND A B made MS pause DEPTH chain-end MS"), each square click the
# rules dropped ("drop square N by pause|chain-end chain-end MS"), each pause begun and
# ended ("pause events|blocking LENGTH begin", "pause ... end"), the item squares drawn
# ("items A B C"), "unload" and "exit"; MS on its own millisecond clock.
trace() { sed -n 's/^karunedora trace //p' "$work/game.log"; }

# trace_mark: the trace lines so far are passed over by trace_line and wait_trace from now on.
trace_from=0
trace_mark() { trace_from=$(trace | wc -l); }

# The first line of the trace after the mark that matches the extended regular expression.
trace_line() {
  awk -v re="$1" -v from="$trace_from" \
    'sub(/^karunedora trace /, "") && ++n > from && $0 ~ re { print; exit }' "$work/game.log"
}

# wait_trace WHAT MS PATTERN: waits up to MS for a trace line that matches PATTERN; prints it.
wait_trace() {
  local what=$1 deadline=$(($(now_ms) + $2)) pattern=$3 line
  until line=$(trace_line "$pattern") && [ -n "$line" ]; do
    [ "$(now_ms)" -le "$deadline" ] ||
      fail "timed out waiting for $what; the program's trace ends: $(trace | tail -n 5)"
    sleep 0.02
  done
  echo "$line"
}

# A field of a trace line: its time (field 1) or the word after a name ("pause", "made", ...).
trace_field() {
  local line=$1 name=$2
  if [ "$name" = ms ]; then
    echo "${line%% *}"
  else
    echo "$line" | awk -v name="$name" '{ for (i = 1; i < NF; ++i) if ($i == name) { print $(i + 1); exit } }'
  fi
}

# ended_after KIND WHAT MS: the program took a request of KIND ("close" for the close box or a
# destroyed window, "end" for the end button), sent WHAT, and ended within MS of taking it, on
# its own clock, with status 0 and no core file.
ended_after() { ended_ "$1" "$2" "$3" anywhere; }

# ended_in_pause KIND WHAT MS: the same, for a request sent, while the program was held, right
# behind the input that begins the pause WHAT: the program must have taken it inside that pause.
# A request that reached it only after the pause leaves the test unable to tell, and fails it.
ended_in_pause() { ended_ "$1" "during $2" "$3" inside; }

ended_() {
  local kind=$1 what=$2 within=$3 where=$4 thawed line ended took
  thawed=$(now_ms)
  line=$(wait_trace "the $kind request" "$state_ms" "input $kind ")
  [ "$where" = anywhere ] || [ "$(trace_field "$line" pause)" -ge 1 ] ||
    fail "the $kind request sent $what reached the program only after the pause, so nothing" \
      "tells whether a request in that pause ends it: $line"
  wait_exit "$state_ms" || fail "still running long after the $kind request sent $what"
  [ "$status" = 0 ] || fail "exit status $status after the $kind request: $(cat "$work/game.log")"
  ended=$(wait_trace "the end" 1000 '^[0-9]+ exit$')
  took=$(($(trace_field "$ended" ms) - $(trace_field "$line" ms)))
  [ "$took" -le "$within" ] ||
    fail "the program ended $took ms after it took the $kind request sent $what, on its own clock"
  no_core
  echo "the $kind request sent $what ended the program $took ms after it took it (on its own" \
    "clock; $(($(now_ms) - thawed)) ms as seen from here), with status 0"
}

# is_sanitizer_build PROGRAM: true for a sanitizer build. ldd's list is read whole before it is
# searched: grep -q ends at its match, and under pipefail ldd's death of SIGPIPE would fail.
is_sanitizer_build() {
  local libraries
  libraries=$(ldd "$1" 2>/dev/null || true)
  grep -q 'libasan' <<<"$libraries"
}

# The program's peak memory so far, in kB, kept in $work/peak while it runs; the watcher's pid
# lands in $watcher_pid.
watch_memory() {
  local pid=$game_pid
  (
    while [ -r "/proc/$pid/status" ]; do
      peak=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB$/\1/p' "/proc/$pid/status" 2>/dev/null) || break
      [ -n "$peak" ] && echo "$peak" >"$work/peak.new" && mv "$work/peak.new" "$work/peak"
      sleep 0.01
    done
  ) &
  watcher_pid=$!
}

# The runner notes the exit status; the time of the exit, in milliseconds, is noted with it.
exited_at() { stat -c %.3Y "$work/status" | tr -d . | sed 's/^0*//'; }

# ended_after_flood PROGRAM WHAT END SEND_CLOSE: once a flood is over (WHAT, as its tool tells
# it), asks the program to end by END (the close box, sent by SEND_CLOSE; ゲーム終了; or its
# window destroyed from outside), and fails unless it ends with status 0 within a second of the
# request, with its peak memory (watch_memory) under 100 MB. A sanitizer build is slower and
# holds freed memory back: it is given ten seconds, its memory unchecked.
ended_after_flood() {
  local program=$1 what=$2 end=$3 send_close=$4 limit_ms=1000 limit_kb=$((100 * 1024))
  local asked took peak
  if is_sanitizer_build "$program"; then
    limit_ms=10000
    limit_kb=
  fi
  [ ! -s "$work/status" ] || fail "the program ended during the flood: $(tail -n 5 "$work/game.log")"
  asked=$(now_ms)
  case $end in
    "the close box") "$send_close" "$window" ;;
    ゲーム終了) click "${cmd_end[@]}" ;;
    *) xdotool windowclose "$window" ;;
  esac
  wait_exit 60000 || fail "still running 60 s after $end"
  took=$(($(exited_at) - asked))
  wait "$watcher_pid" 2>/dev/null || true
  peak=$(cat "$work/peak")
  [ "$status" = 0 ] || fail "exit status $status after $end: $(tail -n 5 "$work/game.log")"
  no_core
  [ "$took" -le "$limit_ms" ] || fail "$what; the program ended $took ms after $end"
  if [ -n "$limit_kb" ]; then
    [ "$peak" -le "$limit_kb" ] || fail "$what; the program's peak memory was $peak kB"
  fi
  echo "$what; $end ended the program in $took ms with status 0, peak memory $((peak / 1024)) MB"
}
