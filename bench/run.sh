#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the optimised tree and prints the benchmark tables (see bench/README.md): the shipped
# game beside a baseline Qt window on a private X server, then the engine's own operations.
# PAIRS (default 151) start-up pairs, CLICKS (default 200) clicks per kind; CORES (default "1 3")
# the numbers of cores the session is held to, one run each, the X server and the bus included,
# as on a small machine: FIRST_CORE (default 0) and those after it. RUNNER_CORE, a core outside
# those, moves the runner there, off the cores it measures; inside them it stays with them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" bench
bash "$root/scripts/build.sh" bench >/dev/null
bin=$root/build-bench
echo "Run on $(date -u +%Y-%m-%d), a machine of $(nproc --all) cores, $(. /etc/os-release && echo "$PRETTY_NAME")."
first=${FIRST_CORE:-0}
for cores in ${CORES:-1 3}; do
  held=$first-$((first + cores - 1))
  runner="on the same cores"
  if [ -n "${RUNNER_CORE:-}" ] && { [ "$RUNNER_CORE" -lt "$first" ] ||
    [ "$RUNNER_CORE" -ge $((first + cores)) ]; }; then
    runner="on core $RUNNER_CORE"
  fi
  echo
  echo "Held to $cores core$([ "$cores" -eq 1 ] || echo s) (taskset -c $held, the runner $runner):"
  echo
  BENCH_RUNNER_CORE=${RUNNER_CORE:-} taskset -c "$held" bash "$root/bench/in_session.sh" \
    "$bin/bench/bench_runner" "$bin/app/tarvelin" "$bin/bench/baseline_window" "${PAIRS:-151}" \
    "${CLICKS:-200}"
done
echo
"$bin/bench/engine_bench" --benchmark_min_time=0.2 2>/dev/null
