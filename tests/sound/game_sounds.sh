#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: game_sounds.sh GAME [wine]  Runs game_sounds.py on a private X server, with a home and
# temporary folder of its own; with "wine", GAME is the Windows build's tarvelin.exe, run under
# Wine in a prefix of its own, whose sound driver reaches the same sound server. Exits 77
# (skipped) when the sound server's tools are missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
for tool in pulseaudio parec pactl Xvfb xdotool python3 ${2:+wine}; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# shellcheck source=../../scripts/x_server.sh
source "$here/../../scripts/x_server.sh"
# shellcheck source=../../scripts/windows/wine_prefix.sh
source "$here/../../scripts/windows/wine_prefix.sh"
work=$(mktemp -d)
trap 'wine_prefix_end "$work/wine"; stop_x_server; rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/tmp"
# Wine will not start with TMPDIR set, so the folder is also handed on by a name of its own.
export HOME=$work/home TMPDIR=$work/tmp GAME_SOUNDS_FOLDER=$work/tmp
start_x_server || exit 1
if [ -n "${2:-}" ]; then
  wine_prefix_begin "$work/wine"
  # Its sound driver is PulseAudio's, the one Wine on Linux uses first.
  export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv,wineoss.drv=d"
  python3 "$here/game_sounds.py" "$1" wine
else
  python3 "$here/game_sounds.py" "$1"
fi
