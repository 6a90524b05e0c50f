#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: installer_smoke.sh SETUP.exe [SCREENSHOT.png]  In a fresh Wine prefix on a private X
# server: installs silently, starts the installed game, finds its 487x337 window with the
# layout's colours, clicks an answer and sees the score box change, closes the game, uninstalls
# silently and finds nothing of the game left. Writes a screenshot of the window if asked to.
set -uo pipefail
setup=$(realpath "$1")
shot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../x_server.sh
source "$here/../x_server.sh"
# shellcheck source=wine_prefix.sh
source "$here/wine_prefix.sh"
work=$(mktemp -d)
# Wine's graphics libraries keep shader caches under the user's cache folder: this run's own.
export XDG_CACHE_HOME=$work/cache
# Wine names files in the locale's encoding: in a UTF-8 one, as on a desktop, the Start-menu
# entry keeps its Cyrillic name.
export LC_ALL=C.UTF-8
cleanup() {
  if [ -n "${game:-}" ]; then kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; fi || true
  wine_prefix_end
  stop_x_server
  rm -rf "$work"
}
trap cleanup EXIT
passes=0 failures=0
check() {
  if "${@:2}"; then echo "ok   $1"; passes=$((passes + 1)); else echo "FAIL $1"; failures=$((failures + 1)); fi
}
start_x_server || exit 1
wine_prefix_begin "$work/prefix"

wine "$setup" /S >/dev/null 2>&1
installed=$(find "$WINEPREFIX/drive_c" -ipath '*/tarvelin/tarvelin.exe' | head -1)
check "the silent install puts the game in place" test -n "$installed"
menu_entry() { find "$WINEPREFIX/drive_c" -name 'Тарвелин.lnk' | grep -q .; }
check "with a Start-menu entry" menu_entry
listed() { wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvelin' >/dev/null 2>&1 ||
  wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvelin' >/dev/null 2>&1; }
check "and an entry in the list of installed programs" listed
size=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvelin' /v EstimatedSize 2>/dev/null |
  tr -d '\r' | awk '$1 == "EstimatedSize" { print $3 }')
size=$((${size:-0})) # reg prints it in hexadecimal
check "which gives the installed size ($size KiB)" test "$size" -gt 10000
check "with the notices of what it ships that is not ours" \
  test -s "$(dirname "$installed")/THIRD-PARTY-NOTICES.txt" -a -d "$(dirname "$installed")/licences"

wine "$installed" >"$work/game.log" 2>&1 &
game=$!
window=$(find_window 487x337 300)
check "the installed game shows its 487x337 window" test -n "$window"
if [ -n "$window" ]; then
  sleep 1.5
  colour() { convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
  import -window "$window" "$work/shot.png"
  [ -n "$shot" ] && cp "$work/shot.png" "$shot"
  check "in the layout's colours (window, new-game button, upper answer)" \
    test "$(colour 5 5) $(colour 10 36) $(colour 462 110)" = "192,192,255 255,0,0 128,255,128"
  before=$(convert "$work/shot.png" -crop 97x27+376+32 +repage -format '%#' info:)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + 244)) $((Y + 124)) click 1
  sleep 1
  import -window "$window" "$work/after.png"
  after=$(convert "$work/after.png" -crop 97x27+376+32 +repage -format '%#' info:)
  check "a click on an answer changes the score box" test "$before" != "$after"
fi
kill "$game" 2>/dev/null
wait "$game" 2>/dev/null
game=

uninstaller=$(dirname "$installed")/uninstall.exe
wine "$uninstaller" /S >/dev/null 2>&1
sleep 2 # the uninstaller finishes from a copy of itself
check "the silent uninstall leaves no file of the game" test ! -e "$(dirname "$installed")"
check "nor its Start-menu entry" bash -c '! find "$0" -name "Тарвелин.lnk" | grep -q .' "$WINEPREFIX/drive_c"
not_listed() { ! listed; }
check "nor its entry in the list of installed programs" not_listed

# For the current user alone: nothing is left that the install made, not even the folders and
# the list of installed programs it had to make for that user.
user_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
had_key=$(wine reg query "$user_key" >/dev/null 2>&1 && echo yes || echo no)
wine "$setup" /S /CurrentUser >/dev/null 2>&1
installed=$(find "$WINEPREFIX/drive_c/users" -ipath '*/programs/tarvelin/tarvelin.exe' | head -1)
check "a silent install for the current user puts the game in the user's programs" test -n "$installed"
if [ -n "$installed" ]; then
  programs=$(dirname "$(dirname "$installed")")
  had_programs=$(find "$programs" -mindepth 1 -maxdepth 1 ! -iname tarvelin | grep -q . && echo yes || echo no)
  wine "$(dirname "$installed")/uninstall.exe" /S /CurrentUser >/dev/null 2>&1
  sleep 2
  check "its silent uninstall leaves no file of the game" test ! -e "$(dirname "$installed")"
  [ "$had_programs" = no ] &&
    check "nor the user's programs folder it made" test ! -e "$programs"
  [ "$had_key" = no ] &&
    check "nor the user's list of installed programs it made" bash -c '! wine reg query "$0" >/dev/null 2>&1' "$user_key"
fi
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
