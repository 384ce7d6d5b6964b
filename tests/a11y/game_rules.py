# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the accessibility clients of the tests share: the game's texts, the rules played out
independently of the program to know what its window must say, the bus's event pump, and how
the program is started and found on the bus."""

import re
import subprocess
import time

import pyatspi
from gi.repository import GLib

BLACK, WHITE = 1, 2
SQUARES = [row * 10 + column for row in range(1, 9) for column in range(1, 9)]
DIRECTIONS = [(0, -1), (1, 0), (0, 1), (-1, 0), (1, -1), (1, 1), (-1, 1), (-1, -1)]
SQUARE_NAME = re.compile(r"^([1-8])行([1-8])列 (なし|黒|白)$")

PROMPT = "設定を選択後〔ゲーム開始〕ボタンを押して下さい"
TURN = {BLACK: "黒の番です", WHITE: "白の番です"}
# The side that passed, then the side to move again.
PASSED = {WHITE: "白はパスにより黒の番です", BLACK: "黒はパスにより白の番です"}
REFUSED = "そこには置けません"
WINS = {BLACK: "黒の勝利です！", WHITE: "白の勝利です！"}
PERFECT = {BLACK: "黒の完全勝利です！", WHITE: "白の完全勝利です！"}
DRAW = "引き分けです"
REVERSE_ATTACK = "リバースアタック！"


def pump(seconds=0.0):
    """Delivers the bus's events for the given time, at least once."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def poll(condition, seconds):
    """Delivers the bus's events and asks the condition until it holds or the time is up; the
    condition's value, falsy when it never held."""
    end = time.monotonic() + seconds
    while True:
        pump()
        result = condition()
        if result or time.monotonic() >= end:
            return result
        time.sleep(0.02)


# --- The rules, played out here to know what the window must say. ---


def column_row(n):
    return n % 10, n // 10


def flips(board, n, side):
    if board[n]:
        return []
    x, y = column_row(n)
    turned = []
    for dx, dy in DIRECTIONS:
        line = []
        cx, cy = x + dx, y + dy
        while 1 <= cx <= 8 and 1 <= cy <= 8 and board[cy * 10 + cx] == 3 - side:
            line.append(cy * 10 + cx)
            cx, cy = cx + dx, cy + dy
        if line and 1 <= cx <= 8 and 1 <= cy <= 8 and board[cy * 10 + cx] == side:
            turned += line
    return turned


def legal(board, side):
    return [n for n in SQUARES if flips(board, n, side)]


def opening():
    board = {n: 0 for n in SQUARES}
    board[44] = board[55] = BLACK
    board[45] = board[54] = WHITE
    return board


def counts(board):
    return {side: sum(1 for n in SQUARES if board[n] == side) for side in (BLACK, WHITE)}


def run_program(program, env, log_path, run):
    """Starts the program with env, its stderr written to log_path, and hands the process to run;
    the program is killed once run returns or fails, unless it has ended by itself."""
    with open(log_path, "w") as log:
        process = subprocess.Popen([program], env=env, stderr=log)
        try:
            run(process)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()


def application_of(pid):
    """The program of process pid on the accessibility bus once it shows a window; None before."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        except Exception:
            continue
    return None
