#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: uia_check.sh GAME_FOLDER UIA_PROBE.exe [TRANSCRIPT]
# Plays the Windows build under Wine as a Windows screen-reader user would, with a UI Automation
# client of our own beside it (uia_probe.exe), registered before the game starts: the client
# must see the window's elements with their names and a focus change onto an answer, and must
# receive every announcement of the play (the keys at the start, a pick's verdict, F2's and
# F1's replies, 30, 10 and 5 s left, the end) as a live-region change, whole, in order and
# once (judge_uia.py), and the same, with what varies between plays bracketed, as from every
# build (announcements.txt). Writes that transcript to TRANSCRIPT when given. Wine before 10 has
# no UI Automation client API to speak of: exits 77 (skipped) there.
set -uo pipefail
game=$(realpath "$1")
probe=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
wine_major=$(wine --version 2>/dev/null | sed -n 's/^wine-\([0-9]*\).*/\1/p')
if [ "${wine_major:-0}" -lt 10 ]; then
  echo "skip: $(wine --version 2>/dev/null || echo 'no Wine') has no UI Automation client API"
  exit 77
fi
# shellcheck source=../../scripts/x_server.sh
source "$here/../../scripts/x_server.sh"
# shellcheck source=../../scripts/windows/wine_prefix.sh
source "$here/../../scripts/windows/wine_prefix.sh"
work=$(mktemp -d)
export XDG_CACHE_HOME=$work/cache LC_ALL=C.UTF-8
cleanup() {
  for pid in ${probe_pid:-} ${game_pid:-}; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  wine_prefix_end
  stop_x_server
  rm -rf "$work"
}
trap cleanup EXIT
start_x_server || exit 1
wine_prefix_begin "$work/prefix"

# The client first, so that it hears the game from its very start.
wine "$probe" Тарвелин 100 >"$work/probe.out" 2>"$work/probe.err" &
probe_pid=$!
for _ in $(seq 600); do
  grep -qx ready "$work/probe.out" 2>/dev/null && break
  kill -0 "$probe_pid" 2>/dev/null || break
  sleep 0.1
done
grep -qx ready "$work/probe.out" || { echo "FAIL the client never got ready:"; cat "$work/probe.out" "$work/probe.err"; exit 1; }
wine "$game/tarvelin.exe" >/dev/null 2>"$work/game.err" &
game_pid=$!
window=$(find_window 487x337 300)
[ -n "$window" ] || { echo "FAIL the game's window never appeared"; exit 1; }

xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 3
key() { xdotool key "$1"; sleep "${2:-1}"; }
key Tab
key Tab
key 1 2     # the first answer starts the clock
key F2 2
key F1 2
# The end comes 60 s after the first answer.
sleep 60
wait "$probe_pid"
probe_pid=

status=0
python3 "$here/judge_uia.py" "$work/probe.out" "$work/transcript.txt" || status=1
[ -z "${3:-}" ] || cp "$work/transcript.txt" "$3"
# The same keys give the same announcements from every build, whichever toolkit it has.
if diff -u "$here/announcements.txt" "$work/transcript.txt"; then
  echo "ok   the announcements are the same as every build's (announcements.txt)"
else
  echo "FAIL the announcements differ from every build's (announcements.txt)"
  status=1
fi
[ "$status" -eq 0 ] || { echo "the game's standard error:"; cat "$work/game.err"; }
exit "$status"
