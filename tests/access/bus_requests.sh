#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on a private X server, session bus and accessibility bus, and lets
# bus_requests.py ask it every text query and every edit a client can send. A hang fails the
# test within the time given to it, and the game must still run and answer afterwards.
# Exits 77 (skipped) when the bus client cannot run here. Usage: bus_requests.sh PATH_TO_GAME
set -u
game=$1
# shellcheck source=bus_session.sh
source "$(dirname "$0")/bus_session.sh" 'import gi; gi.require_version("Atspi", "2.0")' "$@"
cleanup() {
  if [ -n "${game_pid:-}" ]; then kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; fi || true
  rm -rf "$work"
}
trap cleanup EXIT
unset QT_QPA_PLATFORM
# No screen reader runs here; the toolkit serves the bus all the same when told to.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/game.out" 2>&1 &
game_pid=$!

status=0
timeout 600 "$python" "$here/bus_requests.py" || status=$?
[ "$status" -eq 124 ] && echo "FAIL: the bus client got no answer and was stopped"
if kill -0 "$game_pid" 2>/dev/null; then
  echo "ok   the game runs on"
else
  echo "FAIL the game ended:"
  cat "$work/game.out"
  status=1
fi
exit "$status"
