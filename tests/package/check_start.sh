#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a graphical session the game says so in one line and exits with status 1, and no
# option of the toolkit's reaches it. Usage: check_start.sh BINARY
set -uo pipefail
game=$1
failures=0
check() { if "${@:2}"; then echo "ok   $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi; }

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR=/nonexistent \
  "$game" 2>&1)
status=$?
echo "status $status: $out"
check "exits with status 1" test "$status" -eq 1
check "says so in one line, in Bulgarian and English" \
  grep -qxE 'tarvelin: .*графична среда.* / .*graphical session.*' <<<"$out"
check "prints nothing else" test "$(wc -l <<<"$out")" -eq 1

# A toolkit option would abort the same start with its own words; the game ignores it.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 3 \
  "$game" -platform nonexistent -reverse 2>&1)
status=$?
check "toolkit options are not read (the window opened and ran until stopped)" test "$status" -eq 124
echo "$failures failed"
[ "$failures" -eq 0 ]
