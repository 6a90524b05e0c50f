# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which Debian packages each sound candidate adds to a system that has Qt's base (Widgets and
its platform plugins), and their installed size, without installing anything: apt-get
simulates both installs against a package database that holds only the release's required
and essential packages (those of this machine, as a minimal root has them), and the
difference is the candidate's. Also prints the Linux sizes of Qt Multimedia's files, as an
indication of what a Windows build would ship. Usage: packages.py"""
from __future__ import annotations

import os
import re
import subprocess
import sys
import tempfile

BASE = ["libqt6widgets6", "qt6-qpa-plugins"]
CANDIDATES = [
    ("a), b) libpulse", ["libpulse0"]),
    ("c) Qt Multimedia", ["libqt6multimedia6"]),
    ("d) libcanberra, PulseAudio driver", ["libcanberra0", "libcanberra-pulse"]),
    ("d) libcanberra alone (ALSA driver)", ["libcanberra0"]),
]


def minimal_status(path: str) -> None:
    """Writes the stanzas of dpkg's database that a minimal root holds: the installed
    required and essential packages and, recursively, the installed packages they depend
    on."""
    with open("/var/lib/dpkg/status") as f:
        stanzas = [s for s in f.read().split("\n\n")
                   if re.search(r"^Status: install ok installed$", s, re.M)]
    by_name: dict[str, str] = {}
    provided: dict[str, str] = {}
    for s in stanzas:
        name = re.search(r"^Package: (\S+)", s, re.M).group(1)
        by_name[name] = s
        for field in re.findall(r"^Provides: (.*)$", s, re.M):
            for item in field.split(","):
                provided.setdefault(item.split()[0] if item.split() else "", name)
    wanted = [n for n, s in by_name.items()
              if re.search(r"^(Priority: required|Essential: yes)$", s, re.M)]
    keep: set[str] = set()
    while wanted:
        name = wanted.pop()
        if name in keep:
            continue
        keep.add(name)
        for field in re.findall(r"^(?:Pre-)?Depends: (.*)$", by_name[name], re.M):
            for group in field.split(","):
                for alternative in group.split("|"):
                    dep = alternative.split()[0].split(":")[0] if alternative.split() else ""
                    dep = dep if dep in by_name else provided.get(dep, "")
                    if dep:
                        wanted.append(dep)
                        break
    with open(path, "w") as f:
        f.write("\n\n".join(by_name[n] for n in sorted(keep)) + "\n")


def simulate(status: str, packages: list[str]) -> set[str]:
    done = subprocess.run(
        ["apt-get", "-s", "-o", f"Dir::State::status={status}", "-o", "Debug::NoLocking=1",
         "install", "--no-install-recommends", *packages],
        capture_output=True, text=True, check=True, env={**os.environ, "LC_ALL": "C"})
    return {line.split()[1] for line in done.stdout.splitlines() if line.startswith("Inst ")}


def installed_size(packages: set[str]) -> dict[str, int]:
    """KiB each package takes once installed, from the archive's index."""
    sizes: dict[str, int] = {}
    if not packages:
        return sizes
    done = subprocess.run(["apt-cache", "show", "--no-all-versions", *sorted(packages)],
                          capture_output=True, text=True, check=True)
    name = None
    for line in done.stdout.splitlines():
        if line.startswith("Package: "):
            name = line.split()[1]
        elif line.startswith("Installed-Size: ") and name:
            sizes.setdefault(name, int(line.split()[1]))
    return sizes


def main() -> int:
    with tempfile.TemporaryDirectory() as folder:
        status = os.path.join(folder, "status")
        minimal_status(status)
        base = simulate(status, BASE)
        print(f"Base: {' '.join(BASE)} on a minimal system: {len(base)} packages, "
              f"{sum(installed_size(base).values()) / 1024:.1f} MiB installed")
        print()
        print("| candidate | packages added to the base | installed size added | largest |")
        print("| --- | --- | --- | --- |")
        for name, packages in CANDIDATES:
            added = simulate(status, BASE + packages) - base
            sizes = installed_size(added)
            largest = sorted(sizes.items(), key=lambda kv: -kv[1])[:4]
            print(f"| {name} | {len(added)} | {sum(sizes.values()) / 1024:.1f} MiB | "
                  + ", ".join(f"{p} {s / 1024:.1f}" for p, s in largest) + " |")
        for name, packages in CANDIDATES:
            added = sorted(simulate(status, BASE + packages) - base)
            print(f"\n{name} adds: {' '.join(added)}")
    print()
    print("Qt Multimedia's files on Debian 12 x86_64, with QtNetwork, which it needs (Linux"
          " sizes, an indication only for a Windows build's DLLs):")
    for path in ["/usr/lib/x86_64-linux-gnu/libQt6Multimedia.so.6",
                 "/usr/lib/x86_64-linux-gnu/libQt6Network.so.6",
                 "/usr/lib/x86_64-linux-gnu/qt6/plugins/multimedia/libffmpegmediaplugin.so",
                 "/usr/lib/x86_64-linux-gnu/qt6/plugins/multimedia/libgstreamermediaplugin.so"]:
        real = os.path.realpath(path)
        if os.path.exists(real):
            print(f"  {real}: {os.path.getsize(real) / 1024:.0f} KiB")
        else:
            print(f"  {path}: not installed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
