#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every test tool, builds with warnings as errors and runs every test, then runs them
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer. Every pass runs, whatever
# an earlier one gave; it fails at the end, naming each pass that failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" test
cd "$root"
# The suite runs with a home and temporary folders of its own, and leaves them empty.
# shellcheck source=leftovers.sh
source "$root/scripts/leftovers.sh"
leftovers_begin
failed=()
# A build and its tests; the tests of a build that failed are not run (they would test the
# last build that worked).
build_and_test() { # NAME PRESET BUILD_OPTIONS...
  local name=$1 preset=$2
  shift 2
  leftovers_step "$preset"
  if bash scripts/build.sh "$preset" "$@"; then
    ctest --preset "$preset" --parallel "$(nproc)" || failed+=("$name")
  else
    failed+=("$name (its build failed)")
  fi
}
build_and_test "the tests" default -DBUILD_TESTING=ON -DTARVELIN_WERROR=ON
build_and_test "the tests under the sanitizers" asan -DTARVELIN_WERROR=ON
leftovers_check || failed+=("the suite left files behind")
if [ "${#failed[@]}" -gt 0 ]; then
  printf 'FAILED: %s\n' "${failed[@]}"
  exit 1
fi
echo "all passes passed"
