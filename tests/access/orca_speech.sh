#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a game by keyboard with Debian's screen reader, Orca, listening on a private X server,
# session bus and accessibility bus, and checks what Orca would speak: a scoring pick, a losing
# pick, the countdown, the end of the game, the status key and a new game. Orca's speech is
# read from its debug log. Exits 77 (skipped) when Orca or its helpers cannot run here.
# Usage: orca_speech.sh PATH_TO_GAME
set -u
game=$1
for tool in orca Xvfb dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# As in a desktop session: the X server first, then the session bus, whose services (the
# accessibility bus among them) find that server.
if [ -z "${ORCA_SPEECH_INSIDE:-}" ]; then
  # shellcheck source=../../scripts/x_server.sh
  source "$(dirname "$0")/../../scripts/x_server.sh"
  # shellcheck source=../../scripts/marked_processes.sh
  source "$(dirname "$0")/../../scripts/marked_processes.sh"
  # The bus's services outlive the bus by a moment; they carry this mark, and are waited for
  # (and stopped if need be) before the X server they use goes.
  export TARVELIN_TEST_SESSION=$$
  trap 'stop_marked "TARVELIN_TEST_SESSION=$$"; stop_x_server' EXIT
  start_x_server || exit 1
  status=0
  ORCA_SPEECH_INSIDE=1 dbus-run-session -- bash "$0" "$@" || status=$?
  exit "$status"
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
log=$work/orca.log
cleanup() {
  kill "${game_pid:-}" "${orca_pid:-}" 2>/dev/null
  sleep 0.5
  # A screen reader left behind would keep the next run from starting its own.
  kill -9 "${orca_pid:-}" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# What Orca said, a line an utterance. Orca 43 says "notification" before an announcement in the
# same utterance, Orca 48 does not; that word is left out here.
spoken() {
  grep -a 'SPEECH OUTPUT:' "$log" | sed "s/^.*SPEECH OUTPUT: '//; s/'[ {].*$//; s/^notification //"
}
announcement='^(Точка!|Верен отговор|Остава|Времето|Играта|Нова игра)'

count() { spoken | wc -l; }
# Waits for at least $2 tenths of a second for a spoken line matching the extended regex $1.
wait_for() {
  for _ in $(seq "$2"); do
    spoken | grep -qE "$1" && return 0
    sleep 0.1
  done
  return 1
}
# Presses a key and waits for the notification it brings; prints that notification.
press() {
  local before
  # A key sent while Orca is still busy with the last message can be lost on its way to the game.
  sleep 0.7
  before=$(count)
  xdotool key "$1"
  # Orca can fall seconds behind while the machine is busy.
  for _ in $(seq 150); do
    local line
    line=$(spoken | tail -n +"$((before + 1))" | grep -m1 -E "$announcement")
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.1
  done
  return 1
}

# Never --replace: that would kill a screen reader the user is running. Orca refuses to start
# beside another one of the same user: wait a while for another test's Orca to finish, and skip
# if one is still running then.
for _ in $(seq 300); do
  pgrep -u "$(id -u)" -x orca >/dev/null || break
  sleep 1
done
orca --debug-file="$log" >"$work/orca.out" 2>&1 &
orca_pid=$!
wait_for "Screen reader on" 300 || { echo "SKIP: Orca did not start"; tail -5 "$work/orca.out"; exit 77; }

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
# There is no window manager to give the new window the input focus.
xdotool windowfocus "$window"
wait_for 'Тарвелин' 100 || { echo "FAIL: Orca never noticed the game"; exit 1; }

failures=0
passes=0
check() { # description, command...
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; passes=$((passes + 1)); else echo "FAIL $what"; failures=$((failures + 1)); fi
}

# Rules box, new-game button, seconds box, then the upper answer.
# One key at a time: a busy Orca may skip focus changes that follow each other closely, and
# then the focus is given again, from the seconds box.
xdotool key Tab
sleep 1
xdotool key Tab
sleep 1
xdotool key Tab
announced=
for _ in 1 2 3; do
  wait_for 'radio button\.?$' 100 && { announced=yes; break; }
  xdotool key shift+Tab
  sleep 1
  xdotool key Tab
done
check "an answer is announced as a radio button" test -n "$announced"
sleep 1
# Revealing the hint with the mouse must not draw the screen reader to the list.
eval "$(xdotool getwindowgeometry --shell "$window")"
before_hint=$(count)
xdotool mousemove $((X + 478)) $((Y + 12)) click 1
sleep 1
check "revealing the hint says nothing" test "$(count)" -eq "$before_hint"

answers_from=$(count)
scored= lost=
for _ in $(seq 20); do
  said=$(press space) || break
  case $said in
    "Точка!"*) scored=${scored:-$said} ;;
    "Верен отговор"*) lost=$said; break ;;
  esac
done
if [ -z "$scored" ] && [ -n "$lost" ]; then
  # After a losing pick the same first question is back, so the other answer scores.
  xdotool key Down
  sleep 0.5
  scored=$(press space)
fi
echo "scoring pick: $scored"
echo "losing pick:  $lost"
check "a scoring pick is heard with its score and the next question" \
  grep -qE '^Точка! Резултат: [0-9]+\. .+:.+, или .+\.$' <<<"$scored"
check "a losing pick is heard as a wiped score with the first question" \
  grep -qE '^Верен отговор: резултатът се нулира\. Резултат: 0\. .+:.+, или .+\.$' <<<"$lost"
no_noise() { ! spoken | tail -n +"$((answers_from + 1))" | grep -qxE '(not )?(checked|selected)|[01]\.?'; }
check "no check state and no hint digit is read after the answers" no_noise

end_from=$(count)
check "the countdown says the last ten seconds" wait_for '^Остават 10 секунди\.$' 700
check "the end of the game is heard with the final score" \
  wait_for '^Времето изтече\. Играта свърши\. Краен резултат: [0-9]+\.$' 300
spoken | grep -E '^Времето изтече' | tail -1
on_new_game() { spoken | tail -n +"$((end_from + 1))" | grep -qE '^Чисти (push )?button'; }
check "at the end the focus moves to the new-game button" on_new_game
status=$(press F2)
echo "status key: $status"
check "the status key tells the game is over" grep -qE '^Играта свърши\. Резултат: [0-9]+\.$' <<<"$status"
restart=$(press Return)
echo "Enter: $restart"
check "Enter on the new-game button starts a game that is heard" grep -qE '^Нова игра\. .+:' <<<"$restart"

echo "--- what Orca said"
spoken
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
