#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: crossings.sh [BUILD_DIR]  Counts the calls between engine/ and window/ in one scoring
# click. It builds the game's libraries with every function entry hooked (-finstrument-functions,
# unoptimised, so each call is a call), links probe.cpp against them, clicks the scoring answer
# of a running game once and looks up each call's callee and call site in the debug
# information. A call whose site lies in one folder and whose callee in the other is a crossing;
# implicit members (copies, destructors) count too, as the compiler makes them calls. Reads of
# another folder's data members are not calls and are not counted.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=${1:-$root/build-crossings}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF \
  "-DCMAKE_CXX_FLAGS=-finstrument-functions -finstrument-functions-exclude-file-list=/usr/" \
  >/dev/null
cmake --build "$build" --target window --parallel "$(nproc)" >/dev/null
qt=$(pkg-config --cflags --libs Qt6Widgets Qt6DBus)
# shellcheck disable=SC2086 # qt holds several flags
c++ -std=c++20 -g -O0 -fPIE -pie -I window -I engine -I window/access -I sound \
  bench/crossings/probe.cpp bench/crossings/hooks.cpp -o "$build/crossings_probe" \
  "$build/window/libwindow.a" "$build/window/access/libaccess.a" "$build/sound/libsound.a" \
  "$build/engine/libengine.a" $qt -ldl
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$build/crossings_probe" "$work/hidden" "$work/shown"
# The folder of each address's innermost source line: engine, window or other.
folders() {
  addr2line -e "$build/crossings_probe" |
    sed -E "s#^$root/##; s#^${build#"$root"/}/##; s#^(engine|window)/.*#\1#; t; s#.*#other#"
}
for hint in hidden shown; do
  echo "With the hint list $hint:"
  cut -d' ' -f2 "$work/$hint" | folders >"$work/site"
  cut -d' ' -f1 "$work/$hint" | folders >"$work/callee"
  cut -d' ' -f1 "$work/$hint" | addr2line -f -C -e "$build/crossings_probe" | sed -n 'p;n' >"$work/name"
  paste -d' ' "$work/site" "$work/callee" "$work/name" |
    awk '($1 == "engine" && $2 == "window") || ($1 == "window" && $2 == "engine") {
           n++; print "  " n ": " $1 " -> " $2 ": " substr($0, length($1 $2) + 3) }
         END { print "  " n + 0 " crossings in one scoring click (" NR " instrumented calls)" }'
done
