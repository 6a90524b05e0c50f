#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: build_qt.sh [--notices] PREFIX QT_VERSION CONFIGURE_OPTION...
# Builds Qt QT_VERSION for 64-bit Windows from Debian's own qt6-base source with the given
# configure options, installs it into PREFIX with the notices its attributions owe and a record
# of how it was built (PREFIX/notices), and writes PREFIX/build-costs.tsv: each build target with the seconds its
# compile and link steps took, summed over ninja's jobs, biggest first, so that what an option
# saves can be read off, and PREFIX/build-time.txt: the whole build's wall-clock and CPU time.
# PREFIX/.complete marks a finished build. With --notices, only the notices and the record are
# written anew, into a Qt built before, from the same source.
set -euo pipefail
usage="usage: build_qt.sh [--notices] PREFIX QT_VERSION CONFIGURE_OPTION..."
only_notices=
[ "${1:-}" != --notices ] || { only_notices=yes; shift; }
prefix=${1:?$usage}
qt_version=${2:?$usage}
shift 2
here=$(cd "$(dirname "$0")" && pwd)
configure=(-prefix "$prefix" "$@" -qt-host-path /usr -xplatform win32-g++
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake"
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get source -qq "qt6-base=$qt_version" >/dev/null 2>&1) ||
  (cd "$work" && apt-get source -qq qt6-base >/dev/null)
source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
notices() {
  python3 "$here/notices.py" collect "$source" "$prefix/notices"
  python3 "$here/notices.py" record "$prefix/notices" "$prefix" "$here" "$qt_version" \
    "${configure[@]}"
}
if [ -n "$only_notices" ]; then
  notices
  exit 0
fi
rm -rf "$prefix"
mkdir -p "$work/build"
cd "$work/build"
"$source/configure" "${configure[@]}" >"$work/configure.log" 2>&1 ||
  { tail -30 "$work/configure.log"; exit 1; }
TIMEFORMAT='%R %U %S'
{ time cmake --build . --parallel "$(nproc)" >"$work/build.log" 2>&1; } 2>"$work/time" ||
  { tail -30 "$work/build.log"; exit 1; }
cmake --install . >/dev/null
notices
# ninja's log: one line per output, "start end mtime output hash" in milliseconds; a step with
# several outputs is counted once. A step belongs to the target whose CMakeFiles/NAME.dir or
# NAME_autogen folder it writes into, else to its folder.
awk -F '\t' '!/^#/ && !seen[$1 FS $2 FS $5]++ {
    path = $4
    if (match(path, /CMakeFiles\/[^\/]+\.dir\//)) target = substr(path, RSTART + 11, RLENGTH - 16)
    else if (match(path, /[^\/]+_autogen\//)) target = substr(path, RSTART, RLENGTH - 9)
    else { target = path; sub(/\/[^\/]*$/, "", target) }
    cost[target] += ($2 - $1) / 1000
  }
  END { for (t in cost) printf "%s\t%.1f\n", t, cost[t] }' .ninja_log | sort -t "$(printf '\t')" -k2,2nr \
  >"$prefix/build-costs.tsv"
read -r wall user sys <"$work/time"
printf 'the build on %s cores: %s s, %s s of CPU time\n' "$(nproc)" "$wall" \
  "$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.1f", u + s }')" >"$prefix/build-time.txt"
touch "$prefix/.complete"
