#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game in a real X server, takes a screenshot of its window and checks the colour
# at a few spots of known controls. Usage: smoke_xvfb.sh PATH_TO_GAME
set -euo pipefail

game=$1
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
xwininfo -id "$window" | grep -q 'geometry 487x337' || { echo "the window is not 487x337"; exit 1; }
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
check 5 5 192,192,255 "window"
check 70 4 255,192,128 "title label"
check 478 12 192,192,255 "hint spot"
check 10 36 255,0,0 "new-game button"
check 99 36 255,128,0 "interval label"
check 291 36 255,128,0 "score label"
check 462 110 128,255,128 "upper answer"
check 462 180 255,128,255 "lower answer"
echo "$((8 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
