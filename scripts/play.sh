#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running the game needs, builds only the game and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" play
cd "$root"
cmake --preset default -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset default --target tarvelin --parallel "$(nproc)"
exec "$root/build/app/tarvelin"
