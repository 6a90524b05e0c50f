#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: instructions.sh [SECONDS]  Where the start-up's work goes: counts the instructions of
# one start of the game and one of the baseline window with callgrind, each in the benchmark's
# own session, stopped after SECONDS (default 30: under callgrind a start takes a few seconds,
# the rest is idle). Prints, for each, the instructions of every thread, those of the loader
# before main, of the font configuration, of a few costly pieces of work and of each of main's
# steps, all inclusive. Counts move well under 1 % between runs, so two builds can be compared
# one run each; they leave out the X server, the kernel and waiting, which the timed figures
# of run.sh hold.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" bench valgrind
bash "$root/scripts/build.sh" bench >/dev/null
bin=$root/build-bench
seconds=${1:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One start of PROGRAM under callgrind into OUT, stopped by its process id after the wait.
cat >"$work/count.sh" <<'EOF'
valgrind --tool=callgrind --callgrind-out-file="$2" "$1" >/dev/null 2>"$2.log" &
counted=$!
sleep "$3"
kill -TERM "$counted"
wait "$counted" || true
EOF
for program in app/tarvelin bench/baseline_window; do
  name=$(basename "$program")
  bash "$root/bench/in_session.sh" bash "$work/count.sh" "$bin/$program" "$work/$name.out" \
    "$seconds"
  callgrind_annotate --tree=calling --inclusive=yes "$work/$name.out" >"$work/$name.tree" \
    2>/dev/null
done

python3 - "$work/tarvelin.tree" "$work/baseline_window.tree" <<'EOF'
import re
import sys

LINE = re.compile(r"\s*([\d,]+) \([^)]*\)\s+([<>*])\s+(.*)")

def read(path):
    """Inclusive counts of every function, and of each call from main."""
    total, inclusive, from_main, current = 0, {}, {}, None
    for line in open(path, encoding="utf-8", errors="replace"):
        if "PROGRAM TOTALS" in line:
            total = int(line.split()[0].replace(",", ""))
        m = LINE.match(line)
        if not m:
            continue
        count = int(m.group(1).replace(",", ""))
        name = re.sub(r" \(\d+x\)", "", m.group(3)).split(" [")[0]
        name = re.sub(r"^(\?\?\?|[^ ]*\.(c|h|S|cc|cpp)):", "", name)
        if m.group(2) == "*":
            current = name
            inclusive[name] = max(inclusive.get(name, 0), count)
        elif m.group(2) == ">" and current == "main":
            from_main[name] = from_main.get(name, 0) + count
    return total, inclusive, from_main

def row(label, game, base):
    ratio = f"{game / base:.2f}" if base else ""
    print(f"| {label} | {game / 1e6:.2f} | {base / 1e6:.2f} | {ratio} |")

game, base = read(sys.argv[1]), read(sys.argv[2])
print("| instructions, millions | game | baseline | game / baseline |")
print("| --- | ---: | ---: | ---: |")
row("every thread, until stopped", game[0], base[0])
for label, function in (("the loader before main", "_dl_start"),
                        ("the font configuration (FcInit)", "FcInit"),
                        ("the toolkit's font database and the font (QFontDatabasePrivate::load)",
                         "QFontDatabasePrivate::load(QFontPrivate const*, int)"),
                        ("the rules box's text (QPlainTextEdit::setPlainText)",
                         "QPlainTextEdit::setPlainText(QString const&)"),
                        ("loading mouse cursors (XcursorLibraryLoadCursor)",
                         "XcursorLibraryLoadCursor"),
                        ("painting (QWidgetRepaintManager::paintAndFlush)",
                         "QWidgetRepaintManager::paintAndFlush()"),
                        ("main", "main")):
    row(label, game[1].get(function, 0), base[1].get(function, 0))
steps = sorted(set(game[2]) | set(base[2]), key=lambda f: -max(game[2].get(f, 0), base[2].get(f, 0)))
for function in steps:
    if max(game[2].get(function, 0), base[2].get(function, 0)) >= 50_000:
        row(f"main: {function.split('(')[0]}", game[2].get(function, 0), base[2].get(function, 0))
print()
print("The baseline loads the font configuration in its first text, inside its text box's "
      "constructor; the game loads it on a thread of its own, beside the toolkit's start.")
EOF
