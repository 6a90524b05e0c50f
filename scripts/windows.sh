#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game for 64-bit Windows on Debian and runs its tests under Wine: installs
# what that needs (setup.sh windows), builds Qt for Windows from this release's own Qt source
# once into a cache outside the tree, keyed by the Qt version and the configure options
# (TARVELIN_CACHE, default ~/.cache/tarvelin), then GoogleTest and the game into build-windows/,
# and writes build-windows/dist/tarvelin-VERSION-windows-x86_64.zip, its -setup.exe and the source
# release they are built from (tarvelin-VERSION-source.tar.xz, the commit built), which it
# installs, plays and uninstalls under Wine (scripts/windows/installer_smoke.sh, which also takes
# the screenshot in docs/screenshots), plays a game listening to its sounds (tests/sound), and
# plays beside a UI Automation client under Wine 10
# (tests/uia). Fails when a test fails. With --toolkit it only builds Qt into the cache, when it
# is not there yet, and stops.
set -euo pipefail
toolkit_only=
case ${1:-} in
  --toolkit) toolkit_only=yes ;;
  "") ;;
  *) echo "usage: windows.sh [--toolkit]" >&2; exit 2 ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" windows
# The release is the commit: its source is what git holds, not whatever the tree holds beside.
git -C "$root" rev-parse --verify -q HEAD >/dev/null ||
  { echo "windows.sh: $root is not a git checkout; the release is made from a commit" >&2; exit 2; }
# Every time the release holds is the commit's, so that the same commit gives the same bytes.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct HEAD)}
# Every step runs with a home folder and a temporary folder of the run's own, which must be empty
# at the end (Wine's menu builder, for one, would write launchers for every prefix into the home
# folder). The cache, where Qt and the Debian roots are kept, is the one outside them.
# shellcheck source=leftovers.sh
source "$root/scripts/leftovers.sh"
leftovers_begin
cache=$TARVELIN_CACHE
# shellcheck source=windows/wine_prefix.sh
source "$root/scripts/windows/wine_prefix.sh"
run_tmp=$(mktemp -d)
# Wine's graphics libraries keep a shader cache in the user's cache folder: this run's own.
export XDG_CACHE_HOME=$run_tmp/cache
end_run() {
  wine_prefix_end "$root/build-windows/wine"
  rm -rf "$run_tmp"
}
trap 'end_run; rm -rf "$leftovers_run"' EXIT
jobs=$(nproc)
toolchain=$root/scripts/windows/mingw-w64-x86_64.cmake
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
# What the game uses of Qt, and nothing it does not: no OpenGL, network, SQL, printing, D-Bus,
# no image formats but the PNG built into Gui, no Direct2D platform plugin or Vista style (the
# game draws with Fusion), none of the widgets, dialogs and text formats it never shows, and no
# built-in copy of freedesktop.org's MIME database, which it never asks.
# -no-feature-direct2d would also drop the DirectWrite font database that qwindows needs (Qt 6.4
# then fails to link it): direct2d1_1 drops only the Direct2D plugin.
qt_options=(-release -shared -nomake examples -nomake tests -opengl no -no-feature-vulkan -no-dbus
  -no-icu -no-glib -no-openssl -no-feature-sql -no-feature-network -no-feature-printsupport
  -no-feature-concurrent -no-feature-xml -no-feature-tabletevent -qt-zlib -qt-libpng
  -qt-freetype -qt-harfbuzz -qt-pcre -no-feature-direct2d1_1 -no-feature-style-windowsvista
  -no-ico -no-gif -no-feature-jpeg -no-feature-movie -no-feature-pdf -no-feature-textodfwriter
  -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-graphicsview
  -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog -no-feature-wizard
  -no-feature-inputdialog -no-feature-progressdialog -no-feature-errormessage
  -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-mdiarea -no-feature-dockwidget
  -no-feature-toolbox -no-feature-undoview -no-feature-columnview -no-feature-keysequenceedit
  -no-feature-lcdnumber -no-feature-dial -no-feature-fontcombobox -no-feature-splashscreen
  -no-feature-tablewidget -no-feature-textbrowser -no-feature-mimetype-database)
# Qt 6.7 added a Windows 11 style, which the game does not use either; earlier Qt's configure
# rejects the name.
if dpkg --compare-versions "$qt_version" ge 6.7; then
  qt_options+=(-no-feature-style-windows11)
fi
key=$(printf '%s\n' "$qt_version" "${qt_options[@]}" | sha256sum | cut -c1-16)
qt=$cache/qt-windows-$key
notices=$root/scripts/windows/notices.py

leftovers_step qt
if [ ! -f "$qt/.complete" ]; then
  echo "Building Qt $qt_version for Windows into $qt (once)"
  bash "$root/scripts/windows/build_qt.sh" "$qt" "$qt_version" "${qt_options[@]}"
elif [ "$(cat "$qt/notices/FORMAT" 2>/dev/null)" != 2 ] || [ ! -f "$qt/notices/build.json" ]; then
  # A Qt built before the notices kept every licence text and the record of the build.
  echo "Collecting the notices of $qt again, from Qt's source"
  bash "$root/scripts/windows/build_qt.sh" --notices "$qt" "$qt_version" "${qt_options[@]}"
fi
if [ -n "$toolkit_only" ]; then
  trap - EXIT
  end_run
  leftovers_check || { echo "FAIL building Qt for Windows left the above"; exit 1; }
  exit 0
fi

out=$root/build-windows
gtest=$out/googletest
leftovers_step googletest
if [ ! -f "$gtest/.complete" ]; then
  cmake -S /usr/src/googletest -B "$out/googletest-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
  cmake --build "$out/googletest-build" --parallel "$jobs" >/dev/null
  cmake --install "$out/googletest-build" >/dev/null
  touch "$gtest/.complete"
fi

# Test discovery runs the test programs under Wine while building.
leftovers_step game
export TARVELIN_WINEPREFIX=$out/wine TARVELIN_QT=$qt
# They run side by side under one Wine server, kept running until the end: a program that
# starts just as the server quits after the last one has left fails ("recvmsg: Connection
# reset by peer"). The prefix's services, which live as long as the server, are started here
# with nothing of the tests' open: they would hold a test's output open and ctest would wait.
# So is the desktop, which the first program with a window would otherwise start: it outlives
# that test by as long as windows keep coming, and ctest held one of its slots for it, nearly
# the whole run.
(
  if [ -d "$TARVELIN_WINEPREFIX" ]; then
    wine_env "$TARVELIN_WINEPREFIX"
  else
    wine_prefix_begin "$TARVELIN_WINEPREFIX"
  fi
  # A server still running (the boot's, or a run's that was cut off) cannot be made to stay.
  wineserver -k || true
  wineserver -w
  wineserver -p
  wine hostname
  wine explorer.exe /desktop &
) </dev/null >/dev/null 2>&1
# The cross Qt's own toolchain file loads the MinGW one, named here wherever the tree lies.
cmake -S "$root" -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DGTest_DIR="$gtest/lib/cmake/GTest" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/windows/wine_run.sh" \
  -DBUILD_TESTING=ON -DTARVELIN_BENCH=ON -DTARVELIN_WERROR=ON >/dev/null
cmake --build "$out/game" --parallel "$jobs"

leftovers_step ctest
ctest --test-dir "$out/game" --output-on-failure --parallel "$jobs"

# The zip: the game with every library, the platform plugin, Qt's Bulgarian words, a qt.conf
# that makes the folder the toolkit's home wherever it is unpacked, and the licence.
leftovers_step package
version=$(sed -n 's/^project(tarvelin VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
stage=$out/stage/tarvelin
dist=$out/dist
rm -rf "$out/stage" "$dist"
mkdir -p "$stage/platforms" "$stage/translations" "$dist"
# The source release: the commit built, as git archives it. Changes not committed are in the
# build but not in the source release, so they are named.
commit=$(git -C "$root" rev-parse HEAD)
if ! git -C "$root" diff --quiet HEAD --; then
  echo "windows.sh: WARNING the tree differs from $commit, which alone is in the source release:"
  git -C "$root" diff --stat HEAD -- | tail -1
fi
source_release=$dist/tarvelin-$version-source.tar.xz
git -C "$root" archive --format=tar --prefix="tarvelin-$version/" "$commit" |
  xz -9 -T1 >"$source_release"
echo "wrote $source_release ($(du -h "$source_release" | cut -f1))"
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
cp "$out/game/app/tarvelin.exe" "$qt"/bin/Qt6{Core,Gui,Widgets}.dll \
  "$gcc_dir"/{libstdc++-6,libgcc_s_seh-1,libssp-0}.dll \
  /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp /usr/share/qt6/translations/qtbase_bg.qm "$stage/translations/"
printf '[Paths]\r\nPrefix=.\r\n' >"$stage/qt.conf"
sed 's/$/\r/' "$root/LICENSES/GPL-3.0-or-later.txt" >"$stage/LICENSE.txt"
x86_64-w64-mingw32-strip "$stage"/*.exe "$stage"/*.dll "$stage"/platforms/*.dll
# Fails when a shipped file has no entry, or a licence text is missing.
python3 "$notices" write "$stage" "$qt/notices" "$source_release" "$commit"
# The same bytes from the same commit, wherever and whenever it is built: every file with the
# commit's time and one mode, taken in one order (the file system's order differs from folder
# to folder), and zip's times in UTC, without the extra fields that hold the owner and times.
find "$stage" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
files=$(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
zip_file=$dist/tarvelin-$version-windows-x86_64.zip
(cd "$out/stage" && find tarvelin | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$zip_file")
echo "wrote $zip_file ($(du -h "$zip_file" | cut -f1))"

# The installer, with the icon the game's resources carry. What it installs, and its uninstaller
# removes, is listed here file by file in the zip's order (File /r would take the file system's).
# Its licence page says, before the GPL, where the source is (UTF-8 with a byte-order mark,
# which NSIS reads as such; a paragraph a line, which the page wraps).
setup_file=$dist/tarvelin-$version-windows-x86_64-setup.exe
lists=$out/stage
windows_path() { local path=${1#./}; [ "$path" = . ] && path=; echo "${path//\//\\}"; }
{
  folder=none
  while IFS= read -r file; do
    if [ "$(dirname "$file")" != "$folder" ]; then
      folder=$(dirname "$file")
      echo "SetOutPath \"\$INSTDIR$([ "$folder" = . ] || echo "\\$(windows_path "$folder")")\""
    fi
    echo "File \"\${STAGE}\\$(windows_path "$file")\""
  done <<<"$files"
} >"$lists/install.nsh"
{
  while IFS= read -r file; do
    echo "Delete \"\$INSTDIR\\$(windows_path "$file")\""
  done <<<"$files"
  # Deepest first.
  dirname -- $files | sort -u -r | grep -vx . | while IFS= read -r folder; do
    echo "RMDir \"\$INSTDIR\\$(windows_path "$folder")\""
  done
} >"$lists/uninstall.nsh"
licence_page=$out/stage/licence-page.txt
{
  printf '\357\273\277'
  cat <<EOF
Тарвелин е свободна програма: можете да я разпространявате и променяте при условията на GNU General Public License, версия 3 или (по ваш избор) по-късна версия, чийто текст следва.

Изходният код на тази версия е файлът $(basename "$source_release"), публикуван до този инсталатор. Какво друго съдържа програмата и под какви лицензи е описано във файла THIRD-PARTY-NOTICES.txt в папката, в която се инсталира.

EOF
  cat "$root/LICENSES/GPL-3.0-or-later.txt"
} | sed 's/$/\r/' >"$licence_page"
makensis -WX -V2 -INPUTCHARSET UTF8 -DSTAGE="$stage" -DVERSION="$version" -DOUTFILE="$setup_file" \
  -DLICENCE_PAGE="$licence_page" -DSOURCE="$(basename "$source_release")" -DLISTS="$lists" \
  -DICON="$out/game/app/tarvelin.ico" "$root/scripts/windows/installer.nsi"
echo "wrote $setup_file ($(du -h "$setup_file" | cut -f1))"

# The executables are not signed: what a download can be checked against.
(cd "$dist" && sha256sum -- *.zip *.exe *.tar.xz >SHA256SUMS)
echo "wrote $dist/SHA256SUMS"

# Installed silently into a fresh prefix, started, clicked, closed and uninstalled.
leftovers_step installer
# Every page of it, shown by hand under a Bulgarian and an English Windows, is kept in
# build-windows/installer-pages/ for a person to look at.
rm -rf "$out/installer-pages"
bash "$root/scripts/windows/installer_smoke.sh" "$setup_file" "" "$out/installer-pages"

# The game's sounds under Wine, whose sound driver plays into a sound server of the test's own.
leftovers_step sounds
bash "$root/tests/sound/game_sounds.sh" "$stage/tarvelin.exe" wine ||
  { echo "FAIL the game's sounds under Wine"; exit 1; }

# What a Windows screen reader is told, through a UI Automation client of ours. Debian 12's Wine 8
# has no client API (the check says so and skips): there it runs in a fresh Debian 13 root, with
# Wine 10, on the folder just built and the check as committed.
probe=$out/game/tests/uia/uia_probe.exe
leftovers_step uia
uia_status=0
bash "$root/tests/uia/uia_check.sh" "$stage" "$probe" || uia_status=$?
if [ "$uia_status" -eq 77 ] && [ -z "${FRESH_DEBIAN:-}" ] && [ "$(id -u)" -eq 0 ]; then
  carry=$run_tmp/carry
  mkdir -p "$carry"
  cp -r "$stage" "$carry/tarvelin"
  cp "$probe" "$carry/"
  echo "=== the UI Automation check under Wine 10, in a fresh Debian 13 root"
  uia_status=0
  bash "$root/scripts/fresh_root.sh" trixie \
    "bash scripts/setup.sh uia >/dev/null && bash tests/uia/uia_check.sh /carry/tarvelin /carry/uia_probe.exe" \
    "$carry" || uia_status=$?
fi
case $uia_status in
  0) ;;
  77) echo "skip the UI Automation check needs Wine 10, or root for a Debian 13 root beside it" ;;
  *) echo "FAIL the UI Automation check"; exit 1 ;;
esac

trap - EXIT
end_run
leftovers_check || { echo "FAIL the Windows build and its checks left the above"; exit 1; }
echo "ok   the run's own home and temporary folders are left empty"
