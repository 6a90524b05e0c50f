#!/usr/bin/env bash
# Sets up the machine, builds with warnings as errors and runs every test, then runs them
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/setup.sh"

bash "$root/scripts/build.sh" "$root/build" -DTARVELIN_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

bash "$root/scripts/build.sh" "$root/build-asan" -DTARVELIN_WERROR=ON -DTARVELIN_SANITIZE=ON \
  -DTARVELIN_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$jobs"
