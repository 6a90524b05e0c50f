#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game loads the font configuration on a thread of its own while the toolkit starts; that
# is sound only if the toolkit makes no call into the font library until the main thread has
# joined that thread. Runs the game under gdb on a private X server and checks that the first
# call into the font library from any other thread comes from the main thread, after its join,
# once the loading thread has ended. Usage: check_font_thread.sh PATH_TO_GAME
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/x_server.sh
source "$here/../../scripts/x_server.sh"
trap stop_x_server EXIT
start_x_server
unset QT_QPA_PLATFORM
library=$(ldd "$game" | awk '/libfontconfig/ { print $3; exit }')
[ -n "$library" ] || { echo "the game does not link the font library"; exit 1; }
FONT_FUNCTIONS=$(nm -D --defined-only "$library" | awk '$2 == "T" && $3 ~ /^Fc/ { print $3 }')
export FONT_FUNCTIONS
out=$(timeout 120 gdb -q -batch -nx -x "$here/font_calls.py" --args "$game" 2>&1) || true
verdict=$(grep '^VERDICT' <<<"$out" || true)
echo "${verdict:-no verdict}"
# Held to one core the game starts no loader thread, and the toolkit loads the configuration.
if [ "$(nproc)" -eq 1 ]; then
  case $verdict in
    *" thread=main loader=none joined=no") echo "ok: one core, no loader thread" ;;
    *) echo "FAIL: held to one core, the game still started a loader thread"; tail -20 <<<"$out"
       exit 1 ;;
  esac
  exit 0
fi
case $verdict in
  *" thread=main loader=ended joined=yes") echo "ok: the toolkit's first call comes after the join" ;;
  "") echo "FAIL: gdb gave no verdict"; tail -20 <<<"$out"; exit 1 ;;
  *) echo "FAIL: the toolkit reached the font library before the join"; tail -20 <<<"$out"; exit 1 ;;
esac
