#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_commits_test.sh CHECK_COMMITS_SH  Makes a repository of its own with one commit
# per case and runs the checker on each: a message that keeps the rules passes, each broken rule
# fails with its reason, a merge is skipped, and a clone without the first checked commit passes
# with a word that nothing was checked.
set -euo pipefail
checker=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home TMPDIR=$work/tmp GIT_CONFIG_NOSYSTEM=1
mkdir -p "$HOME" "$TMPDIR"
export GIT_DIR=$work/repo/.git GIT_WORK_TREE=$work/repo
git init -q -b main "$work/repo"
git config user.name Tester
git config user.email tester@example.org

long=$(printf 'x%.0s' {1..73})
# Two bytes a letter: 36 letters are 72 bytes, 37 are 74.
cyrillic72=$(printf 'ж%.0s' {1..36})
cyrillic74=$(printf 'ж%.0s' {1..37})
# name | message (\n between lines) | what the checker must say, or "pass"
cases=(
  "good|Do one thing\n\nBecause of a reason.|pass"
  "subject of 72|$(printf 's%.0s' {1..72})\n\nWhy.|pass"
  "subject of 73|$long\n\nWhy.|the subject is 73 bytes long"
  "semicolon|Do one thing; and another\n\nWhy.|the subject holds \";\""
  "no body|Do one thing|no body saying why"
  "blank body|Do one thing\n\n   \n|no body saying why"
  "no blank line|Do one thing\nbecause of a reason.|no blank line between"
  "long body line|Do one thing\n\n$long|line 3 is 73 bytes long"
  "Cyrillic line of 72 bytes|Do one thing\n\n$cyrillic72|pass"
  "Cyrillic line of 74 bytes|Do one thing\n\n$cyrillic74|line 3 is 74 bytes long"
  "Cyrillic subject of 74 bytes|$cyrillic74\n\nWhy.|the subject is 74 bytes long"
)
failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r name message expected <<<"$case"
  printf '%b' "$message" >"$work/message"
  git commit -q --allow-empty --cleanup=verbatim -F "$work/message"
  status=0
  output=$(bash "$checker" HEAD^! 2>&1) || status=$?
  if [ "$expected" = pass ]; then
    [ "$status" -eq 0 ] || { echo "FAIL $name: flagged: $output"; failures=$((failures + 1)); }
  elif [ "$status" -eq 0 ] || ! grep -qF -- "$expected" <<<"$output"; then
    echo "FAIL $name: status $status, wanted \"$expected\": $output"
    failures=$((failures + 1))
  fi
done

# A merge is skipped, though git's own message has no body.
git checkout -q -b side HEAD~2
git commit -q --allow-empty -m "A side commit" -m "Why."
git checkout -q main
git merge -q --no-ff --no-edit side
output=$(bash "$checker" HEAD^! 2>&1) ||
  { echo "FAIL a merge was checked: $output"; failures=$((failures + 1)); }
grep -qF "1 merges skipped" <<<"$output" ||
  { echo "FAIL the merge is not counted as skipped: $output"; failures=$((failures + 1)); }

# Every commit of a range is checked, and one bad commit fails it.
output=$(bash "$checker" main~3..main 2>&1) &&
  { echo "FAIL a range with a bad commit passed"; failures=$((failures + 1)); }
grep -qF "line 3 is 74" <<<"$output" ||
  { echo "FAIL the bad commit of the range is not named: $output"; failures=$((failures + 1)); }

# Without a range, in a history that lacks the first checked commit: nothing to check, and said.
status=0
output=$(bash "$checker" 2>&1) || status=$?
if [ "$status" -ne 0 ] || ! grep -qF "not checked" <<<"$output"; then
  echo "FAIL without the first checked commit: status $status: $output"
  failures=$((failures + 1))
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
