# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by everything that runs Windows programs under Wine, each in a prefix of its own.
# wine_env PREFIX exports what Wine needs for PREFIX; wine_prefix_begin PREFIX makes PREFIX a
# new prefix with the layout's font as well. wine_prefix_end [PREFIX] (default the exported one)
# stops the prefix's server and removes what the server kept outside the prefix, so call it
# from the caller's EXIT trap. Wine 10 aborts when TMPDIR is set, so wine_env unsets it, and the
# server's folder lands in /tmp, named after the prefix's device and inode, and is removed by
# that name. WINEARCH stays unset: Wine 10 is 64-bit only here and would look for
# a 32-bit part, and Wine 8 makes 64-bit prefixes by default.
wine_env() {
  unset TMPDIR
  export WINEPREFIX=$1 WINEDEBUG=-all
  # No prompts to install Mono or Gecko, and no menu builder: it would write launchers and
  # icons for the prefix into the real home folder.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

wine_prefix_begin() {
  wine_env "$1"
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  # The layout's font is Times New Roman; Debian serves it as Liberation Serif.
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' \
    /d 'Liberation Serif' /f >/dev/null 2>&1
}

wine_prefix_end() {
  local prefix=${1:-${WINEPREFIX:-}} server folder
  [ -n "$prefix" ] && [ -d "$prefix" ] || return 0
  server=$(printf 'server-%x-%x' "0x$(stat -c %D "$prefix")" "$(stat -c %i "$prefix")")
  WINEPREFIX=$prefix env -u TMPDIR wineserver -k 2>/dev/null || true
  for folder in /tmp/wine-* "/tmp/.wine-$(id -u)"; do
    [ -d "$folder/$server" ] && rm -rf "${folder:?}/$server" && rmdir "$folder" 2>/dev/null
  done
  true
}
