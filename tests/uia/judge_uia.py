#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Judges one play under Wine: judge_uia.py PROBE_OUTPUT [TRANSCRIPT].

PROBE_OUTPUT is uia_probe.exe's report of a play in which the player, once the window is
active, answers with 1, then presses F2 and F1, and then waits past the end of the game.
Prints what the client received and each rule's verdict; what the client could not see is
reported as not checked, never as passed. Writes the announcements received, with what varies
between plays (the question, the numbers) put in brackets, to TRANSCRIPT when given: the same
keys must give the same transcript from every build. Exits 1 when a rule fails.
"""

import re
import sys

# UI Automation's control types and live setting.
WINDOW, BUTTON, EDIT, TEXT, LIST = 50032, 50000, 50004, 50020, 50008
NAMED = {BUTTON, EDIT, TEXT, LIST}
ASSERTIVE = "2"
NAME = "Тарвелин"
KEYS = "Клавиш 1 избира горния отговор, 2 долния. F1 повтаря въпроса, F2 казва времето и резултата."
QUESTION = r"(?P<question>.+ .+, или .+\.)"
# Every announcement the play brings, in the order it comes, each exactly once.
EXPECTED = [
    ("the keys, when the window first opens", re.escape(KEYS)),
    ("the verdict of the answer", r"(Точка!|Истина!) Резултат: \d+\. " + QUESTION),
    ("F2's time and score", r"Остават \d+ секунди\. Резултат: \d+\. "
                            r"Клавиши 1 и 2 отговарят, F1 повтаря въпроса\."),
    ("F1's question and keys", QUESTION + " " + re.escape(KEYS) + r" F3 спира и пуска звуците\."),
    ("30 s left", r"30 секунди\."),
    ("10 s left", r"10 секунди\."),
    ("5 s left", r"5 секунди\."),
    ("the end of the game", r"Времето изтече\. Краен резултат: \d+\."),
]


def normalised(text):
    """The announcement with what varies between plays (the question, the verdict, the numbers)
    bracketed."""
    for _, pattern in EXPECTED:
        m = re.fullmatch(pattern, text)
        if m and "question" in m.groupdict():
            text = text[:m.start("question")] + "[question]" + text[m.end("question"):]
            break
    text = re.sub(r"^(Точка!|Истина!) ", "[verdict] ", text)
    return re.sub(r"(Остават|Резултат:|резултат:) \d+", r"\1 [n]", text)


def main(probe_path, transcript_path=None):
    with open(probe_path, encoding="utf-8", errors="replace") as f:
        lines = [line.rstrip("\n").split("\t") for line in f]

    elements = [(int(l[1]), l[2], l[3]) for l in lines if l[0] == "element" and len(l) == 4]
    focus = [(int(l[1]), l[2]) for l in lines if l[0] == "focus" and len(l) == 3]
    live = [l[1:] for l in lines if l[0] == "live" and len(l) == 5]
    notifications = [l[2] for l in lines if l[0] == "notification" and len(l) == 3]
    handlers = {l[1]: l[2] for l in lines if l[0] == "handler" and len(l) == 3}
    titles = [l[2] for l in lines if l[0] == "window" and len(l) == 3]
    buttons = [(enabled, name) for kind, enabled, name in elements if kind == BUTTON and name]

    print(f"the client saw {len(elements)} elements:")
    for kind, enabled, name in elements:
        state = {"1": "enabled", "0": "disabled"}.get(enabled, "enabled state unknown")
        print(f"    {kind} {state} {name!r}")
    print(f"handlers registered: {handlers}")
    print(f"focus changes received: {focus}")
    print("live-region changes received (live setting, control type, automation id, name):")
    for event in live:
        print(f"    {event}")
    print(f"notifications received: {notifications}")

    failures = 0

    def check(rule, held):
        nonlocal failures
        print(("ok   " if held else "FAIL ") + rule)
        failures += not held

    def not_checked(what, why):
        print(f"not checked: {what} ({why})")

    check(f"the window is an element with {NAME!r} in its name, as in its title bar",
          bool(titles) and NAME in titles[0] and
          any(kind == WINDOW and NAME in name for kind, _, name in elements))
    check("every button, box and text has a name",
          bool(elements) and all(name for kind, _, name in elements if kind in NAMED))
    check("the answers and the new-game button are buttons with names", len(buttons) >= 3)
    if any(enabled == "?" for enabled, _ in buttons):
        not_checked("whether the buttons are enabled", "the client cannot read it here")
    else:
        check("no button is disabled", all(enabled == "1" for enabled, _ in buttons))
    names = {name for _, name in buttons}
    check("focus moves onto an answer", any(kind == BUTTON and name in names for kind, name in focus))

    check("the client registered for live-region changes", handlers.get("live") == "0x00000000")
    check("each announcement comes from a text element", bool(live) and
          all(kind == str(TEXT) for _, kind, _, _ in live))
    settings = {setting for setting, _, _, _ in live}
    if settings == {"?"}:
        not_checked("that the element is an assertive live region",
                    "the client reads no live setting here")
    else:
        check("each announcement comes from an assertive live region", settings == {ASSERTIVE})
    idents = {ident for _, _, ident, _ in live}
    if idents == {""}:
        not_checked("that the element is the game's announcer", "the client reads no automation id here")
    else:
        check("each announcement comes from the game's announcer", idents == {"announcer"})
    texts = [event[3] for event in live]
    for i, (what, pattern) in enumerate(EXPECTED):
        got = texts[i] if i < len(texts) else None
        check(f"announcement {i + 1} is {what}, whole",
              got is not None and re.fullmatch(pattern, got) is not None)
    check(f"nothing else is announced: {len(texts)} received, {len(EXPECTED)} expected",
          len(texts) == len(EXPECTED))
    if handlers.get("notification") == "0x00000000":
        check("no announcement is raised a second way, as a notification", not notifications)
    else:
        not_checked("that no notification is raised beside the live region",
                    f"registering for notifications gave {handlers.get('notification')}")

    if transcript_path:
        with open(transcript_path, "w", encoding="utf-8") as f:
            for setting, kind, ident, text in live:
                f.write(f"live\t{setting}\t{kind}\t{ident}\t{normalised(text)}\n")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
