#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: installer_smoke.sh SETUP.exe [SCREENSHOT.png [PAGES_DIR]]  In a fresh Wine prefix on a
# private X server: installs silently, starts the installed game, finds its 487x337 window with
# the layout's colours, clicks an answer and sees the score box change, closes the game,
# uninstalls silently and finds nothing of the game left. Then goes through every page of the
# installer and of its uninstaller by hand, as a person would, under a Bulgarian and under an
# English Windows, and finds them in Bulgarian under both. Writes a screenshot of the game's
# window, and of every page (PAGES_DIR/LANGUAGE-N-PAGE.png), if asked to.
set -uo pipefail
setup=$(realpath "$1")
shot=${2:-}
pages=${3:-}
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
  for prefix in "$work"/prefix-*; do wine_prefix_end "$prefix"; done
  stop_x_server
  rm -rf "$work"
}
trap cleanup EXIT
passes=0 failures=0
check() {
  if "${@:2}"; then echo "ok   $1"; passes=$((passes + 1)); else echo "FAIL $1"; failures=$((failures + 1)); return 1; fi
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
source_named() {
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvelin' /v Comments 2>/dev/null |
    grep -q -- '-source\.tar\.xz'
}
check "and where the source is" source_named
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
# By hand, page by page. Wine takes the Windows locale from the Unix one: both are made here, in
# a folder of the run's own.
locales=$work/locales
mkdir -p "$locales"
localedef -i bg_BG -f UTF-8 "$locales/bg_BG.UTF-8" 2>/dev/null
localedef -i en_US -f UTF-8 "$locales/en_US.UTF-8" 2>/dev/null
# shot_when_settled WINDOW FILE [PREVIOUS]: waits (up to 30 s) until the window looks otherwise
# than PREVIOUS and then stays the same for a second, and keeps that look in FILE.
shot_when_settled() {
  local last='' now same=0
  for _ in $(seq 150); do
    import -window "$1" "$2" 2>/dev/null || { sleep 0.2; continue; }
    now=$(convert "$2" -format '%#' info: 2>/dev/null)
    if [ -n "${3:-}" ] && [ "$now" = "$(convert "$3" -format '%#' info:)" ]; then
      sleep 0.2; continue
    fi
    if [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ "$same" -ge 5 ] && return 0
    else
      same=0 last=$now
    fi
    sleep 0.2
  done
  return 1
}
# walk LANGUAGE (bg_BG, en_US): every page, with Enter on each, which is its default button.
walk() {
  local lang=$1 folder=$work/pages-$1 window n=0 previous='' name
  mkdir -p "$folder"
  (
    # (bash itself cannot take the locale, since it does not read LOCPATH: it would say so.)
    { export LOCPATH=$locales LANG=$lang.UTF-8 LC_ALL=$lang.UTF-8; } 2>/dev/null
    wine_prefix_begin "$work/prefix-$lang"
    # A blinking caret would keep a page from ever looking settled.
    wine reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /d -1 /f >/dev/null 2>&1
    page() { # NAME
      n=$((n + 1))
      name=$folder/$n-$1.png
      shot_when_settled "$window" "$name" "$previous" || { echo "no page $1 appeared"; return 1; }
      previous=$name
      xdotool getwindowname "$window" >>"$folder/titles"
    }
    press() { xdotool windowfocus --sync "$window" 2>/dev/null; xdotool key --window "$window" Return; }
    wine "$setup" >/dev/null 2>&1 &
    window=$(xdotool search --sync --onlyvisible --name 'Тарвелин' 2>/dev/null | head -1)
    page licence && press && page for-whom && press && page folder && press &&
      page installed && press || return 1
    wait
    installed=$(find "$WINEPREFIX/drive_c" -ipath '*/tarvelin/uninstall.exe' | head -1)
    [ -n "$installed" ] || { echo "nothing was installed"; return 1; }
    wine "$installed" >/dev/null 2>&1 &
    previous=''
    window=$(xdotool search --sync --onlyvisible --name 'Тарвелин' 2>/dev/null | head -1)
    page uninstall-confirm && press && page uninstalled && press || return 1
    wineserver -w
    wine_prefix_end
  ) >"$folder/log" 2>&1
}
for lang in bg_BG en_US; do
  check "every page of the installer and the uninstaller under $lang shows and goes on" walk "$lang" ||
    cat "$work/pages-$lang/log"
  [ -z "$pages" ] || { mkdir -p "$pages"; for f in "$work/pages-$lang"/*.png; do
    [ -e "$f" ] && cp "$f" "$pages/${lang%_*}-$(basename "$f")"; done; }
done
# The same words under both: the pages' titles, and every page but the folder's, which shows the
# free space.
check "in Bulgarian under a Bulgarian Windows" grep -q 'Инсталиране на Тарвелин' "$work/pages-bg_BG/titles"
check "and the same under an English one" cmp -s "$work/pages-bg_BG/titles" "$work/pages-en_US/titles"
same_pages() {
  local f
  for f in "$work"/pages-bg_BG/*.png; do
    case $f in *-folder.png) continue ;; esac
    [ "$(convert "$f" -format '%#' info:)" = \
      "$(convert "$work/pages-en_US/$(basename "$f")" -format '%#' info: 2>/dev/null)" ] || return 1
  done
}
check "page for page, pixel for pixel" same_pages

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
