#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the replay corpus: game scripts for `karunedora-lab replay` and the tool's answers to
# them, packed into one archive that the replay_corpus test unpacks and plays again.
#
#   python3 tests/tools/make-replay-corpus.py build/default/bin/karunedora-lab \
#       tests/fixtures/tools/replay-corpus.tar.xz
#
# The scripts are made deterministically (fixed seeds) by playing each game against the tool
# itself: after every click the generator reads the window the tool shows and picks a legal
# square for the side to move, so the games run to their ends through passes, wipe-outs and
# draws. The recorded answers are what the game did when the corpus was made; the test holds
# every later version of the game to them. Rerun this only to extend the corpus on purpose.
import io
import random
import subprocess
import sys
import tarfile
from concurrent.futures import ThreadPoolExecutor

NONE, CORNER, SQUARE, MULTI, CROSS, REVERSE, RANDOM = range(7)
WINS = {"黒の勝利です！", "白の勝利です！", "引き分けです", "白の完全勝利です！", "黒の完全勝利です！"}
DIRECTIONS = [(0, -1), (1, 0), (0, 1), (-1, 0), (1, -1), (1, 1), (-1, 1), (-1, -1)]


def flips(board, row, column, stone):
    """Stones turned by `stone` placed at (row, column), rows and columns 0-7."""
    if board[row][column] != ".":
        return []
    other = "O" if stone == "X" else "X"
    turned = []
    for dx, dy in DIRECTIONS:
        line = []
        r, c = row + dy, column + dx
        while 0 <= r < 8 and 0 <= c < 8 and board[r][c] == other:
            line.append((r, c))
            r, c = r + dy, c + dx
        if line and 0 <= r < 8 and 0 <= c < 8 and board[r][c] == stone:
            turned += line
    return turned


def legal(board, stone):
    return {(r, c): flips(board, r, c, stone) for r in range(8) for c in range(8)
            if flips(board, r, c, stone)}


def play(board, row, column, stone):
    rows = [list(line) for line in board]
    for r, c in flips(board, row, column, stone) + [(row, column)]:
        rows[r][c] = stone
    return ["".join(line) for line in rows]


def square(move):
    return (move[0] + 1) * 10 + move[1] + 1


OPENING = ["........", "........", "........", "...XO...", "...OX...", "........", "........",
           "........"]


def find_games(winner, count, rng, ends):
    """Two-player move lists from the opening whose last board `ends` accepts; `winner` plays
    the move that turns most stones, or nearly most."""
    found = []
    for _ in range(200000):
        board, stone, moves = OPENING, "X", []
        while len(moves) < 24:
            options = legal(board, stone)
            if not options:
                stone = "O" if stone == "X" else "X"
                options = legal(board, stone)
                if not options:
                    break
            if stone == winner:
                best = max(len(t) for t in options.values())
                choice = rng.choice(sorted(m for m, t in options.items() if len(t) >= best - 1))
            else:
                choice = rng.choice(sorted(options))
            board = play(board, *choice, stone)
            moves.append(square(choice))
            stone = "O" if stone == "X" else "X"
        if ends(board, stone) and moves not in found:
            found.append(moves)
            if len(found) == count:
                break
    return found


class Tool:
    def __init__(self, path):
        self.path = path

    def run(self, lines, seed):
        result = subprocess.run([self.path, "replay", "--seed", str(seed)],
                                input="\n".join(lines) + "\n", capture_output=True, text=True)
        return result.returncode, result.stdout, result.stderr

    def window(self, lines, seed):
        """The window after `lines`, or None when the run stopped (out of draws)."""
        status, out, _ = self.run(lines + ["show"], seed)
        if status == 3:
            return None
        block = out.split("---\n")[-2].splitlines()
        turn = int(block[12].split()[1])
        return {"board": block[:8], "message": block[9][len("message "):], "turn": turn}


def settings(rng, plan):
    lines = []
    if plan["opponent"] == "2p":
        lines.append("set opponent 2p")
    else:
        lines.append("set opponent com")
        lines.append("set side " + plan["side"])
        lines.append("set level %d" % plan["level"])
    lines.append("set items %d %d %d" % tuple(plan["items"]))
    return lines


def make_game(tool, number, plan):
    """Plays one script to its end against the tool and returns (lines, seed)."""
    rng = random.Random(1000 + number)
    seed = plan.get("seed", number)
    lines = ["# %s" % plan["about"]]
    if plan.get("draws"):
        lines.append("draws " + " ".join("%.6f" % rng.random() for _ in range(plan["draws"])))
    if plan.get("click before start"):
        lines += ["click 35", "show"]
    lines += settings(rng, plan) + ["show", "start", "show"]
    forced = list(plan.get("moves", []))
    retries = list(plan.get("retries", []))
    policy = plan.get("policy", "random")
    clicks = 0
    while clicks < 80:
        shown = tool.window(lines, seed)
        if shown is None or shown["message"] in WINS or shown["turn"] == 0:
            break
        if retries and clicks == retries[0]["after"]:
            retry = retries.pop(0)
            lines.append("retry")
            lines.append("show")
            if retry.get("settings"):
                lines += settings(rng, retry["settings"])
            if retry.get("stop"):
                break
            lines += ["start", "show"]
            forced = list(retry.get("moves", []))
            policy = retry.get("policy", policy)
            clicks += 1
            continue
        stone = "X" if shown["turn"] == 1 else "O"
        options = legal(shown["board"], stone)
        if not options:
            break
        if forced:
            move = forced.pop(0)
        else:
            if rng.random() < plan.get("mistakes", 0.0):
                # A refused click: an empty square that turns nothing, or an occupied one.
                lines += ["click %d" % rng.choice([11, 18, 44, 45, 81, 88, 99]), "show"]
            ordered = sorted(options)
            if policy == "greedy":
                best = max(len(options[m]) for m in ordered)
                move = square(rng.choice([m for m in ordered if len(options[m]) == best]))
            elif policy == "meagre":
                least = min(len(options[m]) for m in ordered)
                move = square(rng.choice([m for m in ordered if len(options[m]) == least]))
            elif policy == "corners":
                corners = [m for m in ordered if m[0] in (0, 7) and m[1] in (0, 7)]
                move = square(rng.choice(corners or ordered))
            else:
                move = square(rng.choice(ordered))
        lines += ["click %d" % move, "show"]
        if plan.get("settings mid-game") and clicks == 6:
            lines += ["set level 1", "set items 5 5 5", "set opponent 2p", "show"]
        clicks += 1
    return lines, seed


def plans():
    rng = random.Random(20261220)
    out = []
    policies = ["random", "greedy", "meagre", "corners"]
    # The computer at every level on either side, item lists drawn across all seven kinds.
    for level in range(1, 6):
        for side in ("black", "white"):
            for k in range(13):
                items = [rng.randrange(7) for _ in range(3)]
                if k == 0:
                    items = [NONE, NONE, NONE]
                elif k == 1:
                    items = [RANDOM, RANDOM, RANDOM]
                out.append({"about": "level %d, the computer on %s, items %s" %
                            (level, side, items), "opponent": "com", "side": side,
                            "level": level, "items": items, "policy": policies[k % 4],
                            "mistakes": 0.05 if k % 3 == 0 else 0.0,
                            "draws": 600 if k == 5 else 0,
                            "settings mid-game": k == 7})
    # Two players, every item kind on every square.
    for kind in range(7):
        for k in range(5):
            items = [kind, kind, kind] if k < 2 else [kind, rng.randrange(7), rng.randrange(7)]
            out.append({"about": "two players, items %s" % items, "opponent": "2p",
                        "items": items, "policy": policies[(kind + k) % 4],
                        "mistakes": 0.05 if k == 4 else 0.0, "draws": 400 if k == 3 else 0,
                        "click before start": k == 2})
    # Retries mid-game, with new settings for the game after them.
    for k in range(14):
        level = k % 5 + 1
        first = {"opponent": "com" if k % 2 else "2p", "side": ("black", "white")[k % 3 % 2],
                 "level": level, "items": [rng.randrange(7) for _ in range(3)]}
        second = {"opponent": "2p" if k % 2 else "com", "side": ("white", "black")[k % 2],
                  "level": 5 - k % 5, "items": [rng.randrange(7) for _ in range(3)]}
        retries = [{"after": 4 + k, "settings": second}]
        if k % 4 == 0:
            retries.append({"after": 12 + 2 * k, "settings": first})
        if k == 13:
            retries = [{"after": 10, "stop": True}]
        out.append(dict(first, about="a retry mid-game, then another game", retries=retries,
                        policy=policies[k % 4]))
    # Wipe-outs between two players, without items and with items that may spoil them.
    search = random.Random(7)
    for winner, name in (("X", "black"), ("O", "white")):
        loser = "O" if winner == "X" else "X"
        wiped = lambda board, stone: not any(loser in line for line in board)
        for k, moves in enumerate(find_games(winner, 5, search, wiped)):
            items = [NONE, NONE, NONE] if k < 3 else [(CROSS, REVERSE)[k - 3], RANDOM, SQUARE]
            out.append({"about": "%s takes every stone, items %s" % (name, items),
                        "opponent": "2p", "items": items, "moves": moves, "policy": "random"})
    # Both sides still on the board, squares still empty, and neither side can move.
    def stuck(board, stone):
        flat = "".join(board)
        return ("." in flat and "X" in flat and "O" in flat and not legal(board, "X")
                and not legal(board, "O"))
    for k, moves in enumerate(find_games("X", 3, search, stuck)):
        out.append({"about": "neither side can move before the board is full",
                    "opponent": "2p", "items": [NONE, NONE, NONE], "moves": moves,
                    "policy": "random"})
    return out


def coverage(played):
    """What the corpus holds, counted from the recorded answers."""
    ends = {"黒の勝利です！": "black wins", "白の勝利です！": "white wins", "引き分けです": "draw",
            "白の完全勝利です！": "white takes every stone", "黒の完全勝利です！": "black takes every stone"}
    counts = {}

    def count(key):
        counts[key] = counts.get(key, 0) + 1
    for lines, out in played:
        script = "\n".join(lines)
        mode = "two players" if "opponent 2p" in script else "computer"
        for line in lines:
            if line.startswith(("set level", "set side", "retry", "draws", "start")):
                count(" ".join(line.split()[:3 if line.startswith("set") else 1]))
            if line.startswith("set items"):
                for kind in sorted(set(line.split()[2:])):
                    count("item kind " + kind)
        previous = None
        for block in out.split("---\n")[:-1]:
            rows = block.splitlines()
            message = rows[9][len("message "):]
            if message in ends and message != previous:
                count("%s: %s" % (mode, ends[message]))
                if "." in "".join(rows[:8]):
                    count("%s: game over with empty squares" % mode)
            if "パスにより" in message:
                count("%s: pass shown" % mode)
            previous = message
    return counts


def main():
    tool = Tool(sys.argv[1])
    archive = sys.argv[2]
    games = plans()
    # Draws at the end: extra two-player and computer games, kept when the board ends even.
    with ThreadPoolExecutor(max_workers=4) as pool:
        played = list(pool.map(lambda ns: make_game(tool, *ns), enumerate(games, 1)))
        extra, number = [], len(games) + 1
        attempts = 0
        while len(extra) < 8 and attempts < 600:
            batch = []
            for _ in range(8):
                computer = attempts % 2 == 1
                plan = {"about": "a game that ends even", "opponent": "com" if computer else "2p",
                        "side": ("black", "white")[attempts // 2 % 2],
                        "level": attempts % 5 + 1, "items": [NONE, NONE, NONE] if attempts % 3
                        else [CORNER, SQUARE, MULTI], "policy": "random"}
                batch.append((number + attempts, plan))
                attempts += 1
            for lines, seed in pool.map(lambda ns: make_game(tool, *ns), batch):
                if "引き分けです" in tool.run(lines, seed)[1] and len(extra) < 8:
                    extra.append((lines, seed))
        played += extra
    index, recorded = [], []
    buffer = io.BytesIO()
    with tarfile.open(fileobj=buffer, mode="w:xz") as tar:
        def add(name, text):
            data = text.encode()
            info = tarfile.TarInfo("replay-corpus/" + name)
            info.size = len(data)
            info.mtime = 0
            tar.addfile(info, io.BytesIO(data))
        for number, (lines, seed) in enumerate(played, 1):
            name = "game-%03d" % number
            status, out, err = tool.run(lines, seed)
            add(name + ".txt", "\n".join(lines) + "\n")
            add(name + ".out", out)
            add(name + ".err", err)
            index.append("%s %d %d" % (name, seed, status))
            recorded.append((lines, out))
        add("index.txt", "\n".join(index) + "\n")
    with open(archive, "wb") as f:
        f.write(buffer.getvalue())
    print("%d scripts" % len(played))
    for key, value in sorted(coverage(recorded).items()):
        print("%5d %s" % (value, key))


if __name__ == "__main__":
    main()
