#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on a private X server, session bus and accessibility bus, and lets
# bus_requests.py ask it every text query and every edit a client can send. A hang fails the
# test within the time given to it, and the game must still run and answer afterwards.
# Exits 77 (skipped) when the bus client cannot run here. Usage: bus_requests.sh PATH_TO_GAME
set -u
game=$1
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
for tool in Xvfb dbus-run-session "$python"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "SKIP: no AT-SPI client library for Python"; exit 77; }
if [ -z "${BUS_REQUESTS_INSIDE:-}" ]; then
  BUS_REQUESTS_INSIDE=1 exec bash "$here/../../scripts/desktop_session.sh" bash "$0" "$@"
fi

work=$(mktemp -d)
cleanup() {
  if [ -n "${game_pid:-}" ]; then kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; fi || true
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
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
