#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: sounds.sh RUNS GAME [wine]  Plays RUNS whole games as tests/sound/game_sounds.sh does
# (with "wine", GAME is the Windows build's tarvelin.exe) and prints, for each kind of event,
# how many of its sounds were heard and after how long: from the key, or from the moment of a
# warning or of the end, to the sound's onset on the sound server's sink.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=${1:?usage: sounds.sh RUNS GAME [wine]}
shift
delays=$(mktemp)
game_log=$(mktemp)
trap 'rm -f "$delays" "$game_log"' EXIT
failed=0
for _ in $(seq "$runs"); do
  # A game that failed a check says which, and with which seed it can be played again.
  GAME_SOUNDS_DELAYS=$delays bash "$here/../tests/sound/game_sounds.sh" "$@" >"$game_log" 2>&1 ||
    { failed=$((failed + 1)); grep -E '^(seed|FAIL)' "$game_log" >&2; }
done
python3 - "$delays" "$runs" "$failed" <<'PY'
import statistics, sys
by = {}
for line in open(sys.argv[1]):
    kind, ms = line.split("\t")
    by.setdefault(kind, []).append(float(ms))
print(f"{sys.argv[2]} games, {sys.argv[3]} of them failed a check")
print("| event | sounds | median | max |\n| --- | ---: | ---: | ---: |")
for kind in sorted(by):
    d = by[kind]
    print(f"| {kind} | {len(d)} | {statistics.median(d):.1f} ms | {max(d):.1f} ms |")
every = [x for d in by.values() for x in d]
print(f"| all | {len(every)} | {statistics.median(every):.1f} ms | {max(every):.1f} ms |")
PY
