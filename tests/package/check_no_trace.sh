#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Started without a session bus (a plain ssh -X, a kiosk), the game plays and leaves nothing
# behind: no file in a fresh home, runtime or temporary folder, and no process that it started.
# Processes are told by a mark in their environment, which whatever the game starts inherits.
# Without a runtime folder the toolkit makes an empty one under the temporary folder and says
# so, as it does for every program; that one folder and line are let through.
# Usage: check_no_trace.sh BINARY
set -uo pipefail
game=$1
scripts=$(dirname "$0")/../../scripts
# shellcheck source=../../scripts/x_server.sh
source "$scripts/x_server.sh"
# shellcheck source=../../scripts/marked_processes.sh
source "$scripts/marked_processes.sh"
work=$(mktemp -d)
mark=
marked() { [ -z "$mark" ] || marked_processes "$mark"; }
cleanup() {
  [ -z "$mark" ] || stop_marked "$mark"
  stop_x_server
  rm -rf "$work"
}
trap cleanup EXIT
start_x_server || exit 1
command -v dbus-launch >/dev/null ||
  echo "note: dbus-launch is not installed, so the D-Bus library could not launch a bus anyway"

failures=0
check() { if "${@:2}"; then echo "ok   $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi; }

# runtime folder: set (as a login sets it) or unset
for runtime in set unset; do
  root=$work/$runtime
  mark=TARVELIN_TRACE_MARK=$$.$runtime
  mkdir -p "$root/home" "$root/run" "$root/tmp" && chmod 700 "$root/run"
  # A desktop's UTF-8 locale: in another one Qt 6.8 says that it switches to UTF-8.
  environment=(-u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR HOME="$root/home"
               TMPDIR="$root/tmp" "$mark" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8)
  [ "$runtime" = set ] && environment+=(XDG_RUNTIME_DIR="$root/run")
  env "${environment[@]}" "$game" >"$root/game.out" 2>&1 &
  game_pid=$!
  # Until it is shown, not only made: on a busy machine the window exists a while unmapped.
  window=
  for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --classname tarvelin 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  check "runtime folder $runtime: the window opens" test -n "$window"
  if [ -n "$window" ]; then
    # An answer starts the countdown; the first tick follows a second later.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 244)) $((Y + 124)) click 1
    sleep 1.5
  fi
  check "runtime folder $runtime: the game is still running" kill -0 "$game_pid"
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  sleep 0.5 # anything the game started has had time to show itself
  left=$(marked)
  toolkit_runtime=$root/tmp/runtime-$(id -un)
  files=$(find "$root/home" "$root/run" "$root/tmp" -mindepth 1 ! -path "$toolkit_runtime")
  printed=$(grep -vxF "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '$toolkit_runtime'" \
    "$root/game.out")
  echo "runtime folder $runtime: processes left: ${left:-none}; files left: ${files:-none}"
  check "runtime folder $runtime: no process is left behind" test -z "$left"
  check "runtime folder $runtime: no file is written" test -z "$files"
  check "runtime folder $runtime: nothing is printed" test -z "$printed"
  [ -n "$printed" ] && echo "$printed"
  stop_marked "$mark"
done
echo "$((8 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
