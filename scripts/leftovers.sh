# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that must leave nothing behind. Other programs on the machine create
# and delete files in the temporary folder and the home folder all the time, so a script is
# judged on folders of its own: leftovers_begin makes an empty home folder and an empty
# temporary folder for the run (inside the caller's temporary folder) and exports HOME and
# TMPDIR to them; leftovers_step NAME gives what follows a new empty temporary folder of its own,
# so that what is left names the step that left it; leftovers_check prints whatever is left in
# any of them, removes them, and fails when anything was. Call leftovers_begin before anything
# reads HOME for where the cache is: the cache (TARVELIN_CACHE, exported here) stays where it was.
leftovers_begin() {
  export TARVELIN_CACHE=${TARVELIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvelin}
  leftovers_run=$(mktemp -d)
  mkdir "$leftovers_run/home"
  export HOME=$leftovers_run/home
  leftovers_step start
}

leftovers_step() {
  mkdir "$leftovers_run/tmp-$1"
  export TMPDIR=$leftovers_run/tmp-$1
}

leftovers_check() {
  local left
  left=$(cd "$leftovers_run" && find . -mindepth 2 | sed 's|^\./||' | LC_ALL=C sort)
  rm -rf "$leftovers_run"
  [ -z "$left" ] && return 0
  echo "left in the run's own home (home/) and temporary folders (tmp-STEP/):"
  echo "$left" | head -20
  return 1
}
