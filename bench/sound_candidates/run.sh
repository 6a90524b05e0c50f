#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the sound libraries that the game's cues could use (see README.md beside this
# file): installs what the probes need, builds them with g++ into a folder of this run's own,
# and runs bench.py (ROUNDS, default 5, rounds of all candidates) and packages.py. Holds
# itself and everything it starts to CORES (default: every core). Prints the raw figures and tables;
# takes about 8 minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cores=${CORES:-0-$(($(nproc) - 1))}
bash "$root/scripts/setup.sh" bench pulseaudio pulseaudio-utils libpulse-dev qt6-multimedia-dev \
  libcanberra-dev libcanberra-pulse pkgconf >&2

# Everything of this run lives in one folder, removed at the end; nothing of the user's
# session (home, runtime folder, sound server, bus, display) is used.
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
export TMPDIR=$run HOME=$run/home XDG_RUNTIME_DIR=$run/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS PULSE_SERVER

bin=$run/bin
mkdir -p "$bin"
# Every probe links Qt Widgets, as the game does, so that the baseline holds what the game
# loads anyway and the difference is the sound library's.
widgets=$(pkg-config --cflags --libs Qt6Widgets)
flags=(-std=c++20 -O2 -fPIC -Wall -Wextra -Wl,--no-as-needed)
build() { taskset -c "$cores" g++ "${flags[@]}" -I"$here" "$@"; }
build -o "$bin/probe_base" "$here/probe_base.cpp" $widgets
build -DPROBE_STREAM=0 -o "$bin/probe_pulse_cache" "$here/probe_pulse.cpp" $widgets -ldl
build -DPROBE_STREAM=1 -o "$bin/probe_pulse_stream" "$here/probe_pulse.cpp" $widgets -ldl
build -o "$bin/probe_qt" "$here/probe_qt.cpp" $widgets $(pkg-config --cflags --libs Qt6Multimedia)
build -o "$bin/probe_canberra" "$here/probe_canberra.cpp" $widgets \
  $(pkg-config --cflags --libs libcanberra)

echo "Debian $(cat /etc/debian_version); $(pulseaudio --version); Qt $(pkg-config --modversion Qt6Multimedia);" \
  "libcanberra $(pkg-config --modversion libcanberra); cores $cores of $(nproc)"
status=0
taskset -c "$cores" python3 "$here/bench.py" "$bin" "${ROUNDS:-5}" || status=$?
echo
taskset -c "$cores" python3 "$here/packages.py" || status=$?
exit "$status"
