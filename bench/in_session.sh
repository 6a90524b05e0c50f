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
sound=$(mktemp -d)
sound_pid=
end() {
  if [ -n "$sound_pid" ]; then
    kill "$sound_pid" 2>/dev/null || true
    wait "$sound_pid" 2>/dev/null || true
  fi
  rm -rf "$sound"
}
trap end EXIT
if command -v pulseaudio >/dev/null && command -v pactl >/dev/null; then
  cat >"$sound/server.pa" <<PA
load-module module-native-protocol-unix socket=$sound/native auth-anonymous=1
load-module module-null-sink sink_name=bench rate=44100 channels=1
set-default-sink bench
PA
  HOME=$sound XDG_RUNTIME_DIR=$sound TMPDIR=$sound DBUS_SESSION_BUS_ADDRESS=unix:path=$sound/no-bus \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
    --realtime=no --high-priority=no -F "$sound/server.pa" >"$sound/log" 2>&1 </dev/null &
  sound_pid=$!
  export PULSE_SERVER=unix:$sound/native
  for _ in $(seq 100); do
    HOME=$sound pactl info >/dev/null 2>&1 && break
    sleep 0.05
  done
fi
bash "$(dirname "$0")/../scripts/desktop_session.sh" "$@"
