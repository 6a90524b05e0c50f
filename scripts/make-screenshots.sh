#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the software-centre screenshots from the real window on a private X server: the first
# question, and a game under way with the hint list shown. Usage: make-screenshots.sh [GAME]
# (default build/app/tarvelin). Writes docs/screenshots/*.png; the results are committed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/app/tarvelin}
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
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --classname tarvelin 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no game window" >&2; exit 1; }
xdotool mousemove 799 599
sleep 0.5
import -window "$window" "$out/first-question.png"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 476)) $((Y + 12)) click 1
sleep 0.2
xdotool mousemove $((X + 244)) $((Y + 124)) click 1
sleep 0.2
xdotool mousemove $((X + 244)) $((Y + 172)) click 1
xdotool mousemove 799 599
sleep 1.2
import -window "$window" "$out/hint-shown.png"
# REUSE-IgnoreStart
for f in "$out"/*.png; do
  printf 'SPDX-FileCopyrightText: 2026 Tarvelin developers\nSPDX-License-Identifier: GPL-3.0-or-later\n' >"$f.license"
done
# REUSE-IgnoreEnd
echo "wrote $(ls "$out"/*.png | xargs -n1 basename | tr '\n' ' ')"
