#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices the Windows release owes for what it ships that is not ours.

  notices.py collect QT_SOURCE DEST
      keeps Qt's attributions (every qt_attribution.json with the licence files it names)
      and Qt's licence texts, so the notices can be written after the source is gone.
  notices.py record DEST PREFIX SCRIPTS QT_VERSION CONFIGURE_ARG...
      writes DEST/build.json: how Qt was configured (PREFIX and the folder SCRIPTS named as
      placeholders, so that the record is the same wherever it was built) and with which
      Debian tools, for whoever rebuilds the DLLs.
  notices.py write STAGE QT_NOTICES SOURCE_RELEASE COMMIT
      writes STAGE/THIRD-PARTY-NOTICES.txt and STAGE/licences/ from notices.tsv, naming the
      game's source release (the file SOURCE_RELEASE, made from COMMIT), and fails when a
      shipped file has no row, a row names something that cannot be found, or a shipped
      component's licence text is missing.
"""

import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# Debian's record of the MinGW-w64 runtime's copyright and licences, the GCC runtime library
# exception among them.
DEBIAN_COPYRIGHT = {
    "gcc-runtime": "/usr/share/doc/gcc-mingw-w64-base/copyright",
    "mingw-w64": "/usr/share/doc/mingw-w64-x86-64-dev/copyright",
    "qt-translations": "/usr/share/doc/qt6-translations-l10n/copyright",
}
NAMES = {
    "gcc-runtime": "GCC runtime libraries (libstdc++, libgcc, libssp), as built by Debian's "
                   "gcc-mingw-w64: GPL-3.0-or-later WITH GCC-exception-3.1",
    "mingw-w64": "MinGW-w64 winpthreads, as built by Debian's mingw-w64: MIT and BSD-3-Clause",
    "qt-translations": "Qt's Bulgarian translation, from Debian's binary package "
                       "qt6-translations-l10n (source package qt6-translations): "
                       "GPL-3.0-only WITH Qt-GPL-exception-1.0",
}
# The Debian packages whose versions say how Qt was built: the host tools (-qt-host-path), the
# cross compiler and its binutils and headers, and the build tools.
BUILD_PACKAGES = ["qt6-base-dev-tools", "g++-mingw-w64-x86-64-posix", "binutils-mingw-w64-x86-64",
                  "mingw-w64-x86-64-dev", "cmake", "ninja-build"]
COMPILER = "x86_64-w64-mingw32-g++-posix"
QT_LICENCES = ["LGPL-3.0-only.txt", "GPL-2.0-only.txt", "GPL-3.0-only.txt"]
SHIPPED = (".exe", ".dll", ".qm")
# What collect keeps, as it changes: a cache's notices of another format are collected again.
FORMAT = 2


def attributions(path):
    with open(path, encoding="utf-8") as f:
        found = json.loads(f.read(), strict=False)
    return found if isinstance(found, list) else [found]


def field(entry, name):
    """A text field of an attribution; newer Qt gives some, such as Copyright, as a list of lines."""
    value = entry.get(name) or ""
    return "\n".join(value) if isinstance(value, list) else value


def licence_files(entry):
    """The licence files an attribution names: LicenseFile (one or more, space-separated) or,
    in newer Qt, the list LicenseFiles."""
    return field(entry, "LicenseFile").split() + list(entry.get("LicenseFiles") or [])


def collect(source, dest):
    shutil.rmtree(dest, ignore_errors=True)
    # Every licence text of the source: newer Qt names an attribution's text by its LicenseId
    # alone, as LICENSES/ID.txt.
    shutil.copytree(os.path.join(source, "LICENSES"), os.path.join(dest, "LICENSES"))
    # Qt's sources, and the tool folder whose gradient presets are compiled into Qt GUI.
    found = [walked for top in ("src", "util/gradientgen")
             for walked in os.walk(os.path.join(source, top))]
    for folder, _, files in found:
        if "qt_attribution.json" not in files:
            continue
        kept = os.path.join(dest, "attributions", os.path.relpath(folder, source))
        os.makedirs(kept, exist_ok=True)
        shutil.copy(os.path.join(folder, "qt_attribution.json"), kept)
        for entry in attributions(os.path.join(folder, "qt_attribution.json")):
            for name in licence_files(entry):
                text = os.path.normpath(os.path.join(folder, name))
                if os.path.isfile(text):
                    target = os.path.normpath(os.path.join(kept, name))
                    os.makedirs(os.path.dirname(target), exist_ok=True)
                    shutil.copy(text, target)
    with open(os.path.join(dest, "FORMAT"), "w", encoding="utf-8") as f:
        f.write(f"{FORMAT}\n")


def qt_entries(notices):
    """Every Qt attribution, by its Id in lower case (Qt 6.8 spells some Ids otherwise than 6.4),
    with the folder its licence files are named from."""
    out = {}
    for folder, _, files in os.walk(os.path.join(notices, "attributions")):
        if "qt_attribution.json" in files:
            for entry in attributions(os.path.join(folder, "qt_attribution.json")):
                out[entry["Id"].lower()] = (entry, folder)
    return out


def crlf(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def version(text):
    """The leading numbers of a version, "6.8.2+dfsg-9" as (6, 8, 2)."""
    return tuple(int(n) for n in re.match(r"[\d.]*\d", text).group(0).split("."))


def package_version(package, source=False):
    """The installed version of a Debian package, or of the source package it was built from."""
    field_ = "${source:Version}" if source else "${Version}"
    found = subprocess.run(["dpkg-query", "-W", "-f=" + field_, package], capture_output=True,
                           text=True)
    return found.stdout.strip() if found.returncode == 0 else ""


def record(dest, prefix, scripts, qt_version, configure):
    def placeheld(arg):
        return arg.replace(scripts.rstrip("/") + "/", "scripts/windows/").replace(prefix, "PREFIX")
    with open(os.path.join(scripts, "mingw-w64-x86_64.cmake"), encoding="utf-8") as f:
        toolchain = [line.rstrip("\n") for line in f if line.startswith("set(")]
    compiler = subprocess.run([COMPILER, "--version"], capture_output=True, text=True,
                              check=True).stdout.splitlines()[0]
    made = {
        "qt6-base": qt_version,
        "configure": [placeheld(arg) for arg in configure],
        "toolchain": toolchain,
        "compiler": compiler,
        "packages": {p: package_version(p) for p in BUILD_PACKAGES},
    }
    with open(os.path.join(dest, "build.json"), "w", encoding="utf-8") as f:
        json.dump(made, f, indent=1, ensure_ascii=False)
        f.write("\n")


def licence_ids(expression):
    """The licences and exceptions an SPDX expression names: "MIT OR (BSD-3-Clause AND X)"."""
    return [word for word in re.split(r"[\s()]+", expression or "")
            if word and word not in ("AND", "OR", "WITH")]


def write(stage, notices, source_release, commit):
    with open(os.path.join(notices, "build.json"), encoding="utf-8") as f:
        built = json.load(f)
    qt_version = built["qt6-base"]
    rows = []
    with open(os.path.join(HERE, "notices.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                file, component, *since = line.rstrip("\n").split("\t")
                if not since or version(qt_version) >= version(since[0]):
                    rows.append((file, component))
    shipped = sorted(os.path.relpath(os.path.join(d, n), stage).replace(os.sep, "/")
                     for d, _, names in os.walk(stage) for n in names if n.endswith(SHIPPED))
    listed = {file for file, _ in rows}
    problems = [f"{file} is shipped but has no entry in notices.tsv" for file in shipped
                if file not in listed]
    problems += [f"{file} has an entry but is not shipped" for file in sorted(listed)
                 if file not in shipped]

    licences = os.path.join(stage, "licences")
    shutil.rmtree(licences, ignore_errors=True)
    os.makedirs(licences)

    def keep(path, name):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        with open(os.path.join(licences, name), "w", encoding="utf-8", newline="") as f:
            f.write(crlf(text))
        return "licences/" + name

    def kept_or_missing(path, name, component):
        if os.path.isfile(path):
            return keep(path, name)
        problems.append(f"{component}: its licence text {path} is missing")
        return ""

    qt = qt_entries(notices)
    qt_texts = [kept_or_missing(os.path.join(notices, "LICENSES", name), "Qt-" + name, "qt")
                for name in QT_LICENCES]
    described = {}

    def qt_attribution(component):
        entry, folder = qt[component[3:].lower()]
        files = []
        for name in licence_files(entry):
            path = os.path.normpath(os.path.join(folder, name))
            if os.path.isfile(path):
                files.append(keep(path, f"{entry['Id']}-{os.path.basename(name)}"))
        if not files:
            # Newer Qt names the text by its licence's identifier alone.
            for name in licence_ids(entry.get("LicenseId")):
                path = os.path.join(notices, "LICENSES", name + ".txt")
                if os.path.isfile(path):
                    files.append(keep(path, f"{entry['Id']}-{name}.txt"))
        licence = field(entry, "License")
        if not files and "public domain" not in licence.lower():
            problems.append(f"{component} ({licence or entry.get('LicenseId')}) is shipped but "
                            "its licence text is missing")
        copyright_ = field(entry, "Copyright").strip().replace("\n", "\n    ")
        return (f"{entry.get('Name', entry['Id'])}"
                f"{' ' + entry['Version'] if entry.get('Version') else ''}, in Qt: "
                f"{licence or 'public domain'}"
                f"{', text in ' + ', '.join(files) if files else ''}."
                f"{chr(10) + '    ' + copyright_ if copyright_ else ''}")

    def describe(component):
        if component in described:
            return described[component]
        if component == "ours":
            text = "Тарвелин itself: GPL-3.0-or-later, text in LICENSE.txt."
        elif component == "qt":
            text = ("Qt " + qt_version.split("+")[0] + " (qtbase), The Qt Company Ltd and other "
                    "contributors: LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only, texts in "
                    + ", ".join(qt_texts) + ". Used under the LGPL-3.0: the DLLs may be "
                    "replaced by others built from the source named above.")
        elif component == "qt-translations":
            copyright_ = kept_or_missing(DEBIAN_COPYRIGHT[component], component + ".txt",
                                         component)
            text = (f"{NAMES[component]}, version {package_version('qt6-translations-l10n')}, "
                    f"texts in {copyright_} (with the exception) and {qt_texts[2]}.")
        elif component in DEBIAN_COPYRIGHT:
            copyright_ = kept_or_missing(DEBIAN_COPYRIGHT[component], component + ".txt",
                                         component)
            text = f"{NAMES[component]}, texts in {copyright_} (the GPL-3.0 in LICENSE.txt)."
        elif component.startswith("qt:") and component[3:].lower() in qt:
            text = qt_attribution(component)
        else:
            problems.append(f"{component} cannot be found")
            text = ""
        described[component] = text
        return text

    with open(source_release, "rb") as f:
        source_sha256 = hashlib.sha256(f.read()).hexdigest()
    source_name = os.path.basename(source_release)
    packages = built["packages"]
    out = [
        "Тарвелин for Windows: its source, and what it ships that is not its own",
        "",
        "THE SOURCE",
        "Тарвелин is free software under the GPL-3.0-or-later (LICENSE.txt). The complete",
        "source of this release is the file",
        "    " + source_name,
        "published beside this release's zip and installer, wherever they are offered,",
        "under that name (SHA-256 " + source_sha256 + "),",
        "made from the commit " + commit + ". It holds the scripts",
        "that built this release (scripts/windows.sh and scripts/windows/).",
        "Изходният код на тази версия е файлът " + source_name + ",",
        "публикуван до архива и инсталатора ѝ.",
        "",
        "QT",
        "The Qt DLLs were built from Debian's source package qt6-base, version",
        qt_version + ", which `apt-get source qt6-base=" + qt_version + "`",
        "fetches and https://snapshot.debian.org/package/qt6-base/ keeps, on Debian with",
        "these of Debian's packages:",
        *(f"    {p} {v}" for p, v in packages.items()),
        "the compiler reporting itself as \"" + built["compiler"] + "\", and Debian's own",
        "Linux Qt tools as the host Qt (-qt-host-path /usr).",
        "It was configured with (PREFIX is where it was installed):",
        "    configure " + " ".join(built["configure"]),
        "where scripts/windows/mingw-w64-x86_64.cmake, in the source above, says:",
        *("    " + line for line in built["toolchain"]),
        "then built with `cmake --build .` and installed with `cmake --install .`; the",
        "DLLs shipped are stripped (x86_64-w64-mingw32-strip). scripts/windows/build_qt.sh",
        "does all of that. DLLs built so may replace the ones beside tarvelin.exe.",
        "translations/qtbase_bg.qm is Debian's, from the binary package",
        "qt6-translations-l10n " + package_version("qt6-translations-l10n") + " (source package "
        "qt6-translations " + package_version("qt6-translations-l10n", source=True) + ").",
        "The GCC runtime DLLs and winpthreads are Debian's own builds of their sources",
        "(source packages gcc-mingw-w64 "
        + package_version("gcc-mingw-w64-base", source=True) + " and mingw-w64 "
        + package_version("mingw-w64-x86-64-dev", source=True) + ").",
        "",
        "EACH FILE",
    ]
    for file in shipped:
        out.append(file)
        for listed_file, component in rows:
            if listed_file == file:
                out.append("  - " + describe(component))
        out.append("")
    if problems:
        sys.exit("notices: " + "\n notices: ".join(problems))
    with open(os.path.join(stage, "THIRD-PARTY-NOTICES.txt"), "w", encoding="utf-8",
              newline="") as f:
        f.write(crlf("\n".join(out)))
    print(f"notices: {len(shipped)} shipped files, each with its entry and licence texts")


if __name__ == "__main__":
    if sys.argv[1:2] == ["collect"] and len(sys.argv) == 4:
        collect(sys.argv[2], sys.argv[3])
    elif sys.argv[1:2] == ["record"] and len(sys.argv) >= 7:
        record(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6:])
    elif sys.argv[1:2] == ["write"] and len(sys.argv) == 6:
        write(*sys.argv[2:6])
    else:
        sys.exit(__doc__)
