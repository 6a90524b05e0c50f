#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: phases.sh [RUNS]  Where the start-up's time goes: starts the game and the baseline
# window RUNS times each (default 40), alternately, in the benchmark's session held to CORES
# cores (default 1), and times the main thread's steps from outside with the kernel's uprobes:
# when each program enters main, has built its QApplication, and so on, until its first frame
# is painted. Prints the median of each, in ms from exec. Needs root (uprobes) and a kernel
# that has them; the programs carry no hook of their own. The X server's drawing of that frame
# comes after it: run.sh holds the figure the player sees.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "phases.sh: uprobes need root" >&2; exit 1; }
bash "$root/scripts/setup.sh" bench linux-perf binutils
bash "$root/scripts/build.sh" bench >/dev/null
bin=$root/build-bench
game=$bin/app/tarvelin
baseline=$bin/bench/baseline_window
runs=${1:-40}
cores=${CORES:-1}
work=$(mktemp -d)
group=tarvelin_phases_$$
cleanup() {
  perf probe -q -d "$group:*" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# SYMBOL's offset in FILE, from the symbol table or else the dynamic one (the whole listing is
# read: a reader that stopped early would end nm with SIGPIPE).
address() {
  { nm --defined-only "$1" 2>/dev/null || true; nm -D --defined-only "$1" 2>/dev/null || true; } |
    awk -v s="$2" '{ sub(/@.*/, "", $3) } $3 == s && !found { print "0x" $1; found = 1 }'
}
# A probe named NAME at the entry of SYMBOL in FILE, or at its return (named NAME__return).
probe() { # FILE NAME SYMBOL entry|return
  local at
  at=$(address "$1" "$3")
  [ -n "$at" ] || { echo "phases.sh: no $3 in $1" >&2; exit 1; }
  perf probe -q -x "$1" --add "$group:$2=$at$([ "$4" = return ] && echo %return)" >/dev/null
}
library() { ldd "$game" | awk -v l="$1" '$1 ~ l && !found { print $3; found = 1 }'; }
widgets=$(library libQt6Widgets)
probe "$game" game_main main entry
probe "$baseline" baseline_main main entry
probe "$widgets" qapplication _ZN12QApplicationC1ERiPPci return
probe "$game" fonts_joined _ZN16FontConfigLoader4waitEv return
probe "$game" window_built _ZN8QuizFormC1ESt8functionIFmvEEP7QWidget return
probe "$widgets" event_loop _ZN12QApplication4execEv entry
probe "$widgets" painted _ZN21QWidgetRepaintManager13paintAndFlushEv return

cat >"$work/starts.sh" <<EOF
for i in \$(seq $runs); do
  for program in "$game" "$baseline"; do
    "\$program" & started=\$!
    sleep 1
    kill -TERM "\$started"
    wait "\$started" 2>/dev/null || true
  done
done
EOF
# System-wide on the held cores: following each new thread instead would slow the program that
# starts more of them.
perf record -q -a -C "0-$((cores - 1))" -o "$work/trace.data" -e "$group:*" \
  -e sched:sched_process_exec -- taskset -c "0-$((cores - 1))" \
  bash "$root/bench/in_session.sh" bash "$work/starts.sh" >/dev/null 2>&1
perf script -i "$work/trace.data" -F tid,time,event,trace 2>/dev/null >"$work/trace.txt"

echo "Start-up steps on $cores core$([ "$cores" -eq 1 ] || echo s), $runs starts of each, median ms from exec (perf uprobes):"
echo
python3 - "$work/trace.txt" "$game" "$baseline" <<'EOF'
import re
import statistics
import sys

trace, game, baseline = sys.argv[1:4]
STEPS = [("main entered", "main"), ("QApplication built", "qapplication__return"),
         ("font configuration joined", "fonts_joined__return"),
         ("window built (QuizForm)", "window_built__return"),
         ("shown, event loop entered", "event_loop"), ("first frame painted", "painted__return")]
times = {game: [], baseline: []}
runs = {}  # each started program's process id: its exec time and the steps seen
for line in open(trace, encoding="utf-8", errors="replace"):
    m = re.match(r"\s*(\d+)\s+([\d.]+):\s+(\S+):\s*(.*)", line)
    if not m:
        continue
    tid, t, event, rest = int(m.group(1)), float(m.group(2)), m.group(3), m.group(4)
    if event == "sched:sched_process_exec":
        path = re.search(r"filename=(\S+)", rest)
        program = path.group(1) if path else ""
        if program in times:
            runs[tid] = {"exec": t, "seen": {}}
            times[program].append(runs[tid])
        continue
    if tid in runs:  # the main thread's steps only
        step = event.split(":", 1)[1].replace("game_", "").replace("baseline_", "")
        runs[tid]["seen"].setdefault(step, (t - runs[tid]["exec"]) * 1000)

def median(program, step):
    values = [r["seen"][step] for r in times[program] if step in r["seen"]]
    return f"{statistics.median(values):.1f}" if values else ""

print("| step | game | baseline |")
print("| --- | ---: | ---: |")
for label, step in STEPS:
    print(f"| {label} | {median(game, step)} | {median(baseline, step)} |")
EOF
