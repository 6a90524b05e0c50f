#!/usr/bin/env bash
# Builds the .deb from a configured and built tree, unpacks it and checks what it holds and
# declares. Usage: check_deb.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb -x "$deb" "$work/root"

failures=0
pass() { echo "ok   $1"; }
fail() { echo "FAIL $1"; failures=$((failures + 1)); }

id=org.example.Tarvelin
for f in usr/bin/tarvelin \
         usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/32x32/apps/$id.png \
         usr/share/icons/hicolor/128x128/apps/$id.png \
         usr/share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$work/root/$f" ] && pass "holds /$f" || fail "missing /$f"
done
[ -x "$work/root/usr/bin/tarvelin" ] && pass "binary is executable" || fail "binary is not executable"
size=$(identify -format '%wx%h' "$work/root/usr/share/icons/hicolor/32x32/apps/$id.png")
[ "$size" = 32x32 ] && pass "32x32 icon is 32x32" || fail "32x32 icon is $size"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins fonts-liberation; do
  tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$p" && pass "depends on $p" || fail "does not depend on $p"
done

desktop-file-validate "$work/root/usr/share/applications/$id.desktop" && pass "desktop entry valid" || fail "desktop entry invalid"
grep -qx 'Name=Тарвелин' "$work/root/usr/share/applications/$id.desktop" && pass "desktop entry named Тарвелин" || fail "desktop entry name"
grep -qx 'Categories=Game;Education;' "$work/root/usr/share/applications/$id.desktop" && pass "categories Game and Education" || fail "categories"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" && pass "metainfo valid" || fail "metainfo invalid"

echo "$failures failed"
[ "$failures" -eq 0 ]
