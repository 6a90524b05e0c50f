#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: setup.sh play|test|bench|windows|uia|assets [PACKAGE...]
# Installs from Debian's archive whatever that purpose needs and is missing, plus any package
# named after it: play builds and runs the game; test adds every test tool; bench adds the
# benchmark tools; windows adds the cross compiler, Wine and NSIS, and makes the archive's
# source packages reachable, for Qt's source; uia runs the Windows build under Wine beside a UI
# Automation client (tests/uia); assets adds what make-icons.sh and
# make-screenshots.sh need.
set -euo pipefail

play=(cmake g++ make pkgconf qt6-base-dev libgl-dev libfontconfig-dev libpulse-dev fonts-liberation
      qt6-translations-l10n qt6-wayland)
test=(libgtest-dev libgmock-dev clang-format reuse git file
      xvfb xauth x11-utils imagemagick xdotool orca dbus-x11
      devscripts desktop-file-utils appstream dpkg-dev lintian build-essential debhelper gdb
      espeak-ng locales pulseaudio pulseaudio-utils)
bench=(libbenchmark-dev libxtst-dev libxdamage-dev xvfb xauth xdotool x11-utils time dbus-daemon git
       pulseaudio pulseaudio-utils)
windows=(g++-mingw-w64-x86-64-posix ninja-build perl python3 qt6-base-dev-tools dpkg-dev
         googletest wine wine64 libwine-dev nsis zip imagemagick xvfb xdotool x11-utils
         pulseaudio pulseaudio-utils locales)
uia=(wine wine64 xvfb xauth x11-utils xdotool python3 fonts-liberation)
assets=(librsvg2-bin imagemagick clang-format xvfb xauth x11-utils xdotool)

purpose=${1:?usage: setup.sh play|test|bench|windows|uia|assets [PACKAGE...]}
shift
case $purpose in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  bench) packages=("${play[@]}" "${bench[@]}") ;;
  windows) packages=("${play[@]}" "${windows[@]}") ;;
  uia) packages=("${uia[@]}") ;;
  assets) packages=("${play[@]}" "${assets[@]}") ;;
  *) echo "setup.sh: unknown purpose $purpose" >&2; exit 2 ;;
esac
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Qt for Windows is built from the release's own Qt source, which needs the archive's sources:
# the binary archives as configured, offered as sources too.
need_sources=
if [ "$purpose" = windows ] && ! ls /etc/apt/sources.list.d/tarvelin-deb-src.* >/dev/null 2>&1; then
  need_sources=yes
fi
[ ${#missing[@]} -eq 0 ] && [ -z "$need_sources" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Missing, and neither root nor sudo is available: ${missing[*]} ${need_sources:+the archive sources}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ -n "$need_sources" ]; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${as_root[@]}" tee /etc/apt/sources.list.d/tarvelin-deb-src.sources >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      "${as_root[@]}" tee /etc/apt/sources.list.d/tarvelin-deb-src.list >/dev/null
  fi
fi
[ ${#missing[@]} -eq 0 ] || echo "Installing: ${missing[*]}"
# Another apt at work (an unattended upgrade) is waited for rather than failed on.
wait_for_lock=(-o DPkg::Lock::Timeout=1800)
"${as_root[@]}" apt-get "${wait_for_lock[@]}" update -q
[ ${#missing[@]} -eq 0 ] ||
  "${as_root[@]}" apt-get "${wait_for_lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
