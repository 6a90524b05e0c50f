#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A start that fails says so in one clear line, then briefly why, in the toolkit's words, and
# exits with status 1 and no core dump; and no option of the toolkit's reaches the game.
# Usage: check_start.sh BINARY
set -uo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Without a usable runtime folder the toolkit makes one in the temporary folder: this check's.
mkdir "$work/tmp"
export TMPDIR=$work/tmp
passes=0 failures=0
check() {
  if "${@:2}"; then echo "ok   $1"; passes=$((passes + 1)); else echo "FAIL $1"; failures=$((failures + 1)); fi
}
clear_line='tarvelin: .*графична среда.* / .*graphical session.*'
# In a locale of another encoding Qt 6.8 first says that it switches to UTF-8, as a desktop's
# locale would not make it do.
export LC_ALL=C.UTF-8

# A copy of the game beside a qt.conf that sends the toolkit to a plugin folder that is not there.
mkdir "$work/hidden"
cp "$game" "$work/hidden/tarvelin"
printf '[Paths]\nPlugins = %s/no-plugins\n' "$work" >"$work/hidden/qt.conf"

# case | the game | environment | what the reason must say
cases=(
  "no display|$game|QT_QPA_PLATFORM=|could not connect to display"
  "a platform that does not exist|$game|QT_QPA_PLATFORM=bogus|Could not find the Qt platform plugin \"bogus\""
  "a hidden plugin folder|$work/hidden/tarvelin|QT_QPA_PLATFORM=|Could not find the Qt platform plugin \"xcb\""
)
for row in "${cases[@]}"; do
  IFS='|' read -r what binary platform reason <<<"$row"
  out=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_DEBUG_PLUGINS "$platform" \
    XDG_RUNTIME_DIR=/nonexistent "$binary" 2>&1)
  status=$?
  echo "--- $what: status $status"
  echo "$out"
  check "$what: exits with status 1" test "$status" -eq 1
  check "$what: the clear line, in Bulgarian and English, comes first" \
    grep -qxE "$clear_line" <(head -1 <<<"$out")
  check "$what: then the toolkit's reason, indented" \
    grep -qE "^  .*$reason" <(tail -n +2 <<<"$out")
  check "$what: briefly" test "$(wc -l <<<"$out")" -le 8
done
shopt -s nullglob
cores=("$work"/core*)
check "no core dump is written" test ${#cores[@]} -eq 0

# A toolkit option would abort the same start with its own words; the game ignores it.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 3 \
  "$game" -platform nonexistent -reverse 2>&1)
status=$?
check "toolkit options are not read (the window opened and ran until stopped)" test "$status" -eq 124

# Without any locale, as a service or a bare shell starts it, the game starts with nothing to
# say (the toolkit since 6.8 would warn that it switched to UTF-8).
mkdir -m 700 "$work/run"
out=$(env -u LANG -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANGUAGE -u DISPLAY -u WAYLAND_DISPLAY \
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run" timeout 3 "$game" 2>&1)
check "without a locale the game starts without a word: ${out:-nothing printed}" test -z "$out"
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
