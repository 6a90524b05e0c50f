#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: desktop_session.sh COMMAND [ARG...]  Runs COMMAND as in a desktop session of its own: a
# private X server first, then a private session bus, whose services (the accessibility bus
# among them) find that server, with a home and folders of its own, removed at the end. When COMMAND ends, whatever the session started is waited for
# a moment and then stopped by its process id, and then the X server. Exits with COMMAND's
# status.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_server.sh
source "$here/x_server.sh"
# shellcheck source=marked_processes.sh
source "$here/marked_processes.sh"
# The session's own home, runtime, configuration, cache and temporary folders: the services the
# bus starts (the settings service, the accessibility bus) write there, not into the user's.
session=$(mktemp -d)
# The bus's services outlive the bus by a moment; they carry this mark.
trap 'stop_marked "TARVELIN_DESKTOP_SESSION=$$"; stop_x_server; rm -rf "$session"' EXIT
mkdir -p "$session/home" "$session/run" "$session/tmp" && chmod 700 "$session/run"
export HOME=$session/home XDG_RUNTIME_DIR=$session/run TMPDIR=$session/tmp \
  XDG_CONFIG_HOME=$session/home/.config XDG_CACHE_HOME=$session/home/.cache \
  XDG_DATA_HOME=$session/home/.local/share
start_x_server || exit 1
export TARVELIN_DESKTOP_SESSION=$$
status=0
# The bus daemon reports each service it starts; that is no output of the command's.
dbus-run-session -- "$@" 2> >(grep -v '^dbus-daemon' >&2) || status=$?
exit "$status"
