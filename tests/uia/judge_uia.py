#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Judges one play under Wine: judge_uia.py PROBE_OUTPUT GAME_STDERR.

PROBE_OUTPUT is uia_probe.exe's report; GAME_STDERR holds Wine's trace of each notification the
game raised (Wine 10 takes them and delivers them to no client). Prints what was received and
each rule's verdict; exits 1 when one fails.
"""

import re
import sys

# UI Automation's control types.
WINDOW, BUTTON, EDIT, TEXT, LIST = 50032, 50000, 50004, 50020, 50008
NAMED = {BUTTON, EDIT, TEXT, LIST}
NAME = "Тарвелин"
# What a pick, F2 during a game and the end of a game each begin with or hold.
MOMENTS = [
    ("a pick's verdict", lambda t: t.startswith(("Точка!", "Истина!"))),
    ("F2's reply", lambda t: t.startswith(("Остават", "Остава 1"))),
    ("the end of the game", lambda t: "Времето изтече." in t),
]


def wine_string(quoted):
    """The text of one of Wine's debugstr_w strings, L"..." with its escapes."""
    escapes = {"\\": "\\", '"': '"', "n": "\n", "r": "\r", "t": "\t"}
    return re.sub(r"\\(?:[xu]?([0-9a-fA-F]{4})|(.))",
                  lambda m: chr(int(m.group(1), 16)) if m.group(1) else escapes.get(m.group(2), m.group(2)),
                  quoted)


def traced_notifications(stderr_text):
    found = []
    for line in stderr_text.splitlines():
        m = re.search(r'UiaRaiseNotificationEvent \([^,]*, (\d+), (\d+), L"((?:[^"\\]|\\.)*)"', line)
        if m:
            found.append((int(m.group(1)), wine_string(m.group(3))))
    return found


def main(probe_path, stderr_path):
    with open(probe_path, encoding="utf-8", errors="replace") as f:
        lines = [line.rstrip("\n").split("\t") for line in f]
    with open(stderr_path, encoding="utf-8", errors="replace") as f:
        traced = traced_notifications(f.read())

    elements = [(int(l[1]), l[2], l[3]) for l in lines if l[0] == "element" and len(l) == 4]
    focus = [(int(l[1]), l[2]) for l in lines if l[0] == "focus" and len(l) == 3]
    received = [l[2] for l in lines if l[0] == "notification" and len(l) == 3]
    handlers = {l[1]: l[2] for l in lines if l[0] == "handler" and len(l) == 3}
    titles = [l[2] for l in lines if l[0] == "window" and len(l) == 3]
    buttons = {name for kind, enabled, name in elements if kind == BUTTON and name and enabled != "0"}

    print(f"the client saw {len(elements)} elements:")
    for kind, enabled, name in elements:
        state = {"1": "enabled", "0": "disabled"}.get(enabled, "enabled state unknown")
        print(f"    {kind} {state} {name!r}")
    print(f"handlers registered: {handlers}")
    print(f"focus changes received: {focus}")
    print(f"notifications received by the client: {received}")
    print(f"notifications the game raised (Wine's trace): {traced}")

    failures = 0

    def check(rule, held):
        nonlocal failures
        print(("ok   " if held else "FAIL ") + rule)
        failures += not held

    check(f"the window is an element with {NAME!r} in its name, as in its title bar",
          bool(titles) and NAME in titles[0] and
          any(kind == WINDOW and NAME in name for kind, _, name in elements))
    check("every button, box and text has a name",
          all(name for kind, _, name in elements if kind in NAMED))
    check("the answers are buttons with names, none of them disabled", len(buttons) >= 3)
    check("focus moves onto an answer", any(kind == BUTTON and name in buttons for kind, name in focus))
    said = received or [text for _, text in traced]
    for moment, holds in MOMENTS:
        check(f"{moment} is raised as a notification", any(holds(t) for t in said))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
