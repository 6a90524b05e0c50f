#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The README as a reader meets it, checked against the tree beside it:

- every table has as many cells in each row as its header (a rendered table drops the cells
  past it);
- every command in its shell blocks is one the project runs somewhere, or is named here as one
  it does not run, with why; the presets, targets and tests those commands name exist;
- the build options it names are the option() calls of the CMake files, each with its default;
- every path it names exists, every script and top-level folder is named;
- every key of its key table is one the window takes, and every key the window takes is there;
- each time it states (the game's length, when the narrator carries the seconds left, the
  sounds) is the constant the code holds, and it states no other;
- it holds no figures: measurements live in bench/README.md, beside their commands.

Usage: check_readme.py README.md [TREE]  (TREE: the checkout it describes, by default the
README's folder)"""

import json
import os
import re
import subprocess
import sys

# Each command the README shows, and what runs it.
RUN_BY = {
    "bash scripts/play.sh": "not run: it starts the game for a player and waits for the window "
                            "to close; its install and build steps are test.sh's own",
    "bash scripts/test.sh": ".ci/run, first leg, and in a fresh Debian 13 root",
    "bash scripts/windows.sh": ".ci/run, third leg",
    "bash scripts/setup.sh test && dpkg-buildpackage -us -uc -b":
        "DebianBuildsItsOwnWayAndThePackageHoldsTheGame (the same build, with the source too)",
    "sudo apt-get install ../tarvelin_1.1.0_*.deb": "check-install.sh installs the package so",
    "sudo apt-get remove tarvelin": "not run: removing a package is apt's own work",
    "cmake --preset default": "play.sh configures so (without the tests), build.sh with options",
    "cmake --build --preset default --target tarvelin": "play.sh builds so, in parallel",
    "cmake --build --preset default --target quiz_form_tests":
        "build.sh builds every target of the tree, this one among them",
    "ctest --preset default -N": "not run: it lists the tests and runs none",
    "ctest --preset default -R ScreenReader --output-on-failure": "test.sh runs every test",
    "ctest --preset default -R QuizForm.theKeyboardAlonePlaysTheGame": "test.sh runs every test",
    "bash bench/run.sh": "not run: a benchmark takes many minutes and needs a quiet machine",
    "bash bench/wine.sh": "not run: a benchmark, as run.sh, on the Windows build",
}

# Files a script writes, which the README names but the tree does not hold.
MADE_BY = {"THIRD-PARTY-NOTICES.txt": "scripts/windows.sh"}

# Keys the toolkit takes itself, and what in the window's code gives them their work.
TOOLKIT_KEYS = {
    "Tab": [r"setTabOrder\("],
    "Shift+Tab": [r"setTabOrder\("],
    # A radio button (the answers) and a push button ("Чисти") click on Space.
    "Space": [r"class AnswerButton : public QRadioButton", r"class ColourButton : public QPushButton"],
    # Outside a dialog only an auto-default push button takes Enter.
    "Enter": [r"setAutoDefault\(true\)"],
}
ARROWS = ["Up", "Down", "Left", "Right"]

NUMBER_WORDS = "one|two|three|four|five|six|seven|eight|nine|ten|twenty|thirty|sixty"
TIME = re.compile(r"\b(\d+(?:\.\d+)?|" + NUMBER_WORDS + r")\s*(ms|s|seconds?|min)\b")
FILE_EXTENSIONS = ("sh", "py", "md", "json", "txt", "tsv", "h", "cpp", "cmake", "patch", "png",
                   "svg", "nsi")

failures = 0


def fail(what):
    global failures
    failures += 1
    print("FAIL " + what)


def cells(row):
    # A pipe inside a code span or escaped does not split cells.
    row = re.sub(r"`[^`]*`", "code", row.replace("\\|", ""))
    return [c for c in row.strip().strip("|").split("|")]


def raw_cells(row):
    """The cells with their code spans kept, a pipe inside one not splitting."""
    parts, cell, in_code = [], "", False
    row = row.strip().strip("|").replace("\\|", "\0")
    for ch in row:
        if ch == "`":
            in_code = not in_code
        if ch == "|" and not in_code:
            parts.append(cell)
            cell = ""
        else:
            cell += ch
    parts.append(cell)
    return [p.replace("\0", "|").strip() for p in parts]


class Tree:
    """The checkout the README describes: its tracked files, read once."""

    def __init__(self, root):
        self.root = root
        try:
            listed = subprocess.run(["git", "-C", root, "ls-files"], capture_output=True,
                                    text=True, check=True).stdout.splitlines()
        except (OSError, subprocess.CalledProcessError):
            listed = []
            for folder, dirs, files in os.walk(root):
                dirs[:] = [d for d in dirs if not d.startswith((".git", "build"))]
                listed += [os.path.relpath(os.path.join(folder, f), root) for f in files]
        self.files = sorted(listed)

    def text(self, path):
        with open(os.path.join(self.root, path), encoding="utf-8", errors="replace") as f:
            return f.read()

    def sources(self, *folders):
        """The C++ of these folders, one text."""
        return "\n".join(self.text(f) for f in self.files if f.startswith(folders)
                         and f.endswith((".h", ".cpp")))

    def exists(self, path):
        return os.path.exists(os.path.join(self.root, path))


def parse(lines):
    """Shell commands (line number, text) and tables (line number of the header, rows of raw
    cells, header first), checking each table's width on the way."""
    commands, tables = [], []
    in_block = False
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("```"):
            in_block = line.strip() == "```sh" if not in_block else False
        elif in_block:
            command = line.split("#", 1)[0].strip()
            if command:
                commands.append((i + 1, command))
        elif line.startswith("|") and i + 1 < len(lines) and re.match(r"^\|[\s:|-]+\|$", lines[i + 1]):
            start, width = i + 1, len(cells(line))
            rows = [raw_cells(line)]
            i += 2
            while i < len(lines) and lines[i].startswith("|"):
                if len(cells(lines[i])) != width:
                    fail(f"line {i + 1}: {len(cells(lines[i]))} cells under a header of {width}")
                rows.append(raw_cells(lines[i]))
                i += 1
            tables.append((start, rows))
            continue
        i += 1
    return commands, tables


def table_headed(tables, first):
    for start, rows in tables:
        if rows[0][0].lower() == first:
            return start, rows
    fail(f"the README has no table headed \"{first}\"")
    return 0, [[]]


def check_commands(commands, lines):
    for number, command in commands:
        if command not in RUN_BY:
            fail(f"line {number}: the command `{command}` is neither run nor named as not run")
    shown = {l.split("#", 1)[0].strip() for l in lines}
    for command in RUN_BY:
        if command not in shown:
            fail(f"`{command}` is listed here but the README no longer shows it")


def check_options(tree, text, tables):
    options = {}
    for path in tree.files:
        if os.path.basename(path) == "CMakeLists.txt":
            for name, default in re.findall(r'^\s*option\(\s*(\w+)\s+"(?:[^"\\]|\\.)*"\s+(ON|OFF)\s*\)',
                                            tree.text(path), re.M):
                options[name] = default
    if re.search(r"^include\(CTest\)", tree.text("CMakeLists.txt"), re.M):
        options["BUILD_TESTING"] = "ON"  # CTest's own option, on unless switched off
    start, rows = table_headed(tables, "option")
    listed = {}
    for row in rows[1:]:
        name = row[0].strip("`")
        listed[name] = row[1] if len(row) > 1 else ""
    for name, default in options.items():
        if name not in listed:
            fail(f"the build option {name} is not in the README's table of options")
        elif listed[name] != default:
            fail(f"the README gives {name} the default {listed[name]}, CMake {default}")
    for name in sorted(set(re.findall(r"\b(TARVELIN_[A-Z_]+|BUILD_TESTING)\b", text))):
        if name not in options:
            fail(f"the README names the build option {name}, which no CMakeLists.txt declares")


def path_words(text, commands):
    """Each word the README shows as code, a shell command's or a link's target."""
    for span in re.findall(r"`([^`\n]+)`", text):
        yield from span.split()
    for _, command in commands:
        yield from command.split()
    for target in re.findall(r"\]\(([^)\s]+)\)", text):
        if not re.match(r"^[a-z]+:", target):
            yield target.split("#", 1)[0]


def check_paths(tree, text, commands, tables):
    basenames = {os.path.basename(f) for f in tree.files}
    for word in set(path_words(text, commands)):
        word = word.strip("'\",;:()")
        if "/" in word:
            if not re.match(r"^[\w.+-]*(/[\w.+-]+)+/?$", word) or word.startswith(("/", "~", "..")):
                continue  # a system path, the home folder, outside the tree or a placeholder
            if word.split("/")[0].startswith("build"):
                continue  # a build tree
            path = word.rstrip("/")
            # A path inside a folder the sentence is about (`variants/` of bench/) is found there.
            if not tree.exists(path) and not (path.split("/")[0] not in top_folders(tree) and any(
                    tree.exists(os.path.join(folder, path)) for folder in top_folders(tree))):
                fail(f"the README names `{word}`, which the tree does not hold")
        elif re.match(r"^[\w.-]+\.(" + "|".join(FILE_EXTENSIONS) + r")$", word):
            if word in MADE_BY:
                if not tree.exists(MADE_BY[word]) or word not in tree.text(MADE_BY[word]):
                    fail(f"`{word}` is said to be made by {MADE_BY[word]}, which never names it")
            elif word not in basenames:
                fail(f"the README names the file `{word}`, which the tree does not hold")
    # In the folder table, the files a row names are in its folder.
    _, rows = table_headed(tables, "folder")
    for row in rows[1:]:
        folder = row[0].strip("`").rstrip("/")
        in_folder = [f for f in tree.files if f.startswith(folder + "/")]
        stems = {os.path.splitext(os.path.basename(f))[0] for f in in_folder}
        for word in re.findall(r"`([^`]+)`", " ".join(row[1:])):
            if re.match(r"^[a-z][a-z0-9]*(_[a-z0-9]+)+$", word) and word not in stems:
                fail(f"the folder table says `{folder}/` holds `{word}`, which it does not")
            elif re.match(r"^[\w.-]+\.\w+$", word) and not any(
                    os.path.basename(f) == word for f in in_folder):
                fail(f"the folder table says `{folder}/` holds `{word}`, which it does not")


def top_folders(tree):
    return sorted({f.split("/")[0] for f in tree.files if "/" in f and not f.startswith(".")})


def check_named(tree, text, tables):
    _, rows = table_headed(tables, "folder")
    listed = {row[0].strip("`").rstrip("/") for row in rows[1:]}
    for folder in top_folders(tree):
        if folder not in listed:
            fail(f"the folder `{folder}/` is not in the README's folder table")
    for path in tree.files:
        if path.startswith("scripts/") and path.count("/") == 1 and not path.endswith(".license"):
            if path not in text:
                fail(f"the README does not name `{path}`")
    if "bench/README.md" not in text or not tree.exists("bench/README.md"):
        fail("the README does not send its reader to bench/README.md for the figures")


def check_commands_refer(tree, commands):
    presets = json.loads(tree.text("CMakePresets.json"))
    kinds = {kind: {p["name"] for p in presets.get(kind, [])}
             for kind in ("configurePresets", "buildPresets", "testPresets")}
    lists = "\n".join(tree.text(f) for f in tree.files if os.path.basename(f) == "CMakeLists.txt")
    targets = set(re.findall(r"\badd_(?:executable|library)\(\s*([\w-]+)", lists))
    # A target made once for each item of a foreach loop.
    for var, items, body in re.findall(r"foreach\((\w+)\s+([^)]*)\)(.*?)endforeach", lists, re.S):
        for made in re.findall(r"\badd_(?:executable|library)\(\s*(\S+)", body):
            targets.update(made.replace("${" + var + "}", item) for item in items.split())
    tests = known_tests(tree)
    for number, command in commands:
        words = command.split()
        for i, word in enumerate(words[:-1]):
            value = words[i + 1]
            if word == "--preset":
                kind = ("testPresets" if words[0] == "ctest" else
                        "buildPresets" if "--build" in words else "configurePresets")
                if value not in kinds[kind]:
                    fail(f"line {number}: CMakePresets.json has no {kind[:-1]} `{value}`")
            elif word == "--target" and value not in targets:
                fail(f"line {number}: no CMakeLists.txt makes the target `{value}`")
            elif word == "-R" and not any(re.search(value, t) for t in tests):
                fail(f"line {number}: `-R {value}` matches no test")
    return tests


def known_tests(tree):
    """The tests CTest runs, as the CMake files and the test sources name them."""
    tests = set()
    for path in tree.files:
        if not path.startswith("tests/"):
            continue
        if os.path.basename(path) == "CMakeLists.txt":
            text = tree.text(path)
            tests.update(re.findall(r"add_test\(\s*NAME\s+(\S+)", text))
            folder = os.path.dirname(path)
            for suite, target in re.findall(r"^\s*add_window_test_functions\((\w+)\s+(\w+)\)", text, re.M):
                source = os.path.join(folder, re.sub(r"_tests$", "_test.cpp", target))
                if tree.exists(source):
                    tests.update(f"{suite}.{f}" for f in re.findall(r"\bvoid (\w+)\(\)", tree.text(source)))
                else:
                    fail(f"the QtTest suite {suite}'s source {source} is not where the build has it")
        elif path.endswith(".cpp"):
            for suite, case in re.findall(r"\bTEST(?:_F|_P)?\(\s*(\w+)\s*,\s*(\w+)\s*\)", tree.text(path)):
                tests.add(f"{suite}.{case}")
    return tests


def check_test_names(text, tests):
    suites = {t.split(".")[0] for t in tests if "." in t}
    for suite in re.findall(r"`(\w+)\.…`", text):
        if suite not in suites:
            fail(f"the README names the test suite {suite}, which no test has")
    for name in re.findall(r"`([A-Z][a-z]+(?:[A-Z][a-z]*){4,})`", text):
        if name not in tests:
            fail(f"the README names the test {name}, which no CMakeLists.txt adds")


def check_keys(tree, tables):
    window = tree.sources("window/")
    start, rows = table_headed(tables, "key")
    named = set()
    for row in rows[1:]:
        for key in (k.strip() for k in row[0].split(",")):
            named.add(key)
            if key == "arrow keys":
                wanted = [rf"Qt::Key_{a}\b" for a in ARROWS]
            elif key in TOOLKIT_KEYS:
                wanted = TOOLKIT_KEYS[key]
            elif re.match(r"^(F\d+|[0-9A-Z])$", key):
                wanted = [rf"Qt::Key_{key}\b"]
            else:
                fail(f"line {start}: the key table names {key}, and this check cannot tell how "
                     "the window takes it")
                continue
            for pattern in wanted:
                if not re.search(pattern, window):
                    fail(f"the key table names {key}, which the window does not take "
                         f"(no {pattern} in window/)")
    for key in sorted(set(re.findall(r"Qt::Key_(\w+)", window))):
        as_named = ("arrow keys" if key in ARROWS else "Enter" if key in ("Return", "Enter")
                    else "Tab" if key in ("Tab", "Backtab") else key)
        if as_named not in named:
            fail(f"the window takes Qt::Key_{key}, which the key table does not name")


def constant(source, name):
    match = re.search(rf"\b{name}\s*(?:=\s*([\d.]+)|\{{([\d,\s]+)\}})", source)
    if not match:
        fail(f"no constant {name} in the code, which the README's times are checked against")
        return None
    if match.group(1):
        return float(match.group(1))
    return [float(n) for n in match.group(2).split(",")]


def check_times(tree, lines):
    # A fact may wrap: a line break counts as the space it stands for (one character for one, so
    # an offset still gives the line).
    prose = prose_of(lines)
    joined = re.sub(r"(?<=\S)\n(?=\S)", " ", prose)
    code = tree.sources("engine/", "window/", "sound/", "app/")
    cue = tree.text("sound/cue.cpp") if tree.exists("sound/cue.cpp") else ""
    carried = constant(code, "kCarriedBeforeMs")
    # Each time the README states: where, as a pattern whose groups are the numbers, and the
    # numbers the code holds.
    facts = [
        ("the length of a game", r"lasts (\d+) seconds", [constant(code, "kGameSeconds")]),
        ("the moments the seconds left are said", r"seconds left at (\d+), (\d+) and (\d+)",
         constant(code, "kMoments")),
        ("how long before a moment a reply carries it", r"from (\d+(?:\.\d+)?) s before that moment",
         [carried / 1000 if carried is not None else None]),
        ("the last seconds, with a verdict's first word alone", r"in the last (\d+) seconds",
         [constant(code, "kLastSeconds")]),
        ("the longest sound", r"at most (\d+) ms", [constant(code, "kLongestMs")]),
        ("the warnings' sounds", r"(\d+) and (\d+) seconds are left",
         [float(n) for n in re.findall(r"secondsLeft == (\d+)", cue)]),
    ]
    covered = []
    for what, pattern, expected in facts:
        found = list(re.finditer(pattern, joined))
        if not found:
            fail(f"the README no longer states {what} (/{pattern}/); say it, or change this check")
        for match in found:
            covered.append(match.span())
            stated = [float(g) for g in match.groups()]
            if stated != expected:
                fail(f"the README gives {what} as {match.group(0)!r}, the code {expected}")
    for match in TIME.finditer(joined):
        if not any(a <= match.start() and match.end() <= b for a, b in covered):
            line = prose.count("\n", 0, match.start()) + 1
            fail(f"line {line}: {match.group(0)!r} is a time this check cannot tie to the code: "
                 "a measured one belongs in bench/README.md")


def check_no_figures(lines, tables):
    figure = re.compile(r"\b\d+(?:\.\d+)?\s?(?:ms|µs|ns|MiB|KiB|GiB)\b|\*\*\d+\.\d+\*\*")
    for start, rows in tables:
        for row in rows:
            if any(figure.search(c) for c in row) or re.search(r"median|percentile", " ".join(rows[0])):
                fail(f"line {start}: a table of figures; measurements belong in bench/README.md")
                break
    for number, line in enumerate(lines, 1):
        if re.match(r"^\s+Benchmark\s+Time\s+CPU\s+Iterations", line):
            fail(f"line {number}: a benchmark's output; it belongs in bench/README.md")


def prose_of(lines):
    """The README with its shell blocks blanked, line numbers kept."""
    out, in_block = [], False
    for line in lines:
        if line.startswith("```"):
            in_block = not in_block
            out.append("")
        else:
            out.append("" if in_block else line)
    return "\n".join(out)


def main(path, root=None):
    root = root or os.path.dirname(os.path.abspath(path))
    tree = Tree(root)
    lines = open(path, encoding="utf-8").read().splitlines()
    text = "\n".join(lines)
    commands, tables = parse(lines)
    check_commands(commands, lines)
    tests = check_commands_refer(tree, commands)
    check_options(tree, text, tables)
    check_paths(tree, prose_of(lines), commands, tables)
    check_named(tree, text, tables)
    check_test_names(text, tests)
    check_keys(tree, tables)
    check_times(tree, lines)
    check_no_figures(lines, tables)
    print(f"{len(tables)} tables, {len(commands)} commands, {len(tests)} tests known; "
          f"{failures} failed")
    return failures == 0


if __name__ == "__main__":
    sys.exit(0 if main(*sys.argv[1:3]) else 1)
