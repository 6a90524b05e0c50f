#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built .deb without its recommends into a fresh minimal Debian root and checks that
# the game shows its window on X11; then adds the recommended Wayland plugin and checks that it
# runs natively on a headless Wayland compositor. Needs root.
# Usage: check-install.sh bookworm|trixie PATH_TO_DEB
set -euo pipefail
suite=$1
deb=$(realpath "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
# The fresh root sees the host's /dev, so the package travels through shared memory.
shared=$(mktemp -d /dev/shm/tarvelin.XXXXXX)
trap 'rm -rf "$shared"' EXIT
cp "$deb" "$shared/"
cat >"$shared/inside.sh" <<'INSIDE'
set -eu
export DEBIAN_FRONTEND=noninteractive
# Whatever this script starts is stopped by its process id when it ends, also on failure; and
# everything carries a mark, by which whatever they started in turn is found afterwards.
export TARVELIN_INSTALL_CHECK=$$
mark=TARVELIN_INSTALL_CHECK=$$
. scripts/marked_processes.sh
started=
stop_started() {
  for pid in $started; do kill "$pid" 2>/dev/null || true; done
  for pid in $started; do wait "$pid" 2>/dev/null || true; done
  stop_x_server
}
trap stop_started EXIT
apt-get update -qq
before=$(dpkg -l | grep -c '^ii')
apt-get install -y -qq --no-install-recommends "$SHARED"/tarvelin_*.deb >/dev/null
echo "the package brought $(( $(dpkg -l | grep -c '^ii') - before )) packages"
apt-get install -y -qq --no-install-recommends xvfb x11-utils >/dev/null
. scripts/x_server.sh
start_x_server
/usr/games/tarvelin &
started="$started $!"
sleep 3
if xwininfo -root -tree | grep -q 487x337; then
  echo "ok   X11: the window shows"
else
  echo "FAIL X11: no window"; exit 1
fi
apt-get install -y -qq --no-install-recommends qt6-wayland weston >/dev/null
export XDG_RUNTIME_DIR=$(mktemp -d) && chmod 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=wayland-test >/tmp/weston.log 2>&1 &
started="$started $!"
sleep 2
WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland /usr/games/tarvelin >/tmp/game.log 2>&1 &
game=$!
started="$game $started"
sleep 3
if kill -0 "$game" 2>/dev/null; then
  echo "ok   Wayland: the game runs natively"
else
  echo "FAIL Wayland:"; cat /tmp/game.log; exit 1
fi
stop_started
trap - EXIT
sleep 1
left=$(marked_processes "$mark")
if [ -z "$left" ]; then
  echo "ok   nothing is left running"
else
  echo "FAIL still running:"; echo "$left"
  for pid in $(echo "$left" | cut -d' ' -f1); do kill "$pid" 2>/dev/null || true; done
  exit 1
fi
INSIDE
cd "$root"
bash "$root/scripts/fresh_root.sh" "$suite" "SHARED=$shared bash $shared/inside.sh"
