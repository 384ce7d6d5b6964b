#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy on every file of compile_commands.json, one per core, and fails when any
# reports a finding. A file that passed is not checked again while nothing clang-tidy reads has
# changed: the key of a pass is the file's translation unit as the compiler preprocesses it
# (every header it includes, with the build's flags), the compile command, every .clang-tidy of
# the source tree and clang-tidy's version. A header edited, a flag changed or a new clang-tidy
# make the files they touch due again.
#   clang_tidy.py CLANG_TIDY SOURCE_DIR BUILD_DIR JOBS [EXTRA_ARG...]
import concurrent.futures
import hashlib
import json
import os
import pathlib
import shlex
import subprocess
import sys
import time

CLANG_TIDY, SOURCE_DIR, BUILD_DIR, JOBS = sys.argv[1:5]
EXTRA_ARGS = sys.argv[5:]
PASSED_DIR = pathlib.Path(BUILD_DIR) / "clang-tidy-passed"


def preprocessing(arguments):
    """The compile command turned into one that writes the preprocessed unit to stdout."""
    out, skip = [], False
    for arg in arguments:
        if skip:
            skip = False
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-c", "-MD", "-MMD"):
            out.append(arg)
    return out + ["-E", "-o", "-"]


def common_key():
    digest = hashlib.sha256()
    version = subprocess.run([CLANG_TIDY, "--version"], capture_output=True, check=True)
    digest.update(version.stdout)
    digest.update(" ".join(EXTRA_ARGS).encode())
    for config in sorted(pathlib.Path(SOURCE_DIR).rglob(".clang-tidy")):
        if not config.relative_to(SOURCE_DIR).parts[0].startswith("build"):
            digest.update(str(config).encode() + config.read_bytes())
    return digest.digest()


def check(entry, common):
    """(file, None) when it passes, now or at its last check; (file, findings) otherwise."""
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    unit = subprocess.run(
        preprocessing(arguments), cwd=entry["directory"], capture_output=True, check=False
    )
    digest = hashlib.sha256(common)
    digest.update("\0".join(arguments).encode())
    digest.update(unit.stdout if unit.returncode == 0 else os.urandom(16))
    stamp = PASSED_DIR / digest.hexdigest()
    if stamp.exists():
        return entry["file"], None, False
    tidy = subprocess.run(
        [CLANG_TIDY, "-p", BUILD_DIR, "--quiet"]
        + [f"--extra-arg={arg}" for arg in EXTRA_ARGS]
        + [entry["file"]],
        capture_output=True,
        text=True,
        check=False,
    )
    findings = (tidy.stdout + tidy.stderr).strip()
    if tidy.returncode != 0 or "warning:" in findings or "error:" in findings:
        return entry["file"], findings or f"clang-tidy exited with {tidy.returncode}", True
    stamp.touch()
    return entry["file"], None, True


def main():
    started = time.monotonic()
    entries = json.loads((pathlib.Path(BUILD_DIR) / "compile_commands.json").read_text())
    PASSED_DIR.mkdir(exist_ok=True)
    common = common_key()
    failed, checked = [], 0
    with concurrent.futures.ThreadPoolExecutor(int(JOBS)) as pool:
        for file, findings, ran in pool.map(lambda e: check(e, common), entries):
            checked += ran
            if findings is not None:
                failed.append(file)
                print(f"== {file}\n{findings}", file=sys.stderr)
    print(
        f"{len(entries)} files: {checked} checked by clang-tidy, {len(entries) - checked} "
        f"unchanged since they passed; {len(failed)} with findings; "
        f"{time.monotonic() - started:.1f} s with {JOBS} at once"
    )
    return 1 if failed or not entries else 0


if __name__ == "__main__":
    sys.exit(main())
