#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon's SVG source into the PNGs installed for the desktop and the XPMs compiled
# into the window. Run after changing window/icons/tarvelin.svg; the results are committed.
# Needs librsvg2-bin and imagemagick.
set -euo pipefail
icons=$(cd "$(dirname "$0")/../window/icons" && pwd)
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$icons/tarvelin.svg" -o "$icons/tarvelin-$size.png"
done
# The window's own icon, in the sizes window managers and task bars ask for most.
for size in 16 32 48; do
  name=tarvelin_$size
  # REUSE-IgnoreStart
  convert "$icons/tarvelin-$size.png" -background '#c0c0ff' -alpha remove "xpm:-" |
    sed -e "s/^static .*\\[\\] = {/static const char* const ${name}_xpm[] = {/" \
        -e "1a /* SPDX-FileCopyrightText: 2026 Tarvelin developers */\\n/* SPDX-License-Identifier: GPL-3.0-or-later */" >"$icons/$name.xpm"
  # REUSE-IgnoreEnd
done
