#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game in a real X server, takes a screenshot of its window and checks the colour
# at one spot of each coloured control, as the layout table gives them (layout_spots); then,
# with no window manager to stop it, resizes the window as any X client can, and checks that
# the window takes its size back.
# Usage: smoke_xvfb.sh PATH_TO_GAME PATH_TO_LAYOUT_SPOTS
set -euo pipefail

game=$1
spots=$("$2")
size=$("$2" --size)
# shellcheck source=../../scripts/x_server.sh
source "$(dirname "$0")/../../scripts/x_server.sh"
shot=$(mktemp --suffix=.png)
cleanup() {
  if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi || true
  stop_x_server
  rm -f "$shot"
}
trap cleanup EXIT
start_x_server
unset QT_QPA_PLATFORM
"$game" &
pid=$!

window=$(find_window '("tarvelin" "tarvelin")') || { echo "no game window appeared"; exit 1; }
xwininfo -id "$window" | grep -q "geometry $size" || { echo "the window is not $size"; exit 1; }
sleep 0.5 # let the first frame settle
import -window "$window" "$shot"

failures=0
check() { # x y expected-rgb what
  local got
  got=$(convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:)
  if [ "$got" = "$3" ]; then
    echo "ok   $4 at ($1,$2): $got"
  else
    echo "FAIL $4 at ($1,$2): got $got, want $3"
    failures=$((failures + 1))
  fi
}
count=0
while read -r x y rgb what; do
  check "$x" "$y" "$rgb" "$what"
  count=$((count + 1))
done <<<"$spots"

xdotool windowsize "$window" 200 100
for _ in $(seq 20); do
  sleep 0.1
  xwininfo -id "$window" | grep -q "geometry $size" && break
done
if xwininfo -id "$window" | grep -q "geometry $size"; then
  echo "ok   resized to 200x100 by another client, the window takes back $size"
  count=$((count + 1))
else
  echo "FAIL resized to 200x100 by another client, the window stays $(xwininfo -id "$window" | sed -n 's/.*geometry \([^+-]*\).*/\1/p')"
  failures=$((failures + 1))
fi
echo "$((count - failures)) passed, $failures failed"
[ "$count" -gt 0 ] && [ "$failures" -eq 0 ]
