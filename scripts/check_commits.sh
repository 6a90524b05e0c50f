#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_commits.sh [RANGE]  Checks the message of each commit in RANGE (as git rev-list
# takes it): a subject of at most 72 bytes without ";", then a blank line and a body that
# says why, none of whose lines is longer than 72 bytes. Merge commits are skipped: their
# message is git's own. Without RANGE it checks what CI checks, df40c3f and every commit after
# it; it says so and passes when that commit is not in this clone's history (a shallow clone).
# Fails when a message breaks a rule, naming the commit and the rule.
set -euo pipefail
cd "$(dirname "$0")/.."
# Lengths are counted in bytes, as git's tools and most mail readers measure a line: a Cyrillic
# letter counts two.
export LC_ALL=C
limit=72
# The history is not rewritten: the commits before this one keep the messages they were made
# with, and CI holds the ones from it on to the rules.
first_checked=df40c3f

if [ $# -gt 0 ]; then
  commits=$(git rev-list "$1")
else
  if ! git rev-parse --verify -q "$first_checked^{commit}" >/dev/null; then
    echo "check_commits.sh: $first_checked is not in this clone's history (a shallow clone?);" \
      "the commit messages are not checked"
    exit 0
  fi
  if ! git merge-base --is-ancestor "$first_checked" HEAD; then
    echo "check_commits.sh: HEAD does not descend from $first_checked;" \
      "the commit messages are not checked"
    exit 0
  fi
  # The first checked commit and all after it; its parent need not be in the clone.
  commits=$(git rev-list "$first_checked..HEAD"; git rev-parse "$first_checked^{commit}")
fi

checked=0 failed=0 merges=0
flag() { # COMMIT SUBJECT WHY
  echo "FAIL $(git rev-parse --short "$1") \"$2\": $3"
  failed_here=1
}
for commit in $commits; do
  parents=$(git rev-list --parents -n 1 "$commit" | wc -w)
  if [ "$parents" -gt 2 ]; then
    merges=$((merges + 1))
    continue
  fi
  checked=$((checked + 1))
  failed_here=0
  message=$(git log -1 --format=%B "$commit")
  subject=$(head -n 1 <<<"$message")
  [ "${#subject}" -le "$limit" ] ||
    flag "$commit" "$subject" "the subject is ${#subject} bytes long (at most $limit)"
  [[ "$subject" != *";"* ]] || flag "$commit" "$subject" "the subject holds \";\""
  second=$(sed -n 2p <<<"$message")
  [ -z "$second" ] || flag "$commit" "$subject" "no blank line between the subject and the body"
  body=$(tail -n +2 <<<"$message")
  if [ -z "${body//[[:space:]]/}" ]; then
    flag "$commit" "$subject" "no body saying why"
  else
    line_number=1
    while IFS= read -r line; do
      line_number=$((line_number + 1))
      [ "${#line}" -le "$limit" ] ||
        flag "$commit" "$subject" "line $line_number is ${#line} bytes long (at most $limit)"
    done <<<"$body"
  fi
  failed=$((failed + failed_here))
done
echo "check_commits.sh: $checked commits checked, $failed failed, $merges merges skipped"
[ "$failed" -eq 0 ]
