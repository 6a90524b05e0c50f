#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Debian's screen reader, Orca, and the game on a private X server, session bus and
# accessibility bus, in the locale given (C.UTF-8 when none), and has orca_player.py play a whole
# game by keyboard and check what the player hears. Exits 77 (skipped) when Orca or its helpers
# cannot run here.
# Usage: orca_speech.sh PATH_TO_GAME [LOCALE]
set -u
game=$1
locale=${2:-C.UTF-8}
here=$(cd "$(dirname "$0")" && pwd)
for tool in orca Xvfb dbus-run-session xdotool espeak-ng python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ -z "${ORCA_SPEECH_INSIDE:-}" ]; then
  ORCA_SPEECH_INSIDE=1 exec bash "$(dirname "$0")/../../scripts/desktop_session.sh" bash "$0" "$@"
fi

work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# No speech server: Orca logs what it would say all the same, while starting one here can hang
# Orca's start-up. Its speech-dispatcher client module is shadowed by one that fails to load.
# And Orca's log is written line by line, not held back until a buffer fills.
mkdir -p "$work/python/speechd"
echo 'raise ImportError("no speech server in this test")' >"$work/python/speechd/__init__.py"
cat >"$work/python/sitecustomize.py" <<'PY'
import builtins
_open = builtins.open
def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if "w" in mode and "b" not in mode and buffering == -1:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _line_buffered
PY
export PYTHONPATH=$work/python
unset QT_QPA_PLATFORM
# Orca's log stamps its lines with the time of day, which the player compares with its own.
export TZ=UTC
# The locale Orca and the game run in; a missing one is made here, from the system's sources.
if ! locale -a 2>/dev/null | grep -qix "$(sed 's/UTF-8/utf8/I' <<<"$locale")"; then
  mkdir -p "$work/locale"
  localedef -i "${locale%%.*}" -f UTF-8 "$work/locale/$locale" 2>/dev/null ||
    { echo "SKIP: the locale $locale cannot be made here"; exit 77; }
  export LOCPATH=$work/locale
fi
# Quietly: bash sets its own locale at once, and sees a locale made here only in the programs
# it starts.
{ export LANG=$locale LC_ALL=$locale LANGUAGE=${locale%%.*}; } 2>/dev/null
log=$work/orca.log
: >"$log"
cleanup() {
  kill "${game_pid:-}" "${orca_pid:-}" 2>/dev/null
  sleep 0.5
  # A screen reader left behind would keep the next run from starting its own.
  kill -9 "${orca_pid:-}" 2>/dev/null
  for pid in ${game_pid:-} ${orca_pid:-}; do
    wait "$pid" 2>/dev/null
  done
  declare -F stop_sound_server >/dev/null && stop_sound_server
  # ORCA_LOG=FILE keeps Orca's log for a look afterwards.
  [ -n "${ORCA_LOG:-}" ] && cp "$log" "$ORCA_LOG" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Waits for Orca to say something that starts as the extended regex does.
wait_for() { # extended regex, tenths of a second
  for _ in $(seq "$2"); do
    grep -aqE "SPEECH OUTPUT: '$1" "$log" && return 0
    sleep 0.1
  done
  return 1
}

# Orca refuses to start beside another Orca of the same user. In a process table of its own it
# sees no other; where it cannot have one, wait a while for another test's Orca to finish, and
# skip if one is still running then. Never --replace: that would kill a screen reader the user
# is running.
own_table=()
for options in "" "--propagation unchanged"; do
  # shellcheck disable=SC2086
  if unshare --pid --fork --mount-proc --kill-child $options true 2>/dev/null; then
    # shellcheck disable=SC2206
    own_table=(unshare --pid --fork --mount-proc --kill-child $options)
    break
  fi
done
if [ ${#own_table[@]} -eq 0 ]; then
  for _ in $(seq 300); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 1
  done
fi
"${own_table[@]}" orca --debug-file="$log" >"$work/orca.out" 2>&1 &
orca_pid=$!
# Its first words, in whatever language, say it is on.
wait_for "." 300 || { echo "SKIP: Orca did not start"; tail -5 "$work/orca.out"; exit 77; }
# The player starts the game once the screen reader has finished saying it is on.
sleep 2

# The game plays its sounds beside the speech, as on a desktop: into a sound server of the
# session's own, whose socket is where a session has it.
# shellcheck source=../../scripts/sound_server.sh
source "$here/../../scripts/sound_server.sh"
start_sound_server "$XDG_RUNTIME_DIR/pulse/native" "$work/sound"

"$game" >"$work/game.out" 2>&1 &
game_pid=$!
window=
for _ in $(seq 100); do
  # By class: a name in Cyrillic is not found where the locale is not UTF-8.
  window=$(xdotool search --onlyvisible --classname tarvelin 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no game window"; cat "$work/game.out"; exit 1; }
window_at=$(date +%s.%N)
# There is no window manager to give the new window the input focus.
xdotool windowfocus "$window"
status=0
python3 "$here/orca_player.py" --log "$log" --window "$window" --window-at "$window_at" \
  --bank "$here/../../engine/question_bank.h" || status=$?
# The sounds were on throughout: the game's cues are in the server.
if [ -n "${sound_server_pid:-}" ]; then
  if PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native pactl list short samples |
    grep -q "tarvelin-$game_pid-"; then
    echo "ok   the game's sounds were on beside the screen reader"
  else
    echo "FAIL the game's sounds were not on beside the screen reader"
    status=1
  fi
fi
exit "$status"
