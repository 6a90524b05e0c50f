#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source and binary packages the way Debian builds them (dpkg-buildpackage, debhelper
# and its CMake build system, the distribution's own build flags) from a copy of the source
# tree, checks that the build gives no warning and lintian nothing to say, then unpacks the
# .deb and checks what it holds and declares. Usage: check_deb.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Lintian and the build tools leave files in the temporary folder; they get one of their own.
mkdir "$work/tmp"
export TMPDIR=$work/tmp
# The checkers read the Cyrillic texts as UTF-8 only in a UTF-8 locale.
export LC_ALL=C.UTF-8
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
tree=$work/tarvelin-$version
mkdir "$tree"
# What the repository holds, without any build tree beside it.
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 cp --parents -t "$tree")
else
  tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$tree" -xf -
fi
(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc) >"$work/build.log" 2>&1
built=$?

failures=0
pass() { echo "ok   $1"; }
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
check() { if "${@:2}"; then pass "$1"; else fail "$1"; fi; }

check "dpkg-buildpackage -us -uc builds the source and binary packages" test "$built" -eq 0
[ "$built" -eq 0 ] || { tail -40 "$work/build.log"; echo "$failures failed"; exit 1; }
build_warnings='warning:|CMake Warning|redefined'
grep -E "$build_warnings" "$work/build.log"
no_build_warning() { ! grep -qE "$build_warnings" "$work/build.log"; }
check "the build with Debian's own flags gives no warning and no redefinition" no_build_warning
ran=$(grep -oE '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$work/build.log" | tail -1)
check "the package build ran the tests (${ran:-none})" grep -qE "out of [1-9][0-9]*$" <<<"$ran"
deb=$(ls "$work"/tarvelin_"$version"_*.deb)
changes=$(ls "$work"/tarvelin_"$version"_*.changes)
dpkg-deb -x "$deb" "$work/root"
if command -v hardening-check >/dev/null; then
  check "the packaged game is hardened" \
    bash "$(dirname "$0")/check_hardening.sh" "$work/root/usr/games/tarvelin"
fi

id=org.example.tarvelin
files=(usr/games/tarvelin
       usr/share/applications/$id.desktop
       usr/share/metainfo/$id.metainfo.xml
       usr/share/man/man6/tarvelin.6.gz
       usr/share/doc/tarvelin/copyright
       usr/share/doc/tarvelin/changelog.gz
       usr/share/icons/hicolor/scalable/apps/$id.svg)
for size in 16 22 24 32 48 64 128 256; do
  files+=(usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done
for f in "${files[@]}"; do
  check "holds /$f" test -f "$work/root/$f"
done
check "the game is executable" test -x "$work/root/usr/games/tarvelin"
for size in 16 48 256; do
  got=$(file -b "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -oE '[0-9]+ x [0-9]+')
  check "the ${size}x${size} icon is $size x $size" test "$got" = "$size x $size"
done

field() { dpkg-deb -f "$deb" "$1"; }
names() { tr ',|' '\n\n' | sed 's/^ *//; s/ .*//'; }
echo "Depends: $(field Depends)"
echo "Recommends: $(field Recommends)"
# The C++ and Qt libraries as the binary links them, and the sound library it loads when it
# plays; Debian 13 names Qt's core library libqt6core6t64 after its 64-bit time change.
for p in libqt6widgets6 'libqt6core6(t64)?' libqt6gui6 libstdc\\+\\+6 libc6 fonts-liberation libpulse0; do
  check "depends on $p" grep -qxE "$p" < <(field Depends | names)
done
not_vnc() { ! field Depends | grep -q qt6-qpa-plugins; }
check "does not depend on the VNC platform package" not_vnc
for p in qt6-wayland qt6-translations-l10n; do
  check "recommends $p" grep -qx "$p" < <(field Recommends | names)
done
check "has an extended description" test "$(field Description | wc -l)" -gt 3

desktop=$work/root/usr/share/applications/$id.desktop
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$desktop" 2>&1)
  echo "$out"
  check "desktop-file-validate finds nothing, not even a hint" test -z "$out"
fi
check "the desktop entry is named Tarvelin, in Bulgarian Тарвелин" \
  grep -qx 'Name\[bg\]=Тарвелин' "$desktop"
check "the desktop entry ties the window to itself" grep -qx 'StartupWMClass=tarvelin' "$desktop"

metainfo=$work/root/usr/share/metainfo/$id.metainfo.xml
appstream=
no_home=url-homepage-missing
other_warnings() { grep -E '^[EW]:' <<<"$appstream" | grep -v ": $no_home\$"; }
if command -v appstreamcli >/dev/null; then
  appstream=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1)
  echo "$appstream"
  # The game has no web site, and no address is made up for one. AppStream 1.0 (Debian 13)
  # warns that the homepage is missing; that one warning is let through, nothing else.
  no_appstream_warning() { [ -z "$(other_warnings)" ]; }
  check "appstreamcli reports no warning or error but the missing homepage" no_appstream_warning
fi

if command -v lintian >/dev/null; then
  # The source package and the binary one, as an upload's .changes names them. As root lintian
  # warns that it runs as root; that line is about the run, not the packages.
  report=$(lintian --pedantic -I -E --tag-display-limit 0 "$changes" 2>&1 | grep -v 'root privileges')
  echo "$report"
  # Lintian runs the same AppStream validation and reports the same missing homepage.
  if grep -qE "^W: .*: $no_home\$" <<<"$appstream" && [ -z "$(other_warnings)" ]; then
    report=$(grep -v ': appstream-metadata-validation-failed ' <<<"$report")
  fi
  no_lintian_finding() { ! grep -qE '^[EWP]: ' <<<"$report"; }
  check "lintian --pedantic finds no error, warning or pedantic point in either package" \
    no_lintian_finding
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
