#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every test tool, builds with warnings as errors and runs every test, then runs them
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer, made while the first
# tests run. Every pass runs, whatever an earlier one gave; it fails at the end, naming each pass
# that failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" test
cd "$root"
# The suite runs with a home and temporary folders of its own, and leaves them empty.
# shellcheck source=leftovers.sh
source "$root/scripts/leftovers.sh"
leftovers_begin
failed=()
# A build's tests are run only when it built (they would test the last build that worked).
build() { # PRESET BUILD_OPTIONS...
  leftovers_step "$1"
  bash scripts/build.sh "$@"
}
run_tests() { # NAME PRESET
  leftovers_step "$2-tests"
  ctest --preset "$2" --parallel "$(nproc)" || failed+=("$1")
}
build default -DBUILD_TESTING=ON -DTARVELIN_WERROR=ON || failed+=("the tests (their build failed)")
# The sanitizer build is made while the first tests run, on the processor time they leave
# idle: most of it goes by waiting on a screen reader or a game's countdown. At the idle
# priority it never holds up a test, whose timing is part of what it checks.
asan_log=$leftovers_run/asan-build.log
(
  chrt --idle -p 0 "$BASHPID" >/dev/null 2>&1 || true
  ionice -c idle -p "$BASHPID" >/dev/null 2>&1 || true
  build asan -DTARVELIN_WERROR=ON
) >"$asan_log" 2>&1 &
asan_pid=$!
[ "${#failed[@]}" -gt 0 ] || run_tests "the tests" default
asan_built=0
wait "$asan_pid" || asan_built=$?
cat "$asan_log"
rm -f "$asan_log"
if [ "$asan_built" -eq 0 ]; then
  run_tests "the tests under the sanitizers" asan
else
  failed+=("the tests under the sanitizers (their build failed)")
fi
leftovers_check || failed+=("the suite left files behind")
if [ "${#failed[@]}" -gt 0 ]; then
  printf 'FAILED: %s\n' "${failed[@]}"
  exit 1
fi
echo "all passes passed"
