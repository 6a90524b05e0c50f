# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced first by the tests that call the game over the accessibility bus:
#   source bus_session.sh PYTHON_IMPORT "$@"
# Exits 77 (skipped) when Xvfb, dbus-run-session, xdotool or the Python library that
# PYTHON_IMPORT imports is missing. Otherwise it runs the calling script again inside a private
# desktop session (scripts/desktop_session.sh: an X server, a session bus and its accessibility
# bus), and there gives it $python, $here and $work, a folder of its own holding the home,
# runtime and temporary folders, removed at exit unless the caller sets a trap of its own (which
# must remove "$work" too).
python=/usr/bin/python3
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session xdotool "$python"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
"$python" -c "$1" 2>/dev/null || { echo "SKIP: no client library for Python ($1)"; exit 77; }
shift
if [ -z "${TARVELIN_BUS_SESSION:-}" ]; then
  TARVELIN_BUS_SESSION=1 exec bash "$here/../../scripts/desktop_session.sh" bash "$0" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run TMPDIR=$work
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
