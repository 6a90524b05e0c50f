# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that must leave the machine as they found it. leftovers_snapshot
# prints what the home folder holds (every path with its time, outside the project's tree and
# the project's cache) and what the temporary folder holds at its top; leftovers_check SNAPSHOT
# prints what changed since, and fails when anything did. X servers' own lock files and sockets,
# which go with their server, are left out.
leftovers_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
leftovers_cache=${TARVELIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvelin}
leftovers_tmp=${TMPDIR:-/tmp}

leftovers_snapshot() {
  # The cache may be made; its folder is there from the start, so its parents do not change.
  mkdir -p "$leftovers_cache"
  {
    find "$HOME" \( -path "$leftovers_cache" -o -path "$leftovers_root" \) -prune \
      -o -printf 'home %p %T@\n'
    find "$leftovers_tmp" -mindepth 1 -maxdepth 1 ! -name '.X*-lock' ! -name '.X11-unix' \
      -printf 'tmp %p\n'
  } 2>/dev/null | sort -S 256M -T "$leftovers_tmp" # in memory: no file of its own
}

leftovers_check() {
  local now
  now=$(leftovers_snapshot)
  [ "$1" = "$now" ] && return 0
  echo "changed outside the tree and $leftovers_cache:"
  diff <(echo "$1") <(echo "$now") | grep '^[<>]' | head -20
  return 1
}
