# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests and scripts that give the game a sound server of their own, as a desktop
# has one. start_sound_server SOCKET FOLDER starts a private PulseAudio listening on SOCKET,
# whose only output is a sink that plays nowhere, keeps its files in FOLDER and waits until it
# answers; it does nothing where PulseAudio is not installed. stop_sound_server stops it by its
# process id, so call it from the caller's EXIT trap.
start_sound_server() {
  local socket=$1 folder=$2
  sound_server_pid=
  command -v pulseaudio >/dev/null && command -v pactl >/dev/null || return 0
  mkdir -p "$(dirname "$socket")" "$folder"
  cat >"$folder/server.pa" <<PA
load-module module-native-protocol-unix socket=$socket auth-anonymous=1
load-module module-null-sink sink_name=speakers rate=44100 channels=1
set-default-sink speakers
PA
  # No session bus and no X server: it would try to start one, or reach the test's.
  HOME=$folder XDG_RUNTIME_DIR=$folder TMPDIR=$folder DBUS_SESSION_BUS_ADDRESS=unix:path=$folder/no-bus \
    DISPLAY= pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
    --realtime=no --high-priority=no -F "$folder/server.pa" >"$folder/log" 2>&1 </dev/null &
  sound_server_pid=$!
  for _ in $(seq 100); do
    HOME=$folder PULSE_SERVER=unix:$socket pactl info >/dev/null 2>&1 && return 0
    sleep 0.05
  done
}

stop_sound_server() {
  [ -n "${sound_server_pid:-}" ] || return 0
  kill "$sound_server_pid" 2>/dev/null || true
  wait "$sound_server_pid" 2>/dev/null || true
  sound_server_pid=
}
