#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: setup.sh play|test|bench [PACKAGE...]
# Installs from Debian's archive whatever that purpose needs and is missing, plus any package
# named after it: play builds and runs the game; test adds every test tool; bench adds the
# benchmark tools.
set -euo pipefail

play=(cmake g++ make qt6-base-dev libgl-dev libfontconfig-dev fonts-liberation qt6-translations-l10n qt6-wayland)
test=(libgtest-dev libgmock-dev clang-format reuse git file
      xvfb xauth x11-utils imagemagick xdotool orca dbus-x11
      devscripts desktop-file-utils appstream dpkg-dev lintian build-essential debhelper)
bench=(libbenchmark-dev libxtst-dev xvfb xauth xdotool x11-utils time)

purpose=${1:?usage: setup.sh play|test|bench [PACKAGE...]}
shift
case $purpose in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  bench) packages=("${play[@]}" "${bench[@]}") ;;
  *) echo "setup.sh: unknown purpose $purpose" >&2; exit 2 ;;
esac
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
