#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The README as a reader meets it: every table has as many cells in each row as its header
(a rendered table drops the cells past it), and every command in its shell blocks is one the
project runs somewhere, or is named here as one it does not run, with why. A command added to
the README and to neither list fails the check. Usage: check_readme.py README.md"""

import re
import sys

# Each command the README shows, and what runs it.
RUN_BY = {
    "bash scripts/play.sh": "not run: it starts the game for a player and waits for the window "
                            "to close; its install and build steps are test.sh's own",
    "bash scripts/test.sh": ".ci/run, first leg, and in a fresh Debian 13 root",
    "bash scripts/windows.sh": ".ci/run, third leg",
    "bash scripts/setup.sh test && dpkg-buildpackage -us -uc -b":
        "DebianBuildsItsOwnWayAndThePackageHoldsTheGame (the same build, with the source too)",
    "sudo apt-get install ../tarvelin_1.1.0_*.deb": "check-install.sh installs the package so",
    "sudo apt-get remove tarvelin": "not run: removing a package is apt's own work",
    "cmake --preset default": "play.sh configures so (without the tests), build.sh with options",
    "cmake --build --preset default --target tarvelin": "play.sh builds so, in parallel",
    "cmake --build --preset default --target quiz_form_tests":
        "build.sh builds every target of the tree, this one among them",
    "ctest --preset default -N": "not run: it lists the tests and runs none",
    "ctest --preset default -R ScreenReader --output-on-failure": "test.sh runs every test",
    "ctest --preset default -R QuizForm.theKeyboardAlonePlaysTheGame": "test.sh runs every test",
    "bash bench/run.sh": "not run: a benchmark takes many minutes and needs a quiet machine",
    "bash bench/wine.sh": "not run: a benchmark, as run.sh, on the Windows build",
}

failures = 0


def fail(what):
    global failures
    failures += 1
    print("FAIL " + what)


def cells(row):
    # A pipe inside a code span or escaped does not split cells.
    row = re.sub(r"`[^`]*`", "code", row.replace("\\|", ""))
    return [c for c in row.strip().strip("|").split("|")]


def main(path):
    lines = open(path, encoding="utf-8").read().splitlines()
    tables = commands = 0
    in_block = False
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("```"):
            in_block = line.strip() == "```sh" if not in_block else False
        elif in_block:
            command = line.split("#", 1)[0].strip()
            if command:
                commands += 1
                if command not in RUN_BY:
                    fail(f"line {i + 1}: the command `{command}` is neither run nor named as not run")
        elif line.startswith("|") and i + 1 < len(lines) and re.match(r"^\|[\s:|-]+\|$", lines[i + 1]):
            tables += 1
            width = len(cells(line))
            i += 2
            while i < len(lines) and lines[i].startswith("|"):
                if len(cells(lines[i])) != width:
                    fail(f"line {i + 1}: {len(cells(lines[i]))} cells under a header of {width}")
                i += 1
            continue
        i += 1
    shown = {l.split("#", 1)[0].strip() for l in lines}
    for command in RUN_BY:
        if command not in shown:
            fail(f"`{command}` is listed here but the README no longer shows it")
    print(f"{tables} tables, {commands} commands; {failures} failed")
    return failures == 0


if __name__ == "__main__":
    sys.exit(0 if main(sys.argv[1]) else 1)
