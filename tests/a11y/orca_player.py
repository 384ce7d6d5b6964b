# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Games played by ear, with Debian's screen reader Orca running beside the real program.

What Orca says is read back from its debug log (lines "SPEECH OUTPUT: '...'"), what the program
writes from the accessibility bus, and what happens from both:

- Tab through the settings: Orca speaks each list with its caption (中：, 外１：, 外２：) and the
  computer's level list with its name.
- A two-person game with リバース on every item square, every stone placed by the AT-SPI mouse
  event at the square's extents, the way Orca's flat review clicks: every message the game writes
  (the turns, the refused square twice in a row, the item effect, the passes, the result) is
  spoken, in order, within a second of reaching Orca.
- A game against the computer, which opens: each square is clicked the moment the computer's
  answer is told, and is played; every message is spoken as above; during every pause (the
  computer's opening, its answers, both halves of an item effect) the window answers a client's
  calls, and the longest reply is measured.
- Locked during a game: Press and ShowMenu on an item list open nothing, Toggle on an option
  changes neither the window nor the game that follows.

    orca_player.py KARUNEDORA

Run by Debian's own Python 3 inside a private session bus, with the display in DISPLAY and the
run's own HOME, from orca.sh.
"""

import datetime
import glob
import os
import re
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import Atspi

from game_rules import (BLACK, DRAW, PASSED, PERFECT, PROMPT, REFUSED, REVERSE_ATTACK, SQUARES,
                        SQUARE_NAME, TURN, WHITE, WINS, application_of, counts, flips, legal,
                        opening, poll, pump)

PROGRAM = sys.argv[1]
WORK = os.environ["XDG_RUNTIME_DIR"]
ORCA_LOG = os.path.join(WORK, "orca.log")

# The D-Bus time-out AT-SPI clients use unless they set their own, Orca among them: a call not
# answered within it fails. Every call of this client must be answered within it, pauses or not.
USUAL_TIMEOUT_MS = 800
# The longest a pause may go without answering a client that calls without stopping. The
# computer's pauses block for 650 ms and an item effect's halves for 950 ms. A longer silence
# passes only where the machine is shown to have caused it (judge_silence).
LONGEST_SILENCE_S = 0.5
# How long Orca may take from receiving a message to speaking it.
SPOKEN_WITHIN_S = 1.0
# A slower message passes only where the machine is shown to have held it back: Orca and the
# processes that carry its calls to the program and the answers back waited for a processor
# long enough that, without the wait, the message was spoken within the second; Orca's own
# processor time in it stayed within the second; and the processors were contended (the share
# of the time some task waited for one, from /proc/pressure/cpu) for at least this share of it.
CONTENDED_SHARE = 0.5
# How often the processor times are read, in seconds.
SAMPLE_S = 0.02
# Bounds for what waits on the program or on Orca: generous, so that a busy machine costs time,
# never a verdict.
START_S = 90.0
SETTLE_S = 20.0
SPEECH_S = 20.0
# Games started in search of an item effect: item squares are drawn anew each game, and a game
# can end before a stone lands on one.
GAMES = 4

STONE = {"なし": 0, "黒": BLACK, "白": WHITE}

RESULTS = set(WINS.values()) | set(PERFECT.values()) | {DRAW}
ITEM_MESSAGES = {"コーナーアタック！", "スクウェアアタック！", "マルチアタック！", "クロスアタック！",
                 "リバースアタック！"}

# What Orca must say as the Tab key reaches each control of the settings, in the window's order.
TAB_SPEECH = [
    ("ＣＯＭのレベル", ["ＣＯＭのレベル combo box", "レベル３"]),
    ("ＣＯＭ先攻", ["ＣＯＭ先攻", "selected radio button"]),
    ("中：", ["中： combo box", "コーナー"]),
    ("外１：", ["外１： combo box", "スクウェア"]),
    ("外２：", ["外２： combo box", "マルチ"]),
    ("ゲーム開始(S)", ["ゲーム開始(S) push button"]),
]


# The processor samples of the run, once Orca runs, and the slowest message spoken:
# (reached Orca, lag, text).
LOAD = None
SLOWEST = None


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_until(what, condition, seconds=SETTLE_S):
    return poll(condition, seconds) or fail(f"timed out waiting for {what}")


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)


# --- What Orca said, from its debug log. ---

LOG_LINE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - (.*)$")
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*?)'(?:\{|\[| |$)")
# The first line Orca writes of an event it receives; queueing and dequeueing follow.
NOTIFIED = re.compile(r"^EVENT MANAGER: object:state-changed:showing for \[notification \| (.*)\] in ")
# Focus moves the program told Orca of.
FOCUSED = re.compile(r"^EVENT MANAGER: (?:focus:|object:state-changed:focused) for \[(.*?)\] in ")


class OrcaLog:
    """Orca's debug log, read as it grows: what it heard of the program and what it said, each
    at the time of day Orca wrote it, in seconds."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.spoken = []
        self.notified = []
        self.focused = []
        # Events Orca put into its queue and took out of it: equal once it has caught up.
        self.queued = 0
        self.dequeued = 0
        self.grown_at = time.monotonic()

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self.offset)
                data = f.read()
                self.offset = f.tell()
        except FileNotFoundError:
            return
        if data:
            self.grown_at = time.monotonic()
        lines = (self.partial + data).split("\n")
        self.partial = lines.pop()
        for line in lines:
            match = LOG_LINE.match(line)
            if not match:
                continue
            at = int(match.group(1)) * 3600 + int(match.group(2)) * 60 + float(match.group(3))
            text = match.group(4)
            if text.startswith("EVENT MANAGER: Queueing "):
                self.queued += 1
            elif text.startswith("EVENT MANAGER: Dequeued "):
                self.dequeued += 1
            spoken = SPOKEN.match(text)
            if spoken:
                self.spoken.append((at, spoken.group(1).rstrip(".").strip()))
                continue
            notified = NOTIFIED.match(text)
            if notified:
                self.notified.append((at, notified.group(1)))
                continue
            focused = FOCUSED.match(text)
            if focused:
                self.focused.append((at, focused.group(1)))

    def spoken_since(self, index):
        self.read()
        return [text for _, text in self.spoken[index:]]


def caught_up(log):
    """Waits until Orca has taken every event it queued and has written nothing for a moment:
    what the test did before is presented, as a player hears it before going on."""

    def idle():
        log.read()
        return log.queued == log.dequeued and time.monotonic() - log.grown_at > 0.3

    wait_until("Orca to present what it was told", idle, SPEECH_S)


# --- What held Orca back: processor times sampled beside its log. ---


def time_of_day():
    """Now in seconds since midnight, on the clock Orca's log is written by."""
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


TICK_S = 1.0 / os.sysconf("SC_CLK_TCK")


def cpu_s(pid):
    """The processor time of all threads of a process, in seconds, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except OSError:
        return None
    # utime and stime, the 14th and 15th fields, count the threads ended so far too.
    return (int(fields[11]) + int(fields[12])) * TICK_S


def run_delays_s(pid):
    """How long each thread of the process has waited runnable for a processor, in seconds
    (the second field of its schedstat), by thread id."""
    delays = {}
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                delays[path.split("/")[4]] = int(f.read().split()[1]) / 1e9
        except (OSError, IndexError, ValueError):
            continue
    return delays


def session_processes():
    """The processes of this run's own session bus, which carry Orca's calls and the
    program's answers: everything started below the bus's runner, this client excepted."""
    children = {}
    for path in glob.glob("/proc/[0-9]*/stat"):
        try:
            with open(path) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(path.split("/")[2]))
    found, todo = [], [os.getppid()]
    while todo:
        pid = todo.pop()
        for child in children.get(pid, []):
            if child != os.getpid():
                found.append(child)
            todo.append(child)
    return found


def pressure_s():
    """The total time at least one runnable task waited for a processor, in seconds."""
    try:
        with open("/proc/pressure/cpu") as f:
            for line in f:
                if line.startswith("some "):
                    return int(line.split("total=")[1]) / 1e6
    except OSError:
        pass
    return None


class Load(threading.Thread):
    """Samples, every SAMPLE_S, at Orca's time of day: Orca's and the program's processor
    time, how long Orca's event thread has waited for a processor, how long the threads of the
    session's processes waited for one since the last sample (counted once: the longest of
    them), and the processors' pressure."""

    def __init__(self, orca_pid):
        super().__init__(daemon=True)
        self.orca_pid = orca_pid
        self.game_pid = None
        self.samples = []
        self.lock = threading.Lock()
        self.stopped = threading.Event()

    def run(self):
        processes, looked_at, last, ours_last = [], 0.0, {}, {}
        chain = with_ours = 0.0
        while not self.stopped.wait(SAMPLE_S):
            if time.monotonic() - looked_at > 1.0:
                processes, looked_at = session_processes(), time.monotonic()
            delays = {}
            for pid in processes:
                for tid, delay in run_delays_s(pid).items():
                    delays[tid] = delay
            # This client's threads and the program's, which carry the calls this client makes.
            ours = run_delays_s(os.getpid())
            if self.game_pid:
                ours.update(run_delays_s(self.game_pid))
            # The longest wait of one thread since the last sample: the calls waited at least
            # that long, never twice for the same moment.
            chain += max([delays[t] - last[t] for t in delays if t in last] + [0.0])
            with_ours += max([ours[t] - ours_last[t] for t in ours if t in ours_last] + [0.0])
            last, ours_last = delays, ours
            orca = delays.get(str(self.orca_pid))
            sample = (time_of_day(), cpu_s(self.orca_pid), orca,
                      cpu_s(self.game_pid) if self.game_pid else None, pressure_s(), chain,
                      time.monotonic(), with_ours)
            with self.lock:
                self.samples.append(sample)

    def between(self, start, end, clock=0):
        """What changed from the first sample at or after start to the last at or before end,
        on Orca's time of day (clock 0) or this client's monotonic clock (clock 6): (seconds
        covered, Orca's processor time, its event thread's wait for a processor, the program's
        processor time, the pressure, the session's wait for a processor, this client's and the
        program's), or None where the samples do not tell."""
        with self.lock:
            inside = [s for s in self.samples if start <= s[clock] <= end]
        if len(inside) < 2:
            return None
        first, last = inside[0], inside[-1]
        if any(v is None for v in first[1:3] + first[4:] + last[1:3] + last[4:]):
            return None
        game = (last[3] - first[3]) if first[3] is not None and last[3] is not None else None
        return (last[clock] - first[clock], last[1] - first[1], last[2] - first[2], game,
                last[4] - first[4], last[5] - first[5], last[7] - first[7])


def load_during(load, heard_at, lag, text):
    """What the samples tell of the time a message took: (Orca's processor time, the session's
    wait for a processor, the contended share, a description), or None."""
    seen = load.between(heard_at, heard_at + lag) if load is not None else None
    if seen is None:
        return None
    covered, orca, orca_waited, game, pressure, waited, _ = seen
    share = pressure / covered if covered > 0 else 0.0
    facts = (f"{text!r} took {lag:.3f} s; in {covered:.3f} s sampled Orca ran {orca:.3f} s, the "
             f"program {'?' if game is None else f'{game:.3f}'} s; Orca's event thread waited "
             f"{orca_waited:.3f} s for a processor, the session's processes at least "
             f"{waited:.3f} s; the processors were contended {share:.0%} of the time")
    return orca, waited, share, facts


def judge_lag(load, heard_at, lag, text):
    """A lag within the second passes. A longer one passes only where the samples show the
    machine's load as its cause; otherwise the reason it fails is returned."""
    if lag <= SPOKEN_WITHIN_S:
        return None
    seen = load_during(load, heard_at, lag, text)
    if seen is None:
        return f"{text!r} took {lag:.3f} s and no samples of the processors cover it"
    orca, waited, share, facts = seen
    # Only the wait inside the sampled stretch is taken off: what lies outside it counts as
    # Orca's or the program's.
    if orca > SPOKEN_WITHIN_S:
        return f"{facts}: Orca's own work took over a second"
    if lag - waited > SPOKEN_WITHIN_S:
        return f"{facts}: without the wait for a processor it still took over a second"
    if share < CONTENDED_SHARE:
        return f"{facts}: the processors were not contended enough to account for it"
    print(f"accepted as the machine's doing: {facts}")
    return None


def judge_silence(load, start, silence, what):
    """A silence within LONGEST_SILENCE_S passes. A longer one passes only where this client
    and the program, which its calls wait on, waited for a processor long enough to account for
    the excess, while the processors were contended; otherwise the reason it fails is
    returned."""
    if silence <= LONGEST_SILENCE_S:
        return None
    seen = load.between(start, start + silence, clock=6) if load is not None else None
    if seen is None:
        return f"{silence:.3f} s without an answer, and no samples of the processors cover it"
    covered, _, _, game, pressure, _, waited = seen
    share = pressure / covered if covered > 0 else 0.0
    facts = (f"{silence:.3f} s without an answer during {what}; in {covered:.3f} s sampled the "
             f"program ran {'?' if game is None else f'{game:.3f}'} s, this client and the "
             f"program waited at least {waited:.3f} s for a processor; the "
             f"processors were contended {share:.0%} of the time")
    if silence - waited > LONGEST_SILENCE_S:
        return f"{facts}: without the wait for a processor it was still too long"
    if share < CONTENDED_SHARE:
        return f"{facts}: the processors were not contended enough to account for it"
    print(f"accepted as the machine's doing: {facts}")
    return None


def orca_running(log):
    log.read()
    return any(text == "Screen reader on" for _, text in log.spoken)


def said(log, since, expected, what):
    """Waits until Orca has said the expected utterances, in this order, after utterance
    `since`; returns the index after the last."""

    def found():
        spoken = log.spoken_since(since)
        at = 0
        for utterance in expected:
            try:
                at = spoken.index(utterance, at) + 1
            except ValueError:
                return None
        return since + at

    try:
        return wait_until(what, found, SPEECH_S)
    except SystemExit:
        print(f"Orca said: {log.spoken_since(since)}", file=sys.stderr)
        raise


def check_spoken(log, messages, what):
    """Every message in the list reached Orca as a notification, in this order, and each was
    spoken within a second of it arriving. The program's writes are the notifications it sent,
    so the time measured is Orca's own, from its log, whatever the machine's load."""

    def all_spoken():
        log.read()
        return pair(log, messages) is not None

    try:
        wait_until(f"Orca to speak {messages} ({what})", all_spoken, SPEECH_S)
    except SystemExit:
        print(f"Orca heard {[t for _, t in log.notified[-12:]]}", file=sys.stderr)
        print(f"Orca said {[t for _, t in log.spoken[-20:]]}", file=sys.stderr)
        raise
    timed = pair(log, messages)
    lags = [lag for _, lag in timed]
    global SLOWEST
    for text, (heard_at, lag) in zip(messages, timed):
        why = judge_lag(LOAD, heard_at, lag, text)
        if why:
            fail(f"{what}: Orca took {lag:.2f} s to speak a message; lags {lags}; {why}")
        if SLOWEST is None or lag > SLOWEST[1]:
            SLOWEST = (heard_at, lag, text)
    return max(lags)


def pair(log, messages):
    """When each message's notification reached Orca and how long Orca took to speak it, or
    None while some are missing. Messages are taken from the newest notifications backwards, so that a list that
    ends with the last message written is matched with the last ones Orca heard."""
    notified = log.notified
    if len(notified) < len(messages):
        return None
    recent = notified[len(notified) - len(messages):]
    if [text for _, text in recent] != messages:
        return None
    lags = []
    used = set()
    for heard_at, text in recent:
        for i, (spoken_at, utterance) in enumerate(log.spoken):
            if i in used or spoken_at < heard_at or utterance != text:
                continue
            used.add(i)
            lags.append((heard_at, spoken_at - heard_at))
            break
        else:
            return None
    return lags




def play(board, turn, n, item_fired):
    """The position, the side to move and the messages written after `turn` plays n, with or
    without an item effect turning every stone; the side is None once the game is over."""
    mover = turn
    board = dict(board)
    turned = flips(board, n, mover)
    board[n] = mover
    for t in turned:
        board[t] = mover
    messages = []
    if item_fired:
        board = {m: (3 - s if s else 0) for m, s in board.items()}
        messages.append(REVERSE_ATTACK)
    other = 3 - mover
    passes = 0
    if legal(board, other):
        turn = other
        messages.append(TURN[other])
    elif legal(board, mover):
        passes = 1
        messages.append(PASSED[other])
    else:
        passes = 2
    c = counts(board)
    over = False
    if passes >= 2 or c[BLACK] + c[WHITE] >= 64:
        over = True
        if c[WHITE] < c[BLACK]:
            messages.append(WINS[BLACK])
        elif c[WHITE] > c[BLACK]:
            messages.append(WINS[WHITE])
        else:
            messages.append(DRAW)
    if c[BLACK] == 0:
        over = True
        messages.append(PERFECT[WHITE])
    if c[WHITE] == 0:
        over = True
        messages.append(PERFECT[BLACK])
    return board, (None if over else turn), messages


# --- The program as the bus shows it. ---


class Window:
    def __init__(self, process):
        self.process = process
        # The messages the program wrote, as the notifications it sent: (arrived, text).
        self.notifications = []
        pyatspi.Registry.registerEventListener(self._shown, "object:state-changed:showing")

    def _shown(self, event):
        try:
            if event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.detail1:
                self.notifications.append((time.monotonic(), event.source.name))
        except Exception:  # an object already gone says nothing useful
            pass

    def written(self, since=0):
        return [text for _, text in self.notifications[since:]]

    def find(self):
        self.app = wait_until("the program on the accessibility bus",
                              lambda: application_of(self.process.pid), START_S)
        # Read what the bus says now, not what an earlier answer left in the client's cache.
        self.app.set_cache_mask(0)
        self.frame = self.app.getChildAtIndex(0)
        offered = self.offered()
        self.squares = {}
        self.lists = {}
        self.options = {}
        for role, name, child in offered:
            match = SQUARE_NAME.match(name)
            if role == pyatspi.ROLE_LABEL and match:
                self.squares[int(match.group(1)) * 10 + int(match.group(2))] = child
            elif role == pyatspi.ROLE_STATUS_BAR:
                self.status = child
            elif role == pyatspi.ROLE_COMBO_BOX:
                self.lists[caption_of(child) or name] = child
            elif role == pyatspi.ROLE_RADIO_BUTTON:
                self.options[name] = child
        if sorted(self.squares) != SQUARES or not hasattr(self, "status"):
            fail("the board and its message line are not on the bus")

    def offered(self):
        """(role, name, object) of everything the window offers, read from the bus anew."""
        found = []

        def walk(node):
            for child in node:
                found.append((child.getRole(), child.name, child))
                if child.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER):
                    walk(child)

        walk(self.frame)
        return found

    def board(self):
        board = {}
        for n, square in self.squares.items():
            name = square.name
            match = SQUARE_NAME.match(name)
            if not match:
                # A call the window does not answer in time reads as an empty name.
                fail(f"square {n} read as {name!r}")
            board[n] = STONE[match.group(3)]
        return board

    def message(self):
        return self.status.name

    def click(self, n):
        """Clicks square n where the bus says it is, by the mouse event Orca's flat review
        sends."""
        e = self.squares[n].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        Atspi.generate_mouse_event(e.x + e.width // 2, e.y + e.height // 2, "b1c")

    def checked(self, option):
        return self.options[option].getState().contains(pyatspi.STATE_CHECKED)


def caption_of(accessible):
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return None


def action(accessible, name):
    a = accessible.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    if name not in names:
        fail(f"{accessible.name!r} has no action {name} ({names})")
    a.doAction(names.index(name))


# --- The checks. ---


def check_settings(window, log):
    """Every group has a name of its own; Tab speaks each list with its caption."""
    groups = [name for role, name, _ in window.offered() if role == pyatspi.ROLE_PANEL]
    if len(groups) != len(set(groups)) or "" in groups:
        fail(f"the groups are named {groups}")
    for caption in ("中：", "外１：", "外２："):
        if caption not in window.lists:
            fail(f"no list is labelled {caption!r}: {sorted(window.lists)}")
    spoken = len(log.spoken)
    for control, utterances in TAB_SPEECH:
        key("Tab")
        spoken = said(log, spoken, utterances, f"Orca on Tab to {control}")
    print(f"groups {groups}; Tab through the settings: "
          + "; ".join(" ".join(u) for _, u in TAB_SPEECH))


def choose_settings(window):
    """リバース on every item square and 1Ｐｖｓ2Ｐ, by the keyboard, from the start button."""
    key("shift+Tab", "shift+Tab", "shift+Tab")
    for caption in ("中：", "外１：", "外２："):
        # The last entry is ランダム; リバース stands just above it.
        key("End", "Up")
        wait_until(f"リバース in {caption}", lambda c=caption: window.lists[c].name == "リバース")
        key("Tab")
    # Back to 1ＰｖｓＣＯＭ, then the option pair's arrow key to its neighbour.
    key(*["shift+Tab"] * 6, "Right")
    wait_until("1Ｐｖｓ2Ｐ chosen", lambda: window.checked("1Ｐｖｓ2Ｐ"))
    hidden = [name for _, name, _ in window.offered() if name in ("ＣＯＭ設定", "ＣＯＭのレベル")]
    if hidden:
        fail(f"the hidden computer settings are still offered: {hidden}")


def check_locked(window):
    """During a game, no tool's action opens a list or changes an option."""
    before = {name: window.checked(name) for name in window.options}
    for caption in ("中：", "外２："):
        for name in ("Press", "ShowMenu"):
            action(window.lists[caption], name)
            pump(0.5)
            if window.lists[caption].getState().contains(pyatspi.STATE_EXPANDED):
                fail(f"{name} opened the locked list {caption}")
            shown = [w.name for w in window.app if w != window.frame
                     and w.getState().contains(pyatspi.STATE_SHOWING)]
            if shown:
                fail(f"{name} on the locked list {caption} showed {shown}")
    offered = {}
    for name in window.options:
        if not before[name]:
            # A locked option may offer no action at all: then there is nothing to ask it.
            a = window.options[name].queryAction()
            offered[name] = [a.getName(i) for i in range(a.nActions)]
            if "Toggle" in offered[name]:
                a.doAction(offered[name].index("Toggle"))
    pump(0.5)
    after = {name: window.checked(name) for name in window.options}
    if after != before:
        fail(f"Toggle on locked options changed them from {before} to {after}")
    print("locked during a game: Press and ShowMenu open no list; Toggle on an option "
          f"changes nothing (actions offered: {offered})")


def orca_key(*keys):
    """Keys with Orca's own modifier, Insert in Orca's desktop layout, held down."""
    subprocess.run(["xdotool", "keydown", "Insert", "key", *keys, "keyup", "Insert"], check=True)


def flat_review_click(log, n):
    """Plays square n as a blind player does: Orca's flat review from the top of the window,
    line by line to the square's row, word by word to the square, then its left click."""
    row, column = n // 10, n % 10

    def next_utterance(press, what):
        since = len(log.spoken)
        press()
        wait_until(what, lambda: log.spoken_since(since), SPEECH_S)
        return log.spoken_since(since)[0]

    line = next_utterance(lambda: orca_key("KP_Home"), "the flat review's first line")
    for _ in range(30):
        if line.startswith(f"{row}行1列"):
            break
        line = next_utterance(lambda: key("KP_Page_Up"), "the flat review's next line")
    else:
        fail(f"the flat review found no line for row {row}")
    word = line.split()[0]
    for _ in range(20):
        if word == f"{row}行{column}列":
            break
        word = next_utterance(lambda: key("KP_Right"), "the flat review's next word")
    else:
        fail(f"the flat review found no square {n} on its line: {line!r}")
    # The left click on the item reviewed.
    key("KP_Divide")
    return line


def settle(window, board, message):
    def settled():
        return window.board() == board and window.message() == message

    wait_until(f"the board and the message {message!r}", settled)


def choose(board, side):
    """A legal move, the ring and edge squares first, where the item squares lie."""
    moves = legal(board, side)
    ring = [n for n in moves if min(n % 10, n // 10, 9 - n % 10, 9 - n // 10) <= 2]
    return (ring or moves)[0]


def two_people(window, log):
    """Whole games by two people, until one with an item effect; the refusals and the locked
    settings in the first. The game goes on as two people play it, whatever the tools did."""
    for attempt in range(1, GAMES + 1):
        window.notifications.clear()
        caught_up(log)
        key("alt+s")
        board, turn = opening(), BLACK
        settle(window, board, TURN[BLACK])
        check_spoken(log, [TURN[BLACK]], "the game's start")
        worst = 0.0
        if attempt == 1:
            # A square that closes no line, twice: each refusal is spoken.
            n = next(m for m in SQUARES if not board[m] and not flips(board, m, turn))
            for count in (2, 3):
                window.click(n)
                wait_until("the refusal", lambda c=count: window.written() == [TURN[BLACK]]
                           + [REFUSED] * (c - 1))
            worst = check_spoken(log, [TURN[BLACK], REFUSED, REFUSED], "a square refused twice")
            check_locked(window)
        fired = False
        moves = 0
        messages = []
        while turn is not None:
            n = choose(board, turn)
            mark = len(window.notifications)
            if attempt == 1 and moves == 0:
                line = flat_review_click(log, n)
            else:
                window.click(n)
            outcomes = {f: play(board, turn, n, f) for f in (False, True)}

            def outcome():
                shown, written = window.board(), window.written(mark)
                for f, (b, _, m) in outcomes.items():
                    if shown == b and written == m:
                        return (f,)
                return None

            (f,) = wait_until(f"the move on {n}", outcome)
            board, turn, messages = outcomes[f]
            worst = max(worst, check_spoken(log, messages, f"the move on {n}"))
            if attempt == 1 and moves == 0:
                print(f"the first move, on {n}, played by Orca's flat review click on its "
                      f"line {line!r}")
            fired = fired or f
            moves += 1
        print(f"two people, game {attempt}: {moves} moves by mouse events at the extents, "
              f"item effect {'told' if fired else 'none'}, result {messages[-1]}; every "
              f"message spoken, the slowest {worst:.2f} s after it reached Orca")
        if fired:
            return
        key("alt+r")
        settle(window, opening(), PROMPT)
    fail(f"no item effect in {GAMES} two-person games")


class Prober:
    """Calls the program as a screen reader does, one call after the other, and times every
    reply. Every other call reads the message line, so the window itself tells in which pause
    it answered; the calls between read a square's name, state and extents in turn. The bus's
    events are delivered between calls."""

    def __init__(self, window):
        self.window = window
        # (made, reply in seconds, the message line as last read)
        self.calls = []
        self.message = None
        self.turn = 0

    def call(self):
        square = self.window.squares[44]
        reads = (lambda: square.name, square.getState,
                 lambda: square.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
        self.turn += 1
        start = time.monotonic()
        try:
            if self.turn % 2:
                self.message = self.window.status.name
            else:
                reads[self.turn // 2 % 3]()
        except Exception as error:
            fail(f"a call was not answered within {USUAL_TIMEOUT_MS} ms: {error}")
        self.calls.append((start, time.monotonic() - start, self.message))
        pump()

    def until(self, what, condition, seconds=SETTLE_S):
        end = time.monotonic() + seconds
        while not condition():
            self.call()
            if time.monotonic() > end:
                fail(f"timed out waiting for {what}")


# After each of these messages the computer moves, and after an item message its effect runs:
# the message stays on the line for the whole pause that follows it.
COMPUTER_TO_MOVE = {TURN[BLACK], PASSED[WHITE]}
OUR_TURN = {TURN[WHITE], PASSED[BLACK]} | RESULTS
PAUSES = ("the computer's opening", "the computer's answer", "an item effect")


def against_computer(window, log):
    """Games against the computer, which opens, until one with an item effect: each square is
    clicked the moment the computer's move is told, while a client calls the window throughout
    every pause."""
    key("alt+r")
    settle(window, opening(), PROMPT)
    # The opponent pair: the focus to 1Ｐｖｓ2Ｐ, then its arrow key to its neighbour.
    action(window.options["1Ｐｖｓ2Ｐ"], "SetFocus")
    wait_until("the focus on 1Ｐｖｓ2Ｐ", lambda: window.options["1Ｐｖｓ2Ｐ"].getState().contains(
        pyatspi.STATE_FOCUSED))
    key("Left")
    wait_until("1ＰｖｓＣＯＭ chosen", lambda: window.checked("1ＰｖｓＣＯＭ"))
    prober = Prober(window)
    phases = {what: [] for what in PAUSES}
    for attempt in range(1, GAMES + 1):
        window.notifications.clear()
        fired = False
        moves = 0
        worst = 0.0
        mark, calls = 0, len(prober.calls)
        caught_up(log)
        started_at, heard = time_of_day(), len(log.notified)
        key("alt+s")
        while True:
            prober.until("the computer's move to be told",
                         lambda: set(window.written(mark)) & OUR_TURN)
            texts = window.written(mark)
            # The end of the game is told once, or twice for a perfect win: the winner, then the
            # perfect win.
            told = [t for t in texts if t in OUR_TURN]
            if told[-2:] in ([w, PERFECT[c]] for c, w in WINS.items()):
                told.pop()
            if len(told) != 1 or texts[-1] not in OUR_TURN:
                fail(f"the chain of moves wrote {texts}")
            measure(phases, prober.calls[calls:], opening=mark == 0)
            worst = max(worst, check_spoken(log, texts, f"move {moves} and the computer's answer"))
            if mark == 0:
                # The settings lock under the focus, which stays where the player left it:
                # Orca is told of no focus move in front of the game's first message.
                first = log.notified[heard][0]
                moved = [name for at, name in log.focused if started_at <= at <= first]
                if moved:
                    fail(f"locking the settings told Orca of focus moves {moved}")
            fired = fired or any(t in ITEM_MESSAGES for t in texts)
            if texts[-1] in RESULTS:
                break
            board = window.board()
            n = choose(board, WHITE)
            mark, calls = len(window.notifications), len(prober.calls)
            # Right after the computer's move is told, the click is played: its message comes.
            window.click(n)
            prober.until(f"the click on {n} right after the computer's move",
                         lambda: window.written(mark))
            if window.board()[n] != WHITE and window.written(mark)[0] not in ITEM_MESSAGES:
                fail(f"the click on {n} was not played: {window.written(mark)}")
            moves += 1
        c = counts(window.board())
        print(f"against the computer, game {attempt}: {moves} moves, each clicked as soon as "
              f"the computer's move was told and played; item effect "
              f"{'told' if fired else 'none'}; result {texts[-1]} at {c[BLACK]}-{c[WHITE]}; "
              f"every message spoken, the slowest {worst:.2f} s after it reached Orca")
        if fired:
            break
        key("alt+r")
        settle(window, opening(), PROMPT)
    else:
        fail(f"no item effect in {GAMES} games against the computer")
    for what in PAUSES:
        spans = phases[what]
        if not spans:
            fail(f"no call was made during {what}")
        worst = max(reply for reply, _, _, _ in spans)
        silence = max(quiet for _, _, _, quiet in spans)
        print(f"during {what}: {len(spans)} pauses answering for "
              f"{min(s for _, s, _, _ in spans):.2f} to {max(s for _, s, _, _ in spans):.2f} s, "
              f"{sum(c for _, _, c, _ in spans)} calls, longest reply {worst * 1000:.0f} ms "
              f"(the usual time-out: {USUAL_TIMEOUT_MS} ms), longest without an answer "
              f"{silence * 1000:.0f} ms")


def measure(phases, calls, opening):
    """The pauses of one chain of moves: the calls answered while a message that begins a pause
    stood on the line, each run of them one pause (both halves of an item effect in one). Every
    call is answered within the usual time-out, and no stretch of a pause goes without an
    answer for longer than LONGEST_SILENCE_S: a window that answers nothing while it blocks
    leaves a silence as long as the blocking part."""
    runs = []
    for start, reply, message in calls:
        if runs and runs[-1][0] == message:
            runs[-1][1].append((start, reply))
        else:
            runs.append((message, [(start, reply)]))
    for message, answered in runs:
        if message in ITEM_MESSAGES:
            what = "an item effect"
        elif message in COMPUTER_TO_MOVE:
            what = "the computer's opening" if opening else "the computer's answer"
            opening = False
        else:
            continue
        worst = max(reply for _, reply in answered)
        if worst * 1000 >= USUAL_TIMEOUT_MS:
            fail(f"a call during {what} took {worst * 1000:.0f} ms")
        ends = [start + reply for start, reply in answered]
        gaps = list(zip([answered[0][0]] + ends, ends))
        for a, b in gaps:
            why = judge_silence(LOAD, a, b - a, what)
            if why:
                fail(f"the window answered nothing for {b - a:.2f} s during {what}; {why}")
        silence = max(b - a for a, b in gaps)
        # From the first call answered in the pause to the last reply in it.
        phases[what].append((worst, ends[-1] - answered[0][0], len(answered), silence))


def start_orca(log):
    """Starts Orca, which speaks once it is ready. Orca refuses to start beside another of the
    same user, and is never told to replace one, which would end that one: this waits for the
    other to end, for a bounded time."""
    end = time.monotonic() + START_S
    while True:
        log.__init__(log.path)
        with open(os.path.join(WORK, "orca.out"), "w") as out:
            orca = subprocess.Popen(["orca", "--debug", "--debug-file", ORCA_LOG],
                                    stdout=out, stderr=subprocess.STDOUT)
        while not orca_running(log):
            if orca.poll() is not None:
                break
            if time.monotonic() > end:
                stop_orca(orca)
                print(f"SKIP: Orca did not start within {START_S:.0f} s")
                sys.exit(77)
            time.sleep(0.1)
        else:
            return orca
        with open(os.path.join(WORK, "orca.out"), encoding="utf-8", errors="replace") as out:
            said_then = out.read().strip()
        if "Another screen reader" not in said_then or time.monotonic() > end:
            print(f"SKIP: Orca cannot start here (status {orca.returncode}): {said_then}")
            sys.exit(77)
        time.sleep(2)


def stop_orca(orca):
    orca.terminate()
    try:
        orca.wait(10)
    except subprocess.TimeoutExpired:
        orca.kill()
        orca.wait()


def main():
    global LOAD
    log = OrcaLog(ORCA_LOG)
    orca = start_orca(log)
    LOAD = Load(orca.pid)
    LOAD.start()
    try:
        # The window joins the accessibility bus because a screen reader runs, as on a desktop.
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        with open(os.path.join(WORK, "game.log"), "w") as game_log:
            process = subprocess.Popen([PROGRAM], env=env, stderr=game_log)
        LOAD.game_pid = process.pid
        try:
            run(process, log)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
    finally:
        LOAD.stopped.set()
        stop_orca(orca)


def run(process, log):
    window = Window(process)
    window.find()
    wid = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid)],
        capture_output=True, text=True, timeout=60, check=True).stdout.split()[0]
    spoken = len(log.spoken)
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)
    said(log, spoken, ["1ＰｖｓＣＯＭ", "selected radio button"], "Orca on the window's focus")
    # The settings frame is named once as the window opens, not once more as the option's group.
    opened = log.spoken_since(spoken)
    named = [u for u in opened if u.split(" ")[0] == "設定"]
    if len(named) != 1:
        fail(f"Orca named the settings frame {len(named)} times as the window opened: {opened}")
    print(f"the window opens with: {opened}")
    check_settings(window, log)
    choose_settings(window)
    two_people(window, log)
    against_computer(window, log)
    if SLOWEST is not None:
        seen = load_during(LOAD, *SLOWEST)
        print(f"the slowest message: {seen[3] if seen else SLOWEST}")
    key("alt+e")
    try:
        status = process.wait(20)
    except subprocess.TimeoutExpired:
        fail("the program did not end after the end button")
    if status != 0:
        fail(f"the program ended with status {status}")


if __name__ == "__main__":
    main()
