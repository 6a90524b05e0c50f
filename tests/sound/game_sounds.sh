#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: game_sounds.sh GAME [WINE]  Runs game_sounds.py on a private X server, with a home and
# temporary folder of its own. Exits 77 (skipped) when the sound server's tools are missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
for tool in pulseaudio parec pactl Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# shellcheck source=../../scripts/x_server.sh
source "$here/../../scripts/x_server.sh"
work=$(mktemp -d)
trap 'stop_x_server; rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/tmp"
export HOME=$work/home TMPDIR=$work/tmp
start_x_server || exit 1
python3 "$here/game_sounds.py" "$@"
