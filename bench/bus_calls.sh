#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: bus_calls.sh GAME [REPS]  Starts GAME in the benchmarks' session and times each read
# call it serves on the accessibility bus, with its costliest arguments, REPS times each
# (default 5): a table of the median and the slowest reply, per method, as a client sees it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:?usage: bus_calls.sh GAME [REPS]}")
exec bash "$here/in_session.sh" /usr/bin/python3 "$here/bus_calls.py" "$game" "${2:-5}"
