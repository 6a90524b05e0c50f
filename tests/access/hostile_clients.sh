#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private X server, session bus and accessibility bus, and runs hostile_clients.py
# there against the game: "random" (clients sending a random mix of calls while games are
# played) or "startup" (calls from the game's first moment on the bus, launch after launch).
# A run that does not end in its time is stopped and fails. Exits 77 (skipped) when the bus
# clients cannot run here. Usage: hostile_clients.sh random|startup PATH_TO_GAME
set -u
mode=$1
game=$2
# shellcheck source=bus_session.sh
source "$(dirname "$0")/bus_session.sh" 'from gi.repository import Gio' "$@"
# The run's own length and a margin for the start, the end and a slow sanitizer build.
limit=$(( ${HOSTILE_SECONDS:-75} + 120 ))
[ "$mode" = startup ] && limit=$(( ${HOSTILE_LAUNCHES:-10} * 15 + 60 ))
status=0
timeout -k 5 "$limit" "$python" "$here/hostile_clients.py" "$mode" "$game" \
  "$here/../../engine/question_bank.h" || status=$?
[ "$status" -eq 124 ] && echo "FAIL: the run did not end within $limit s and was stopped"
exit "$status"
