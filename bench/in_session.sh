#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: in_session.sh COMMAND [ARG...]  Runs a benchmark command in the session every figure
# is measured in: a private Xvfb server and a private session bus with its own runtime folder,
# as in a desktop session
# (without a bus, each program would first launch one of their own), a private sound server
# with a sink that plays nowhere, as a desktop has a sound server (the game loads its sounds
# and plays them there), and the same platform settings for every program measured: the
# caller's, but always X11 (QT_XCB_NO_MITSHM=1 turns off shared memory for both).
set -euo pipefail
unset QT_QPA_PLATFORM
# shellcheck source=../scripts/sound_server.sh
source "$(dirname "$0")/../scripts/sound_server.sh"
sound=$(mktemp -d)
trap 'stop_sound_server; rm -rf "$sound"' EXIT
start_sound_server "$sound/native" "$sound/server"
[ -z "$sound_server_pid" ] || export PULSE_SERVER=unix:$sound/native
bash "$(dirname "$0")/../scripts/desktop_session.sh" "$@"
