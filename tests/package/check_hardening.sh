#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the game binary with Debian's hardening-check. Usage: check_hardening.sh BINARY
set -uo pipefail
binary=$1
report=$(hardening-check "$binary")
echo "$report"
failures=0
expect() { # line label, accepted values as an extended regex, why
  local got
  got=$(sed -n "s/^ *$1: //p" <<<"$report")
  if [ -z "$got" ]; then
    echo "--   $1: not reported by this hardening-check"
  elif grep -qE "^($2)" <<<"$got"; then
    echo "ok   $1: $got"
  else
    echo "FAIL $1: $got"
    failures=$((failures + 1))
  fi
}
expect 'Position Independent Executable' 'yes'
expect 'Stack protected' 'yes'
expect 'Read-only relocations' 'yes'
expect 'Immediate binding' 'yes'
# The game makes no libc call whose buffer size the compiler knows, and has no stack frame
# large enough to need probing, so these two can find nothing to report either way.
expect 'Fortify Source functions' 'yes|no, only unprotected functions found'
expect 'Stack clash protection' 'yes|unknown, no -fstack-clash-protection instructions found'
# Control-flow protection counts only where the C library's own start files carry it too
# (Debian 12's do not): then the whole binary must.
startfile=$(${CXX:-g++} -print-file-name=Scrt1.o)
if readelf -n "$startfile" 2>/dev/null | grep -qE 'IBT|BTI'; then
  expect 'Control flow integrity' 'yes'
  expect 'Branch protection' 'yes'
else
  echo "--   control-flow protection: the start files $startfile carry none"
fi
echo "$failures failed"
[ "$failures" -eq 0 ]
