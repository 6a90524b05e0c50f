#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: ab.sh REV_A REV_B [PAIRS] [PATCH_A]  Builds the game as committed at two revisions
# (optimised, as the bench preset builds it) and compares their start-up and peak memory in
# PAIRS (default 101) interleaved pairs, in the same session as run.sh. The table reads "A / B".
# PATCH_A, a patch such as those in bench/variants, is applied to A first: with A and B the
# same revision, the table tells what the patched choice costs or saves.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rev_a=${1:?usage: ab.sh REV_A REV_B [PAIRS]}
rev_b=${2:?usage: ab.sh REV_A REV_B [PAIRS]}
pairs=${3:-101}
patch_a=${4:+$(realpath "$4")}
bash "$root/scripts/setup.sh" bench
# The runner comes from the working tree; only the two games come from the revisions.
bash "$root/scripts/build.sh" bench >/dev/null
work=$(mktemp -d)
cleanup() {
  git -C "$root" worktree remove --force "$work/a" 2>/dev/null || true
  git -C "$root" worktree remove --force "$work/b" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for side in a b; do
  rev=$rev_a
  [ "$side" = b ] && rev=$rev_b
  git -C "$root" worktree add -q --detach "$work/$side" "$rev"
  if [ "$side" = a ] && [ -n "$patch_a" ]; then
    git -C "$work/a" apply "$patch_a"
  fi
  cmake -S "$work/$side" -B "$work/$side/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    >/dev/null
  cmake --build "$work/$side/build" --target tarvelin --parallel "$(nproc)" >/dev/null
done
echo "A = $(git -C "$root" rev-parse --short "$rev_a")${4:+ with $(basename "$4")}, B = $(git -C "$root" rev-parse --short "$rev_b"); $(nproc) cores."
bash "$root/bench/in_session.sh" "$root/build-bench/bench/bench_runner" \
  "$work/a/build/app/tarvelin" "$work/b/build/app/tarvelin" "$pairs" 0 |
  sed -e 's/| game | baseline | game \/ baseline/| A | B | A \/ B/'
