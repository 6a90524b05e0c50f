# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced. marked_processes VAR=VALUE prints "pid name" for each process, other than the caller,
# whose environment holds exactly that entry. Export a mark of your own before starting
# something, and whatever it starts, however deep, inherits the mark and can be found and
# stopped by its process id afterwards; processes of other users and other runs are never named.
marked_processes() {
  local environ pid
  # One pass of grep over every environment, whose entries end in NUL.
  for environ in $(grep -lzxF "$1" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ] && continue
    echo "$pid $(cat "/proc/$pid/comm" 2>/dev/null)"
  done
  return 0
}

# stop_marked VAR=VALUE waits up to two seconds for the marked processes to end by themselves,
# then stops, by process id, those still running.
stop_marked() {
  local pid
  for _ in $(seq 20); do
    [ -z "$(marked_processes "$1")" ] && return 0
    sleep 0.1
  done
  for pid in $(marked_processes "$1" | cut -d' ' -f1); do
    kill "$pid" 2>/dev/null || true
  done
}
