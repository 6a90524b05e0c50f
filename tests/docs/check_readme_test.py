#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The README check fails on a README that is wrong in each way it checks: each case changes
one fact of the real README, and the check must fail naming it. The real README passes.
Usage: check_readme_test.py CHECK_README_PY README.md"""

import os
import subprocess
import sys
import tempfile

# name, text in the README, what it becomes, what the check must say
CASES = [
    ("a game's length", "lasts 60 seconds", "lasts 90 seconds", "the length of a game"),
    ("the carried time in words", "from\n2.7 s before that moment", "in the three seconds before that moment",
     "'three seconds' is a time this check cannot tie"),
    ("the carried time", "from\n2.7 s before that moment", "from\n3 s before that moment",
     "how long before a moment"),
    ("a moment", "at 30, 10 and 5", "at 30, 15 and 5", "the moments the seconds left"),
    ("the longest sound", "at most 250 ms", "at most 200 ms", "the longest sound"),
    ("an option left out", "| `TARVELIN_BENCH` | OFF |", "| `TARVELIN_BENCHES` | OFF |",
     "TARVELIN_BENCH is not in the README's table"),
    ("an option's default", "| `TARVELIN_FULL_SUITE` | ON |", "| `TARVELIN_FULL_SUITE` | OFF |",
     "the default OFF"),
    ("a path", "`scripts/make-icons.sh`", "`scripts/make-icon.sh`", "make-icon.sh"),
    ("a file of a folder", "`cue_sounds.h`", "`cue_sound.h`", "cue_sound.h"),
    ("a key the window does not take", "| F3 | anywhere |", "| F4 | anywhere |", "F4"),
    ("a key the window takes left out", "| arrow keys | on an answer |", "| Home | on an answer |",
     "Qt::Key_Up, which the key table does not name"),
    ("a test that is not there", "-R ScreenReader ", "-R ScreenWriter ", "matches no test"),
    ("a preset that is not there", "cmake --preset default ", "cmake --preset release ",
     "configurePreset `release`"),
    ("a figure", "## Build options",
     "| start-up | game |\n| --- | ---: |\n| exec to first pixel | 40.5 ms |\n\n## Build options",
     "a table of figures"),
    ("a measured time in prose", "## Build options", "A start takes 24.5 ms.\n\n## Build options",
     "'24.5 ms' is a time"),
]


def run(check, readme_text, tree):
    with tempfile.TemporaryDirectory() as folder:
        readme = os.path.join(folder, "README.md")
        with open(readme, "w", encoding="utf-8") as f:
            f.write(readme_text)
        result = subprocess.run([sys.executable, check, readme, tree], capture_output=True,
                                text=True)
    return result.returncode, result.stdout + result.stderr


def main(check, readme):
    tree = os.path.dirname(os.path.abspath(readme))
    text = open(readme, encoding="utf-8").read()
    failures = 0
    status, output = run(check, text, tree)
    if status != 0:
        print("FAIL the README as it is fails:\n" + output)
        failures += 1
    for name, old, new, expected in CASES:
        if old not in text:
            print(f"FAIL {name}: the README no longer holds {old!r}; change the case")
            failures += 1
            continue
        status, output = run(check, text.replace(old, new, 1), tree)
        if status == 0 or expected not in output:
            print(f"FAIL {name}: status {status}, wanted {expected!r}:\n{output}")
            failures += 1
    print(f"{len(CASES)} broken READMEs; {failures} failed")
    return failures == 0


if __name__ == "__main__":
    sys.exit(0 if main(sys.argv[1], sys.argv[2]) else 1)
