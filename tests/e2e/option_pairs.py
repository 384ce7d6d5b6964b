# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The chosen option of each pair pressed again, the ways a person and a screen reader press it.

For each of the four options, once it is the chosen one of its pair: the Space key with the focus
on it, a mouse click on it and the Toggle action of the accessibility bus. After each, the bus
shows exactly one option of each pair chosen, the same as before, and ゲーム開始 names the
players of what the window shows; リトライ brings the settings back for the next press.

    option_pairs.py KARUNEDORA

Run by Debian's own Python 3 inside a private session bus, with the display in DISPLAY.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

# The accessibility clients' shared module stands beside the screen reader runs.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
from game_rules import application_of, run_program  # noqa: E402

Atspi.set_timeout(10000, 30000)

PROGRAM = sys.argv[1]
PAIRS = (("1ＰｖｓＣＯＭ", "1Ｐｖｓ2Ｐ"), ("ＣＯＭ先攻", "ＣＯＭ後攻"))
# The names ゲーム開始 gives the players, by the options chosen.
PLAYERS = {
    ("1ＰｖｓＣＯＭ", "ＣＯＭ先攻"): ("黒：ＣＯＭ", "白：１Ｐ"),
    ("1ＰｖｓＣＯＭ", "ＣＯＭ後攻"): ("黒：１Ｐ", "白：ＣＯＭ"),
    ("1Ｐｖｓ2Ｐ", "ＣＯＭ先攻"): ("黒：１Ｐ", "白：２Ｐ"),
    ("1Ｐｖｓ2Ｐ", "ＣＯＭ後攻"): ("黒：１Ｐ", "白：２Ｐ"),
}


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_until(what, condition, seconds=10.0):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"timed out waiting for {what}")
        time.sleep(0.02)


def find_frame(pid):
    app = wait_until("the program on the accessibility bus", lambda: application_of(pid), 60)
    app.set_cache_mask(0)
    return app.getChildAtIndex(0)


def controls(node, found):
    for child in node:
        role = child.getRole()
        if role in (pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LABEL):
            found.setdefault(child.name, child)
        elif role in (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER):
            controls(child, found)
    return found


def do(accessible, name):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        fail(f"{accessible.name} offers no {name} action, only {names}")
    action.doAction(names.index(name))


def checked(option):
    return option.getState().contains(pyatspi.STATE_CHECKED)


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    run_program(PROGRAM, env, os.path.join(os.environ["XDG_RUNTIME_DIR"], "game.log"), run)


def run(process):
    frame = find_frame(process.pid)
    found = controls(frame, {})
    options = {name: found[name] for pair in PAIRS for name in pair}
    start, retry = found["ゲーム開始(S)"], found["リトライ(R)"]
    wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                         check=True, capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)

    def chosen():
        return tuple(tuple(name for name in pair if checked(options[name])) for pair in PAIRS)

    def names():
        return [c.name for c in frame if c.getRole() == pyatspi.ROLE_LABEL]

    def press_space(option):
        do(option, "SetFocus")
        wait_until(f"the focus on {option.name}",
                   lambda: option.getState().contains(pyatspi.STATE_FOCUSED), 5)
        subprocess.run(["xdotool", "key", "space"], check=True)

    def click(option):
        e = option.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2),
                        "click", "1"], check=True)

    ways = (("Space", press_space), ("a click", click), ("Toggle", lambda o: do(o, "Toggle")))
    # What the program tells the bus, in the order it happens.
    events = []

    def heard(event):
        try:
            events.append((event.type, event.source.name, event.detail1))
        except Exception:  # an object already gone says nothing useful
            pass

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:checked")
    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")

    def choose(name):
        if not checked(options[name]):
            do(options[name], "Toggle")
            wait_until(f"{name} chosen", lambda: checked(options[name]), 5)

    # Every pairing of the two pairs' options; the computer's side shows only against it.
    for side in PAIRS[1]:
        for opponent in PAIRS[0]:
            choose(PAIRS[0][0])
            choose(side)
            choose(opponent)
            before = chosen()
            if before != ((opponent,), (side,)):
                fail(f"{opponent} and {side} chosen, the bus shows {before}")
            for name in (opponent, side) if opponent == PAIRS[0][0] else (opponent,):
                for way, press in ways:
                    expected = PLAYERS[(opponent, side)]
                    del events[:]
                    press(options[name])
                    # Input is handled in its order, and the program's events reach the bus in
                    # theirs: once ゲーム開始 has named the players, whatever the press did to
                    # an option has been heard.
                    do(start, "Press")
                    named = lambda: any(e[0].endswith("accessible-name") and e[1] == expected[0]
                                        for e in events)
                    wait_until(f"the players named after {way} on {name}", named, 10)
                    flipped = [e for e in events if e[0].endswith("checked") and e[1] in options]
                    if flipped:
                        fail(f"{way} on the chosen {name} changed the options: {flipped}")
                    after = chosen()
                    if after != before:
                        fail(f"{way} on the chosen {name} turned {before} into {after}")
                    do(retry, "Press")
                    wait_until("the settings back", lambda: "黒" in names() and "白" in names(), 10)
                    print(f"{way} on the chosen {name}: still {after}, played as {expected}")
    process.terminate()


if __name__ == "__main__":
    main()
