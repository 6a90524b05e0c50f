#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: fresh_root.sh bookworm|trixie COMMAND [FOLDER]
# Runs COMMAND (a shell command line) in a clone of this checkout's committed HEAD, inside a
# fresh minimal Debian root of that release (bookworm is Debian 12, trixie Debian 13), as on a
# new machine: nothing installed but the base system. The base root is made once with
# debootstrap and kept as a tarball in the cache (TARVELIN_CACHE, default ~/.cache/tarvelin);
# each run starts from a new copy of it, which is removed afterwards. Inside, FRESH_DEBIAN names
# the release, and CI is passed on. A FOLDER given is copied in as /carry, for what was built
# outside to be tried inside. Needs root. Exits with COMMAND's status.
set -euo pipefail
suite=${1:?usage: fresh_root.sh bookworm|trixie COMMAND}
command=${2:?usage: fresh_root.sh bookworm|trixie COMMAND [FOLDER]}
carry=${3:-}
case $suite in bookworm | trixie) ;; *) echo "fresh_root.sh: unknown release $suite" >&2; exit 2 ;; esac
[ "$(id -u)" -eq 0 ] || { echo "fresh_root.sh: needs root" >&2; exit 2; }
checkout=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
cache=${TARVELIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvelin}/fresh-root
mkdir -p "$cache"
base=$cache/$suite.tar

if [ ! -f "$base" ]; then
  command -v debootstrap >/dev/null || bash "$checkout/scripts/setup.sh" play debootstrap
  # The mirror this machine already uses, where it names one.
  mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null ||
    true)
  [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
  making=$(mktemp -d "$cache/making.XXXXXX")
  echo "fresh_root.sh: making a minimal $suite root (once, a few minutes)" >&2
  if ! debootstrap --variant=minbase "$suite" "$making/root" ${mirror:+"$mirror"} \
    >"$making/log" 2>&1; then
    tail -20 "$making/log" >&2
    rm -rf "$making"
    exit 2
  fi
  tar -C "$making/root" -cf "$base.part" . && mv "$base.part" "$base"
  rm -rf "$making"
fi

run=$(mktemp -d "$cache/run.XXXXXX")
cleanup() {
  umount -l "$run/dev" 2>/dev/null || true
  umount "$run/proc" 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT
tar -C "$run" -xf "$base"
cp /etc/resolv.conf "$run/etc/resolv.conf" 2>/dev/null || true
# The root is thrown away afterwards: dpkg need not wait for every file to reach the disk, which
# on a machine busy writing elsewhere makes installing several times slower.
echo force-unsafe-io >"$run/etc/dpkg/dpkg.cfg.d/tarvelin-unsafe-io"
mkdir -p "$run/src"
git clone -q "$checkout" "$run/src/tarvelin"
[ -z "$carry" ] || cp -r "$carry" "$run/carry"
mount -t proc proc "$run/proc"
mount --rbind /dev "$run/dev"
status=0
chroot "$run" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root CI="${CI:-}" FRESH_DEBIAN="$suite" \
  /bin/bash -c "cd /src/tarvelin && { $command; } </dev/null" || status=$?
exit "$status"
