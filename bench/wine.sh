#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up comparison of run.sh for the Windows build, under Wine: the game as
# scripts/windows.sh packed it, beside the baseline window built with the same Qt for Windows
# and started from the same folder, in interleaved pairs on a private X server and session bus.
# Run scripts/windows.sh first. PAIRS (default 101) pairs; CORES (default "1 3") as in run.sh,
# Wine's server held to the same cores. Both programs pay Wine's own start, which a Windows
# player does not: the ratio is the game's cost diluted by it, the milliseconds show how much.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
stage=$root/build-windows/stage/tarvelin
baseline=$root/build-windows/game/bench/baseline_window.exe
if [ ! -f "$stage/tarvelin.exe" ] || [ ! -f "$baseline" ]; then
  echo "bench/wine.sh: no Windows build here; run scripts/windows.sh first" >&2
  exit 2
fi
bash "$root/scripts/setup.sh" bench
bash "$root/scripts/build.sh" bench >/dev/null
# shellcheck source=../scripts/windows/wine_prefix.sh
source "$root/scripts/windows/wine_prefix.sh"
work=$(mktemp -d)
end_run() {
  wine_prefix_end
  rm -rf "$work"
}
trap end_run EXIT
export XDG_CACHE_HOME=$work/cache LC_ALL=C.UTF-8
folder=$work/tarvelin
cp -r "$stage" "$folder"
cp "$baseline" "$folder/"
x86_64-w64-mingw32-strip "$folder/baseline_window.exe"
for program in tarvelin baseline_window; do
  # Wine 10 aborts with TMPDIR set, as the session sets it, and Wine 8 would look for its server
  # there and start another.
  printf '#!/bin/sh\nunset TMPDIR\nexec wine "%s"\n' "$folder/$program.exe" >"$work/start-$program"
  chmod +x "$work/start-$program"
done
# The first start in a new session brings up Wine's desktop process: not part of either figure.
printf '#!/bin/sh\n"%s" & sleep 5\nkill $!\nwait $! 2>/dev/null\nexec "$@"\n' "$work/start-tarvelin" >"$work/warm"
chmod +x "$work/warm"
wine_prefix_begin "$work/prefix"
wineserver -k
wineserver -w
echo "Run on $(date -u +%Y-%m-%d), a machine of $(nproc) cores, $(. /etc/os-release &&
  echo "$PRETTY_NAME"), $(wine --version)."
for cores in ${CORES:-1 3}; do
  echo
  echo "Held to $cores core$([ "$cores" -eq 1 ] || echo s) (taskset -c 0-$((cores - 1))):"
  echo
  # Kept running between starts, as Windows' own services are.
  taskset -c "0-$((cores - 1))" wineserver -p
  taskset -c "0-$((cores - 1))" bash "$root/bench/in_session.sh" "$work/warm" \
    "$root/build-bench/bench/bench_runner" "$work/start-tarvelin" "$work/start-baseline_window" \
    "${PAIRS:-101}" 0 | sed 's/| start-up,/| start-up under Wine,/'
  wineserver -k
  wineserver -w
done
