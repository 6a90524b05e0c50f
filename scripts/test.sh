#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every test tool, builds with warnings as errors and runs every test, then runs them
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" test
cd "$root"
bash scripts/build.sh default -DBUILD_TESTING=ON -DTARVELIN_WERROR=ON
ctest --preset default --parallel "$(nproc)"
bash scripts/build.sh asan -DTARVELIN_WERROR=ON
ctest --preset asan --parallel "$(nproc)"
