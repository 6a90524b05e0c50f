#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: churn_tmp.sh  Creates and removes files and folders in /tmp, every 0.2 s until it is
# stopped, as other programs on a shared machine do: run the suite beside it to show that a run
# judges only what it made (bash tests/churn_tmp.sh & churn=$!; bash scripts/test.sh; kill $churn).
set -u
while true; do
  folder=$(mktemp -d /tmp/churn.XXXXXX)
  for i in 1 2 3 4 5; do echo "$i" >"$folder/f$i"; done
  file=$(mktemp /tmp/churn.XXXXXX)
  sleep 0.2
  rm -rf "$folder" "$file"
done
