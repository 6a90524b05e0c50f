# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests and scripts that need a real X server. start_x_server [SCREEN] starts a
# private Xvfb and exports DISPLAY; stop_x_server stops it by its process id, so call it from
# the caller's EXIT trap. Each server takes its display number through the server's own lock
# file, which only one server can hold, and tries the next number when another holds it, so
# servers started side by side never share one. It listens on its socket file only, and takes
# no number whose abstract socket another server holds: abstract sockets are shared with every
# chroot beside this one, and a client tries that socket first, so it would reach the other
# server. It never resets: without -noreset the server starts over when its last client leaves
# (the readiness check below), and a client that connects meanwhile is refused. Where no
# runtime folder is set, as a desktop session sets one, the server's clients get one of their
# own, which goes with the server: the toolkit would make one in the temporary folder and leave it.
start_x_server() {
  local number lock
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    x_server_runtime=$(mktemp -d)
    export XDG_RUNTIME_DIR=$x_server_runtime
  fi
  for number in $(seq 20 120); do
    grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix 2>/dev/null && continue
    Xvfb ":$number" -nolisten tcp -nolisten local -noreset -screen 0 "${1:-800x600x24}" \
      >/dev/null 2>&1 &
    x_server_pid=$!
    lock=/tmp/.X$number-lock
    for _ in $(seq 200); do
      kill -0 "$x_server_pid" 2>/dev/null || break
      # Ours once it holds the lock and its socket is there; ready once it answers a client.
      if [ -S "/tmp/.X11-unix/X$number" ] && [ "$(tr -d ' ' <"$lock" 2>/dev/null)" = "$x_server_pid" ] &&
        { ! command -v xdpyinfo >/dev/null || xdpyinfo -display ":$number" >/dev/null 2>&1; }; then
        export DISPLAY=:$number
        return 0
      fi
      sleep 0.05
    done
    kill "$x_server_pid" 2>/dev/null || true
    wait "$x_server_pid" 2>/dev/null || true
  done
  x_server_pid=
  echo "start_x_server: no display number was free" >&2
  return 1
}

stop_x_server() {
  if [ -n "${x_server_runtime:-}" ]; then
    rm -rf "$x_server_runtime"
    x_server_runtime=
  fi
  [ -n "${x_server_pid:-}" ] || return 0
  kill "$x_server_pid" 2>/dev/null || true
  wait "$x_server_pid" 2>/dev/null || true
  x_server_pid=
}

# find_window TEXT [TENTHS]: prints the id of the first window whose line in the server's window
# tree holds TEXT ("487x337"), waiting up to TENTHS tenths of a second (default 100) for it.
find_window() {
  local window
  for _ in $(seq "${2:-100}"); do
    window=$(xwininfo -root -tree 2>/dev/null | grep -F -- "$1" | awk '{print $1; exit}')
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}
