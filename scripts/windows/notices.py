#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices the Windows release owes for what it ships that is not ours.

  notices.py collect QT_SOURCE DEST
      keeps Qt's attributions (every qt_attribution.json with the licence files it names)
      and Qt's own licence texts, so the notices can be written after the source is gone.
  notices.py write STAGE QT_NOTICES QT_VERSION QT_OPTIONS...
      writes STAGE/THIRD-PARTY-NOTICES.txt and STAGE/licences/ from notices.tsv, and fails
      when a shipped file has no row or a row names something that cannot be found.
"""

import json
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# Debian's record of the MinGW-w64 runtime's copyright and licences, the GCC runtime library
# exception among them.
DEBIAN_COPYRIGHT = {
    "gcc-runtime": "/usr/share/doc/gcc-mingw-w64-base/copyright",
    "mingw-w64": "/usr/share/doc/mingw-w64-x86-64-dev/copyright",
}
NAMES = {
    "gcc-runtime": "GCC runtime libraries (libstdc++, libgcc, libssp), as built by Debian's "
                   "gcc-mingw-w64: GPL-3.0-or-later WITH GCC-exception-3.1",
    "mingw-w64": "MinGW-w64 winpthreads, as built by Debian's mingw-w64: MIT and BSD-3-Clause",
}
QT_LICENCES = ["LGPL-3.0-only.txt", "GPL-2.0-only.txt", "GPL-3.0-only.txt"]
SHIPPED = (".exe", ".dll", ".qm")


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
    os.makedirs(os.path.join(dest, "LICENSES"))
    for name in QT_LICENCES:
        shutil.copy(os.path.join(source, "LICENSES", name), os.path.join(dest, "LICENSES"))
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


def write(stage, notices, qt_version, qt_options):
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

    qt = qt_entries(notices)
    for name in QT_LICENCES:
        keep(os.path.join(notices, "LICENSES", name), "Qt-" + name)
    described = {}

    def describe(component):
        if component in described:
            return described[component]
        if component == "ours":
            text = "Тарвелин itself: GPL-3.0-or-later, text in LICENSE.txt."
        elif component == "qt":
            text = ("Qt " + qt_version.split("+")[0] + " (qtbase), The Qt Company Ltd and other "
                    "contributors: LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only, texts in "
                    "licences/Qt-LGPL-3.0-only.txt, licences/Qt-GPL-2.0-only.txt and "
                    "licences/Qt-GPL-3.0-only.txt. Used under the LGPL-3.0: the DLLs may be "
                    "replaced by others built from the source named above.")
        elif component in DEBIAN_COPYRIGHT:
            text = f"{NAMES[component]}, texts in {keep(DEBIAN_COPYRIGHT[component], component + '.txt')}."
        elif component.startswith("qt:") and component[3:].lower() in qt:
            entry, folder = qt[component[3:].lower()]
            files = []
            for name in licence_files(entry):
                path = os.path.normpath(os.path.join(folder, name))
                if os.path.isfile(path):
                    files.append(keep(path, f"{entry['Id']}-{os.path.basename(name)}"))
            copyright_ = field(entry, "Copyright").strip().replace("\n", "\n    ")
            text = (f"{entry.get('Name', entry['Id'])}"
                    f"{' ' + entry['Version'] if entry.get('Version') else ''}, in Qt: "
                    f"{field(entry, 'License') or 'public domain'}"
                    f"{', text in ' + ', '.join(files) if files else ''}."
                    f"{chr(10) + '    ' + copyright_ if copyright_ else ''}")
        else:
            problems.append(f"{component} cannot be found")
            text = ""
        described[component] = text
        return text

    out = [
        "Тарвелин for Windows: what it ships that is not its own",
        "",
        "Qt was built from Debian's source package qt6-base, version " + qt_version + ",",
        "which Debian keeps at https://snapshot.debian.org/package/qt6-base/ and which",
        "`apt-get source qt6-base=" + qt_version + "` fetches, configured for Windows with:",
        "    " + " ".join(qt_options),
        "The GCC runtime DLLs and winpthreads are Debian's own builds of their sources",
        "(source packages gcc-mingw-w64 and mingw-w64).",
        "",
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
    print(f"notices: {len(shipped)} shipped files, each with its entry")


if __name__ == "__main__":
    if sys.argv[1:2] == ["collect"] and len(sys.argv) == 4:
        collect(sys.argv[2], sys.argv[3])
    elif sys.argv[1:2] == ["write"] and len(sys.argv) >= 5:
        write(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:])
    else:
        sys.exit(__doc__)
