#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the fuzz targets' seed corpora (fuzz/corpus/NAME) from the test fixtures and the
replay corpus, with a few inputs of our own at the edges the fixtures do not reach.

  make-seeds.py        run from anywhere; the corpora are replaced whole
"""
import pathlib
import shutil
import tarfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
FIXTURES = ROOT / "tests" / "fixtures"
CORPUS = ROOT / "fuzz" / "corpus"
MAX_LINE = 65536  # the tool's line bound (tools/Input.h)


def replay_scripts():
    """The replay corpus's scripts, by name, and the golden scripts beside it."""
    scripts = {}
    with tarfile.open(FIXTURES / "tools" / "replay-corpus.tar.xz") as archive:
        for member in archive.getmembers():
            if member.isfile() and member.name.endswith(".txt"):
                scripts[pathlib.PurePath(member.name).stem] = archive.extractfile(member).read()
    for script in sorted((FIXTURES / "tools").glob("replay-*.txt")):
        scripts[script.stem] = script.read_bytes()
    return scripts


def storm_events(script):
    """A replay script as the storm's events: the same settings, buttons and clicks."""
    events = []
    for line in script.decode().splitlines():
        words = line.split(" ")
        if words[:2] == ["set", "opponent"] and len(words) == 3:
            events.append({"com": "a0", "2p": "a1"}.get(words[2], ""))
        elif words[:2] == ["set", "side"] and len(words) == 3:
            events.append({"black": "c0", "white": "c1"}.get(words[2], ""))
        elif words[:2] == ["set", "level"] and len(words) == 3 and words[2].isdigit():
            events.append("l%d" % (int(words[2]) - 1))
        elif words[:2] == ["set", "items"] and len(words) == 5:
            events += ["i%d=%s" % (i + 1, kind) for i, kind in enumerate(words[2:])]
        elif words == ["start"]:
            events.append("s")
        elif words == ["retry"]:
            events.append("r")
        elif words[0] == "click" and len(words) == 2 and words[1].isdigit():
            events.append("q" + words[1])
    return " ".join(e for e in events if e) + "\n"


def write(name, seeds):
    folder = CORPUS / name
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for seed_name, data in sorted(seeds.items()):
        (folder / seed_name).write_bytes(data if isinstance(data, bytes) else data.encode())


def main():
    scripts = replay_scripts()

    replay = dict(scripts)
    # A comment line at the bound is read; one byte more is too long, with and without an end.
    replay["line-at-bound"] = b"show\n#" + b"x" * (MAX_LINE - 1) + b"\nshow\n"
    replay["line-past-bound"] = b"show\n#" + b"x" * MAX_LINE + b"\nshow\n"
    replay["line-past-bound-no-end"] = b"show\n#" + b"x" * MAX_LINE
    replay["no-line-end"] = b"set opponent 2p\nstart\nclick 34"
    replay["crlf"] = b"start\r\nclick 34\r\nshow\r\n"
    write("replay_script", replay)

    positions = (FIXTURES / "tools" / "choose-positions.txt").read_bytes()
    choose = {"choose-positions": positions}
    for i, line in enumerate(positions.splitlines(keepends=True)):
        choose["position-%02d" % (i + 1)] = line
    choose["midgame-rows"] = (FIXTURES / "midgame.txt").read_bytes()
    choose["empty-centre"] = b"." * 64 + b" 1\n"
    choose["no-side"] = b"." * 27 + b"XO......OX" + b"." * 27 + b"\n"
    write("position_line", choose)

    arguments = {
        "perft": "perft\n3",
        "choose": "choose\n2\n--seed\n5",
        "replay": "replay\n--seed\n18446744073709551615",
        "arena": "arena\n--black\n1\n--white\n2\n--games\n2\n--jobs\n1\n--items\n1,2,3\n--seed\n7",
        "storm": "storm\n--events\n40\n--seed\n3\n--pause-chance\n0.5",
        "storm-replay": "storm\n--events\n10\n--replay-seed\n4\n--replay\ns q34 r@0 q43~ e",
        "help": "help",
        "unknown": "play\n--seed\n-1",
        "twice": "choose\n1\n--seed\n1\n--seed\n2",
        "no-value": "replay\n--seed",
    }
    write("arguments", arguments)

    games = {name: storm_events(script) for name, script in scripts.items()}
    games = {name: events for name, events in games.items() if events.strip()}
    # Buttons and settings in the pauses of a computer game, and a game ended during one.
    games["pauses"] = "7\na0 c0 l2 s r@0 s@1 a1@0 r~ s q34 e@2\n"
    games["items-in-pauses"] = "9\na1 i1=3 i2=4 i3=5 s q34 q43 s@0 r~ x\n"
    write("game_input", games)


if __name__ == "__main__":
    main()
