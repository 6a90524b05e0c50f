#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a whole game by keyboard with Debian's screen reader, Orca, listening on a private X
# server, session bus and accessibility bus, and checks what Orca speaks and when: the opening
# words, the verdict first after every pick, the question once per pick, the countdown and the
# end on time, the status key and a new game. Orca's speech is read from its debug log, each
# utterance stamped with the moment it appears there. Exits 77 (skipped) when Orca or its
# helpers cannot run here.
# Usage: orca_speech.sh PATH_TO_GAME
set -u
game=$1
for tool in orca Xvfb dbus-run-session xdotool; do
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
log=$work/orca.log
cleanup() {
  kill "${game_pid:-}" "${orca_pid:-}" "${tail_pid:-}" 2>/dev/null
  sleep 0.5
  # A screen reader left behind would keep the next run from starting its own.
  kill -9 "${orca_pid:-}" 2>/dev/null
  for pid in ${game_pid:-} ${orca_pid:-} ${tail_pid:-} ${reader_pid:-}; do
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

# What Orca said, a line an utterance stamped with the moment it was logged ("SECONDS TEXT").
# Orca 43 says "notification" before an announcement in the same utterance, Orca 48 does not;
# that word is left out here.
timed=$work/timed.log
: >"$log"
# The reader ends when tail, stopped by its process id, closes the pipe it reads.
mkfifo "$work/speech"
tail -n +1 -s 0.05 -F "$log" >"$work/speech" 2>/dev/null &
tail_pid=$!
grep --line-buffered -a 'SPEECH OUTPUT:' <"$work/speech" |
  while IFS= read -r line; do
    text=$(sed "s/^.*SPEECH OUTPUT: '//; s/'[ {].*$//; s/^notification //" <<<"$line")
    printf '%s %s\n' "$EPOCHREALTIME" "$text"
  done >"$timed" &
reader_pid=$!
spoken() { cut -d' ' -f2- "$timed"; }
count() { wc -l <"$timed"; }
# Utterances from line $1 on, stamped.
since() { tail -n +"$(($1 + 1))" "$timed"; }
# Waits for at least $2 tenths of a second for a spoken line matching the extended regex $1.
wait_for() {
  for _ in $(seq "$2"); do
    spoken | grep -qE "$1" && return 0
    sleep 0.1
  done
  return 1
}
verdict='^(Точка!|Истина!) Резултат: [0-9]+\. '
time_message='^[0-9]+ секунди\.$'
key_echo='^(space|return|tab|down|up|F2) *$'
noise='(not )?(checked|selected)'

failures=0
passes=0
check() { # description, command...
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; passes=$((passes + 1)); else echo "FAIL $what"; failures=$((failures + 1)); fi
}
# later - earlier, in seconds, to the millisecond
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
within() { awk -v d="$1" -v limit="$2" 'BEGIN { exit !(d >= 0 && d <= limit) }'; }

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
wait_for "Screen reader on" 300 || { echo "SKIP: Orca did not start"; tail -5 "$work/orca.out"; exit 77; }

opened_from=$(count)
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
check "the open window says the question, its answers and the keys" \
  wait_for '^[^ ].*:.*, или .*\. .*F2' 150
opening=$(since "$opened_from" | cut -d' ' -f2- | grep -cE ', или .*F2')
check "and says it once" test "$opening" -eq 1

# Rules box, new-game button, seconds box, then the upper answer. One key at a time: a busy Orca
# may skip focus changes that follow each other closely, and then the focus is given again, from
# the seconds box.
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
arrows_from=$(count)
xdotool key Down
sleep 1
xdotool key Down
sleep 1
arrowed=$(since "$arrows_from" | grep -cE 'radio button\.?$')
check "Down moves between the two answers and stays with them" test "$arrowed" -ge 2
# Revealing the hint with the mouse must not draw the screen reader to the list.
eval "$(xdotool getwindowgeometry --shell "$window")"
before_hint=$(count)
xdotool mousemove $((X + 478)) $((Y + 12)) click 1
sleep 1
check "revealing the hint says nothing" test "$(count)" -eq "$before_hint"

# A whole game: a pick every four seconds for forty seconds (after a losing pick the other
# answer), then the countdown to its end. For each pick: the first utterance after the key,
# the key's echo and a time message aside, is its verdict, within a second; the question it
# brings is spoken once before the next key; no check state is read.
picks=0 late=0 not_first=0 repeated=0 noisy=0 scored= lost=
worst=0
first_key=
game_from=$(count)
while :; do
  now=$EPOCHREALTIME
  [ -n "$first_key" ] && ! within "$(elapsed "$first_key" "$now")" 38 && break
  from=$(count)
  key_at=$EPOCHREALTIME
  xdotool key space
  first_key=${first_key:-$key_at}
  sleep 3.5
  picks=$((picks + 1))
  after=$(since "$from" | grep -vE "^[0-9.]+ ((space|return|tab|down|up|F2) *|[0-9]+ секунди\.)$")
  first=$(head -1 <<<"$after")
  said=${first#* }
  delay=$(elapsed "$key_at" "${first%% *}")
  echo "pick $picks: after $delay s: $said"
  if ! grep -qE "$verdict" <<<"$said"; then
    not_first=$((not_first + 1))
  elif ! within "$delay" 1; then
    late=$((late + 1))
  fi
  awk -v d="$delay" -v w="$worst" 'BEGIN { exit !(d > w) }' && worst=$delay
  question=$(sed -E "s/$verdict//" <<<"$said")
  [ "$(since "$from" | cut -d' ' -f2- | grep -cF "${question%%:*}:")" -le 1 ] || repeated=$((repeated + 1))
  since "$from" | cut -d' ' -f2- | grep -qE "$noise" && noisy=$((noisy + 1))
  case $said in
    "Точка!"*) scored=${scored:-$said} ;;
    "Истина!"*) lost=${lost:-$said}; xdotool key Down; sleep 1.5 ;;
  esac
done
echo "scoring pick: $scored"
echo "losing pick:  $lost"
echo "slowest verdict: $worst s after its key"
check "$picks picks: the verdict is the first thing said after each" test "$not_first" -eq 0
check "and it comes within a second of the key" test "$late" -eq 0
check "the question is said once per pick" test "$repeated" -eq 0
check "no check state is read after a pick" test "$noisy" -eq 0
check "a scoring pick is heard with its score and the next question" \
  grep -qE "^Точка! Резултат: [0-9]+\. .+:.+, или .+\.$" <<<"$scored"
check "a losing pick is heard as a wiped score with the first question" \
  grep -qE "^Истина! Резултат: 0\. .+:.+, или .+\.$" <<<"$lost"

check "the end of the game is heard" wait_for '^Времето изтече\. Краен резултат: [0-9]+\.$' 400
end_at=$(since "$game_from" | grep -E ' Времето изтече' | head -1 | cut -d' ' -f1)
end_delay=$(elapsed "$first_key" "$end_at")
echo "the end was said $end_delay s after the first pick"
check "within a second of the sixtieth second" within "$(elapsed 60 "$end_delay")" 1
timely=yes
while read -r at seconds _; do
  moment=$(elapsed "$first_key" "$at")
  echo "\"$seconds секунди.\" was said $moment s after the first pick"
  within "$(elapsed $((60 - seconds)) "$moment")" 1 || timely=
done < <(since "$game_from" | grep -E " ${time_message#^}")
check "each time message within a second of the moment it names" test -n "$timely"
on_new_game() { since "$game_from" | cut -d' ' -f2- | grep -qE '^Чисти (push )?button'; }
check "at the end the focus moves to the new-game button" on_new_game

# Presses a key and prints the first announcement it brings.
press() {
  local before line
  sleep 0.7
  before=$(count)
  xdotool key "$1"
  for _ in $(seq 150); do
    line=$(since "$before" | cut -d' ' -f2- | grep -m1 -vE "$key_echo|button\.?$")
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.1
  done
  return 1
}
status=$(press F2)
echo "status key: $status"
check "the status key tells the game is over" grep -qE '^Играта свърши\. Резултат: [0-9]+\.$' <<<"$status"
restart=$(press Return)
echo "Enter: $restart"
check "Enter on the new-game button starts a game that is heard with the keys" \
  grep -qE '^Нова игра\. .+:.*F2' <<<"$restart"

echo "--- what Orca said, seconds after the first pick"
while read -r at text; do
  printf '%8s  %s\n' "$(elapsed "$first_key" "$at")" "$text"
done <"$timed"
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
