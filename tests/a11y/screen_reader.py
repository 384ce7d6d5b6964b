# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program read and played the way a screen reader does it, over the accessibility bus.

Two people play a game with "リバース" on every item square, every stone placed by a click at the
extents the bus reports for the square. At the opening, after every move (a capture, an item
effect, a pass) and at the result, all 64 square names, both counts and the window's status line
are read from the bus and checked against the rules played out here, against the name-change
events received, and at each milestone against the pixels drawn on the screen.

    screen_reader.py KARUNEDORA SCALE

Run by Debian's own Python 3, the interpreter python3-pyatspi is installed for, inside a private
session bus with the display in DISPLAY.
"""

import os
import random
import re
import subprocess
import sys
import time
from collections import Counter

import pyatspi
from gi.repository import Atspi

from game_rules import (BLACK, DRAW, PASSED, PERFECT, PROMPT, REFUSED, REVERSE_ATTACK, SQUARES,
                        SQUARE_NAME, TURN, WHITE, WINS, application_of, column_row, counts, flips,
                        legal, opening, poll, pump, run_program)

# The game does not answer while an item effect or the computer holds it for just under a
# second; the client waits that out instead of taking its default 0.8 s as a failure.
Atspi.set_timeout(10000, 30000)

PROGRAM = sys.argv[1]
SCALE = int(sys.argv[2])

STATE_NAMES = {0: "なし", BLACK: "黒", WHITE: "白"}
SIDE_NAMES = {BLACK: "黒", WHITE: "白"}
COUNT_NAME = re.compile(r"^(黒|白) (\d+)$")


# Drawn layout in device-independent pixels: squares 42 wide at a pitch of 40 from (16, 16).
SQUARE_ORIGIN, SQUARE_PITCH, SQUARE_SIZE = 16, 40, 42
# Zone backgrounds as drawn, by the square's ring: the pixels a square's extents must cover.
ZONE_DARK, ZONE_MIDDLE, ZONE_LIGHT = "008000", "00C000", "00FF00"

# The most a state is waited for (the window settling after a move, an announcement, a list
# opening) before the test fails: an item effect holds the window for 2 s, and a busy machine
# may take much longer; a state that comes sooner ends the wait at once.
SETTLE_S = 60.0
# Games started in search of an item effect before giving up: item squares are drawn anew each
# game, and a game can end before a stone lands on one.
GAMES = 4
CLICK_ATTEMPTS = 3
# The program writes its own account of each input it takes, on its clock, to its log.
TRACE = "karunedora trace "
GAME_LOG = os.path.join(os.environ["XDG_RUNTIME_DIR"], "game.log")


def fail(message):
    print(f"FAIL (scale {SCALE}): {message}", file=sys.stderr)
    sys.exit(1)


def wait_until(what, condition, seconds=SETTLE_S):
    return poll(condition, seconds) or fail(f"timed out waiting for {what}")




class Game:
    """A two-person game as the rules run it: the side to move, the passes and the message."""

    def __init__(self):
        self.board = opening()
        self.turn = BLACK
        self.passes = 0
        self.message = TURN[BLACK]
        self.over = False
        # Messages written by the last move, each announced on the bus.
        self.writes = 0

    def copy(self):
        other = Game()
        other.__dict__.update(self.__dict__)
        other.board = dict(self.board)
        return other

    def write(self, message):
        self.message = message
        self.writes += 1

    def play(self, n, item_fired):
        mover = self.turn
        self.writes = 0
        board = dict(self.board)
        turned = flips(board, n, mover)
        assert turned, n
        board[n] = mover
        for t in turned:
            board[t] = mover
        if item_fired:
            # Every stone changes colour, the one just placed included.
            board = {m: (3 - s if s else 0) for m, s in board.items()}
            self.write(REVERSE_ATTACK)
        self.board = board
        self.passes = 0
        other = 3 - mover
        if legal(board, other):
            self.turn = other
            self.write(TURN[other])
        elif legal(board, mover):
            self.passes = 1
            self.write(PASSED[other])
        else:
            self.passes = 2
        c = counts(board)
        if self.passes >= 2 or c[BLACK] + c[WHITE] >= 64:
            self.over = True
            if c[WHITE] < c[BLACK]:
                self.write(WINS[BLACK])
            elif c[WHITE] > c[BLACK]:
                self.write(WINS[WHITE])
            else:
                self.write(DRAW)
        if c[BLACK] == 0:
            self.over = True
            self.write(PERFECT[WHITE])
        if c[WHITE] == 0:
            self.over = True
            self.write(PERFECT[BLACK])


# --- The program and its window as the bus shows them. ---


class Window:
    def __init__(self, process):
        self.process = process
        self.frame = None
        self.clear_events()
        pyatspi.Registry.registerEventListener(
            self._name_changed, "object:property-change:accessible-name"
        )

    def _name_changed(self, event):
        # Qt's event carries the new name, as a screen reader hears it, however late the client
        # comes to it; the object is asked only for its role.
        try:
            role = event.source.getRole()
            name = event.any_data if isinstance(event.any_data, str) else event.source.name
        except Exception:  # an object already gone says nothing useful
            return
        if role == pyatspi.ROLE_STATUS_BAR:
            self.status_events.append(name)
            self.status_seen.add(name)
        elif SQUARE_NAME.match(name):
            match = SQUARE_NAME.match(name)
            self.square_events.append(int(match.group(1)) * 10 + int(match.group(2)))
        elif COUNT_NAME.match(name):
            self.count_events.append(BLACK if name.startswith("黒") else WHITE)

    def clear_events(self):
        self.status_events = []
        self.status_seen = set()
        self.square_events = []
        self.count_events = []

    def find(self):
        app = wait_until("the program on the accessibility bus",
                         lambda: application_of(self.process.pid), 60)
        # Read what the bus says now, not what an earlier answer left in the client's cache.
        app.set_cache_mask(0)
        self.frame = app.getChildAtIndex(0)
        if self.frame.getRole() != pyatspi.ROLE_FRAME:
            fail(f"the window is a {self.frame.getRoleName()}, not a frame")
        if self.frame.name != "カルネドラ":
            fail(f"the window is named {self.frame.name!r}")
        self._collect()

    def _collect(self):
        self.squares = {}
        self.counts = {}
        self.status = []
        self.labels = []
        self.controls = {}
        for child in self.frame:
            role = child.getRole()
            name = child.name
            match = SQUARE_NAME.match(name)
            if role == pyatspi.ROLE_LABEL and match:
                n = int(match.group(1)) * 10 + int(match.group(2))
                if n in self.squares:
                    fail(f"two objects name square {n}")
                self.squares[n] = child
            elif role == pyatspi.ROLE_LABEL and COUNT_NAME.match(name):
                side = BLACK if name.startswith("黒") else WHITE
                self.counts[side] = child
            elif role == pyatspi.ROLE_STATUS_BAR:
                self.status.append(child)
            elif role == pyatspi.ROLE_LABEL:
                self.labels.append(child)
        self.controls = {}
        self._controls_under(self.frame)
        if sorted(self.squares) != SQUARES:
            fail(f"the bus names {len(self.squares)} squares: {sorted(self.squares)}")
        if sorted(self.counts) != [BLACK, WHITE]:
            fail("the two counts are not named with their sides")
        if len(self.status) != 1:
            fail(f"{len(self.status)} status lines instead of one")

    def _controls_under(self, node):
        for child in node:
            if child.getRole() in (
                pyatspi.ROLE_PUSH_BUTTON,
                pyatspi.ROLE_RADIO_BUTTON,
                pyatspi.ROLE_COMBO_BOX,
            ):
                self.controls.setdefault(child.getRole(), []).append(child)
            elif child.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER):
                self._controls_under(child)

    def control(self, role, name):
        for c in self.controls.get(role, []):
            if c.name == name:
                return c
        fail(f"no {role} named {name!r}")

    def press(self, role, name):
        action = self.control(role, name).queryAction()
        action.doAction(0)

    def read(self):
        """The position, the counts and the status line as the bus tells them now."""
        board = {}
        for n, square in self.squares.items():
            name = square.name
            match = SQUARE_NAME.match(name)
            if not match or int(match.group(1)) * 10 + int(match.group(2)) != n:
                fail(f"square {n} renamed {name!r}")
            board[n] = {v: k for k, v in STATE_NAMES.items()}[match.group(3)]
        shown = {}
        for side, count in self.counts.items():
            name = count.name
            match = COUNT_NAME.match(name)
            if not match or match.group(1) != SIDE_NAMES[side]:
                fail(f"the {SIDE_NAMES[side]} count renamed {name!r}")
            shown[side] = int(match.group(2))
        status = self.status[0].name
        self.status_seen.add(status)
        return board, shown, status

    def extents(self, accessible):
        e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height


def x_window(pid):
    out = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
        capture_output=True, text=True, timeout=60, check=True,
    ).stdout.split()
    geometry = subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", out[0]],
        capture_output=True, text=True, check=True,
    ).stdout
    values = dict(line.split("=") for line in geometry.split())
    return out[0], tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def pixels(points):
    """Hex RRGGBB of the screen at each (x, y), from one screenshot."""
    shot = os.path.join(os.environ["XDG_RUNTIME_DIR"], "screen.png")
    subprocess.run(["import", "-window", "root", shot], check=True)
    fmt = " ".join(f"%[hex:p{{{x},{y}}}]" for x, y in points)
    out = subprocess.run(
        ["convert", shot, "-format", fmt, "info:"], capture_output=True, text=True, check=True
    ).stdout
    return out.split()


def zone(n):
    x, y = column_row(n)
    ring = min(x, y, 9 - x, 9 - y)
    diagonal = x in (1, 2, 7, 8) and y in (1, 2, 7, 8) and (x in (1, 8)) == (y in (1, 8))
    if diagonal or ring >= 3:
        return ZONE_DARK
    return ZONE_LIGHT if ring == 1 else ZONE_MIDDLE


def windows_shown(pid):
    """The program's mapped windows: its main window, and a list's popup while it is open."""
    found = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True
    )
    return len(found.stdout.split())


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def centre(extents):
    x, y, w, h = extents
    return x + w // 2, y + h // 2


# --- The checks. ---


def check_extents(window, origin):
    """Every square's extents are the square drawn on the screen, at the scale in force."""
    ox, oy = origin
    for n in SQUARES:
        x, y = column_row(n)
        expected = (
            ox + (SQUARE_ORIGIN + SQUARE_PITCH * (x - 1)) * SCALE,
            oy + (SQUARE_ORIGIN + SQUARE_PITCH * (y - 1)) * SCALE,
            SQUARE_SIZE * SCALE,
            SQUARE_SIZE * SCALE,
        )
        got = window.extents(window.squares[n])
        if got != expected:
            fail(f"square {n} has extents {got}, drawn at {expected}")
    # Just inside each square's border, clear of any stone: the square's own zone colour.
    inset = 6 * SCALE
    corners = [
        (ex + inset, ey + inset)
        for ex, ey, _, _ in (window.extents(window.squares[n]) for n in SQUARES)
    ]
    got = pixels(corners)
    expected = [zone(n) for n in SQUARES]
    if got != expected:
        wrong = [n for n, g, e in zip(SQUARES, got, expected) if g != e]
        fail(f"the extents of squares {wrong} do not cover the squares drawn")


def check_drawn(window, board, what):
    """The stones drawn at the centres of the extents are the ones the names tell. The names
    change at once and the screen at the next paint, so the screen has a moment to catch up."""
    points = [centre(window.extents(window.squares[n])) for n in SQUARES]
    wrong = []

    def drawn_as_named():
        nonlocal wrong
        drawn = [{"000000": BLACK, "FFFFFF": WHITE}.get(p, 0) for p in pixels(points)]
        wrong = [n for n, d in zip(SQUARES, drawn) if d != board[n]]
        return not wrong

    end = time.monotonic() + SETTLE_S
    while not drawn_as_named():
        if time.monotonic() >= end:
            fail(f"{what}: the names disagree with the stones drawn on squares {wrong}")
        pump(0.1)


def settle(window, game, what):
    """Waits until the bus tells the game's position, counts and message."""
    expected_counts = counts(game.board)

    def settled():
        board, shown, status = window.read()
        return board == game.board and shown == expected_counts and status == game.message

    wait_until(what, settled)


def describe(board):
    return "/".join(
        "".join(".XO"[board[row * 10 + column]] for column in range(1, 9)) for row in range(1, 9)
    )


def choose(board, side, rng):
    """A legal move, the ring and edge squares first, where the item squares lie."""
    moves = legal(board, side)
    preferred = [n for n in moves if zone(n) != ZONE_DARK]
    return rng.choice(preferred or moves)


def play_move(window, game, n):
    """Clicks square n at its extents and follows the move through the bus. Returns whether an
    item effect fired."""
    before = game.copy()
    mover = game.turn
    window.clear_events()
    click_square(window, n)
    # The two endings the rules allow: an item square fires its effect or it does not.
    endings = {}
    for fired in (False, True):
        endings[fired] = before.copy()
        endings[fired].play(n, fired)

    def outcome():
        board, shown, status = window.read()
        for fired, g in endings.items():
            if board == g.board and shown == counts(g.board) and status == g.message:
                return (fired, g)
        return None

    fired, result = wait_until(f"the move on {n} in {describe(before.board)}", outcome)
    game.__dict__.update(result.copy().__dict__)
    wait_until(
        f"the {game.writes} messages of the move on {n}",
        lambda: len(window.status_events) >= game.writes,
    )
    pump(0.05)
    if len(window.status_events) != game.writes or window.status_events[-1] != game.message:
        fail(
            f"the move on {n} announced {window.status_events}, not {game.writes} messages "
            f"ending in {game.message!r}"
        )
    # The item message as its event told it.
    told = not fired or REVERSE_ATTACK in window.status_seen
    # Every square that changed was announced, once for each change, and no other: an item
    # effect changes the stones just placed and captured a second time.
    moved = set(flips(before.board, n, mover)) | {n}
    expected = Counter({m: 1 for m in moved})
    if fired:
        expected.update(m for m in SQUARES if game.board[m])
    got = Counter(window.square_events)
    if got != expected:
        fail(f"the move on {n} announced squares {dict(got)}, not {dict(expected)}")
    # Each count whose number changed is told once, at the number its recount ends at: an item
    # effect that turns every stone can bring a count back to where it was, and then its name
    # does not change. The counts are named once the game is back in its event loop, so on a
    # busy machine their events may come last.
    was, now = counts(before.board), counts(game.board)
    changed = [side for side in (BLACK, WHITE) if was[side] != now[side]]
    wait_until(
        f"the counts of the move on {n}", lambda: len(window.count_events) >= len(changed)
    )
    pump(0.05)
    if sorted(window.count_events) != changed:
        fail(f"the move on {n} announced the counts {window.count_events}")
    return fired, told


def main():
    env = dict(os.environ)
    env.update(
        QT_QPA_PLATFORM="xcb",
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
        QT_SCALE_FACTOR=str(SCALE),
        KARU_TRACE="1",
    )
    run_program(PROGRAM, env, GAME_LOG, run)


def run(process):
    window = Window(process)
    window.find()
    wid, (wx, wy, ww, wh) = x_window(process.pid)
    if (ww, wh) != (559 * SCALE, 414 * SCALE):
        fail(f"the window is {ww}x{wh}")
    frame = window.extents(window.frame)
    if frame != (wx, wy, ww, wh):
        fail(f"the window's extents {frame} are not where it stands, {(wx, wy, ww, wh)}")
    check_extents(window, (wx, wy))

    board, shown, status = window.read()
    if board != opening() or shown != {BLACK: 2, WHITE: 2} or status != PROMPT:
        fail(f"before a game: {describe(board)} {shown} {status!r}")
    names = sorted(label.name for label in window.labels)
    for name in ("黒", "白"):
        if name not in names:
            fail(f"no player-name label reads {name!r}: {names}")

    # Two people, and the one effect whose outcome does not depend on a draw on every square.
    # Keys reach the window that has the keyboard, as they would on a desktop.
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)
    two_people = window.control(pyatspi.ROLE_RADIO_BUTTON, "1Ｐｖｓ2Ｐ")
    action = two_people.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("SetFocus"))
    state = two_people.getState
    wait_until("the focus on 1Ｐｖｓ2Ｐ", lambda: state().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "key", "space"], check=True)
    wait_until("1Ｐｖｓ2Ｐ chosen", lambda: state().contains(pyatspi.STATE_CHECKED))
    for kind in window.controls[pyatspi.ROLE_COMBO_BOX]:
        if kind.name in ("コーナー", "スクウェア", "マルチ"):
            # The list opens as a screen reader opens it; its last entry is ランダム, and
            # リバース stands just above it.
            kind.queryAction().doAction(0)
            wait_until(f"the list of {kind.name} open", lambda: windows_shown(process.pid) > 1)
            subprocess.run(["xdotool", "key", "End", "Up", "Return"], check=True)
            wait_until("リバース chosen", lambda k=kind: k.name == "リバース")
            wait_until("the list closed", lambda: windows_shown(process.pid) == 1)

    rng = random.Random(20261220)
    untold = []
    for attempt in range(1, GAMES + 1):
        game = Game()
        window.clear_events()
        window.press(pyatspi.ROLE_PUSH_BUTTON, "ゲーム開始(S)")
        settle(window, game, "the opening")
        if attempt == 1:
            names = sorted(label.name for label in window.labels)
            for name in ("黒：１Ｐ", "白：２Ｐ"):
                if name not in names:
                    fail(f"no player-name label reads {name!r}: {names}")
            check_drawn(window, game.board, "the opening")
            check_refusals(window, game)
        fired_at = None
        captured = False
        moves = 0
        while not game.over:
            n = choose(game.board, game.turn, rng)
            fired, told = play_move(window, game, n)
            if fired and not told:
                untold.append(n)
            elif fired:
                if fired_at is None:
                    check_drawn(window, game.board, f"the item effect on {n}")
                fired_at = fired_at or n
            elif not captured:
                check_drawn(window, game.board, f"the capture on {n}")
                captured = True
            moves += 1
        check_drawn(window, game.board, "the result")
        c = counts(game.board)
        print(
            f"game {attempt} at scale {SCALE}: {moves} moves by clicks at the extents, "
            f"item effect {'on ' + str(fired_at) if fired_at else 'none'}, "
            f"result {game.message} at {c[BLACK]}-{c[WHITE]}"
        )
        if fired_at is not None:
            break
        window.press(pyatspi.ROLE_PUSH_BUTTON, "リトライ(R)")
        settle_reset(window)
    else:
        fail(
            f"no item effect was told in {GAMES} games "
            f"(effects whose message was read too late: {untold or 'none'})"
        )

    window.press(pyatspi.ROLE_PUSH_BUTTON, "ゲーム終了(E)")
    try:
        status = process.wait(10)
    except subprocess.TimeoutExpired:
        fail("the program did not end after the end button")
    if status != 0:
        fail(f"the program ended with status {status}")


def trace_lines(pattern):
    """The lines of the program's own trace (KARU_TRACE) that match, without their prefix."""
    with open(GAME_LOG, encoding="utf-8", errors="replace") as log:
        return [
            line[len(TRACE) :].strip()
            for line in log
            if line.startswith(TRACE) and re.search(pattern, line[len(TRACE) :])
        ]


def trace_field(line, name):
    words = line.split()
    return int(words[words.index(name) + 1])


def click_square(window, n):
    """Clicks square n where the bus says it is. The program's trace tells how it took the
    click: one that reached it inside a pause, or that was made before the last chain of moves
    that paused had ended (the bus can tell the final position a moment before the chain is
    over), is dropped by the rules and made again; any other must be played."""
    pattern = f"^[0-9]+ input square {n} "
    for _ in range(CLICK_ATTEMPTS):
        before = len(trace_lines(pattern))
        click(*centre(window.extents(window.squares[n])))
        wait_until(
            f"the program to take the click on {n}",
            lambda: len(trace_lines(pattern)) > before,
            SETTLE_S,
        )
        line = trace_lines(pattern)[before]
        made = line.split()[line.split().index("made") + 1]
        if trace_field(line, "pause") == 0 and (
            made == "-" or int(made) >= trace_field(line, "chain-end")
        ):
            return
    fail(f"{CLICK_ATTEMPTS} clicks on square {n} were all dropped by the rules")


def check_refusals(window, game):
    """A square where nothing closes is refused, and so is the same square again: each refusal
    is a message the bus announces, though the text stays the same."""
    n = next(m for m in SQUARES if not game.board[m] and not flips(game.board, m, game.turn))
    for attempt in (1, 2):
        window.clear_events()
        click_square(window, n)
        wait_until(f"the refusal of {n} announced", lambda: window.status_events)
        pump(0.05)
        board, shown, status = window.read()
        if window.status_events != [REFUSED] or board != game.board or status != REFUSED:
            fail(f"refusal {attempt} of {n} announced {window.status_events}, left {status!r}")
    game.message = REFUSED


def settle_reset(window):
    def reset():
        board, shown, status = window.read()
        return board == opening() and shown == {BLACK: 2, WHITE: 2} and status == PROMPT

    wait_until("the reset", reset)


if __name__ == "__main__":
    main()
