#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the software-centre screenshots from the real window on a private X server: the first
# question, and a game under way with the hint list shown. Usage: make-screenshots.sh [BUILD]
# (a built tree, default build/), whose game it starts and whose layout_spots tells where the
# controls stand. Writes docs/screenshots/*.png; the results are committed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" assets
build=${1:-$root/build}
game=$build/app/tarvelin
spots=$build/tests/window/layout_spots
# shellcheck source=x_server.sh
source "$root/scripts/x_server.sh"
out=$root/docs/screenshots
mkdir -p "$out"
cleanup() {
  if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi || true
  stop_x_server
}
trap cleanup EXIT
start_x_server
unset QT_QPA_PLATFORM
"$game" &
pid=$!
window=$(find_window '("tarvelin" "tarvelin")') || { echo "no game window" >&2; exit 1; }
xdotool mousemove 799 599
sleep 0.5
import -window "$window" "$out/first-question.png"
eval "$(xdotool getwindowgeometry --shell "$window")"
click() { # NAME INDEX: a click at the centre of that control
  local x y
  read -r x y < <("$spots" --centre "$1" "$2")
  xdotool mousemove $((X + x)) $((Y + y)) click 1
}
click Label1 3
sleep 0.2
click Option1 0
sleep 0.2
click Option1 1
xdotool mousemove 799 599
sleep 1.2
import -window "$window" "$out/hint-shown.png"
# REUSE-IgnoreStart
for f in "$out"/*.png; do
  printf 'SPDX-FileCopyrightText: 2026 Tarvelin developers\nSPDX-License-Identifier: GPL-3.0-or-later\n' >"$f.license"
done
# REUSE-IgnoreEnd
echo "wrote $(ls "$out"/*.png | xargs -n1 basename | tr '\n' ' ')"
