#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: wine_run.sh PROGRAM.exe [ARG...]  Runs a Windows program of the build under Wine, in
# the prefix TARVELIN_WINEPREFIX (made on first use), finding Qt's and MinGW's libraries through
# WINEPATH. Wine does not hand QT_* variables to the program; they go as WINEQT_*.
set -euo pipefail
# A step of this script that fails ends it with nothing said: name it, for the test's log.
trap 'echo "wine_run.sh: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
# shellcheck source=wine_prefix.sh
source "$(dirname "$0")/wine_prefix.sh"
if [ -d "${TARVELIN_WINEPREFIX:?}" ]; then
  wine_env "$TARVELIN_WINEPREFIX"
else
  wine_prefix_begin "$TARVELIN_WINEPREFIX"
fi
qt=${TARVELIN_QT:?}
z() { echo "Z:${1//\//\\}"; }
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="$(z "$qt/bin");$(z "$gcc_dir");$(z /usr/x86_64-w64-mingw32/lib)"
# The offscreen platform reads its fonts from one folder: Debian's Liberation fonts.
if [ "${QT_QPA_PLATFORM:-}" = offscreen ] && [ -z "${QT_QPA_FONTDIR:-}" ]; then
  export QT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\liberation'
fi
while IFS='=' read -r name value; do
  export "WINE$name=$value"
done < <(env | grep '^QT_' || true)
status=0
wine "$@" || status=$?
# Wine reports nothing of a program it could not start or that died with WINEDEBUG=-all.
[ "$status" -eq 0 ] || echo "wine_run.sh: $1 ended with status $status" >&2
exit "$status"
