#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon's SVG source into the PNGs installed for the desktop and the pixels compiled
# into the window. Run after changing window/icons/tarvelin.svg; the results are committed.
# What it needs, setup.sh assets installs. A window test checks that the compiled-in pixels are
# those of the PNGs.
set -euo pipefail
bash "$(dirname "$0")/setup.sh" assets
icons=$(cd "$(dirname "$0")/../window/icons" && pwd)
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$icons/tarvelin.svg" -o "$icons/tarvelin-$size.png"
done
# The window's own icon, in the sizes window managers and task bars ask for most, as 32-bit
# ARGB words the window hands to the toolkit as they are: no image decoder runs at start.
out=$icons/window_icon_pixels.h
{
  # REUSE-IgnoreStart
  echo "// SPDX-FileCopyrightText: 2026 Tarvelin developers"
  echo "// SPDX-License-Identifier: GPL-3.0-or-later"
  # REUSE-IgnoreEnd
  echo "// Made by scripts/make-icons.sh from tarvelin-16.png, -32.png and -48.png; do not edit."
  echo
  echo "#pragma once"
  echo
  echo "#include <cstdint>"
  for size in 16 32 48; do
    echo
    echo "inline constexpr std::uint32_t kWindowIcon${size}[${size} * ${size}] = {"
    convert "$icons/tarvelin-$size.png" -depth 8 rgba:- | od -An -v -tu1 |
      awk '{ for (i = 1; i <= NF; i++) b[n++] = $i }
           END { for (p = 0; p < n; p += 4) {
                   printf "%s0x%02X%02X%02X%02Xu,", (p % 32 == 0 ? "    " : " "), b[p+3], b[p], b[p+1], b[p+2]
                   if (p % 32 == 28) printf "\n" } }'
    echo "};"
  done
} >"$out"
clang-format -i "$out"
