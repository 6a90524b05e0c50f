#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game again and again on a private X server, session bus and accessibility bus, and
# lets bus_flood.py flood it with calls from many clients from its start to its close: its
# replies, its tree, its countdown and its end when its window is closed must hold up.
# Exits 77 (skipped) when the bus client cannot run here. Usage: bus_flood.sh PATH_TO_GAME
set -u
game=$1
# shellcheck source=bus_session.sh
source "$(dirname "$0")/bus_session.sh" 'import gi; gi.require_version("Atspi", "2.0")' "$@"
# No screen reader runs here; the toolkit serves the bus all the same when told to. The script
# starts each game itself, so that it can time each one's end.
timeout 600 "$python" "$here/bus_flood.py" "$game"
status=$?
[ "$status" -eq 124 ] && echo "FAIL: the flood did not end and was stopped"
exit "$status"
