#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds an optimised tree and prints the benchmark tables: start-up and idle cost of the game
# beside a bare Qt window under Xvfb, then the engine's own operations.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" xdotool
bash "$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release >/dev/null
bin=$root/build-bench/bench
unset QT_QPA_PLATFORM
# The pointer starts at the screen centre, over the window; park it outside for every run.
xvfb-run -a -s "-screen 0 800x600x24" sh -c 'xdotool mousemove 799 599 && exec "$@"' sh \
  "$bin/runner/bench_runner" "$bin/game/tarvelin_bench" "$bin/bare_window/bare_window" "${RUNS:-21}"
echo
"$bin/engine/engine_bench" --benchmark_min_time=0.2 2>/dev/null
