# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Asks the running game, over the accessibility bus, what any client may ask of its text:
every boundary at every offset of every object with a text interface, then every edit.
Each call must come back within the bus timeout, and no edit may change a text.
Prints one line per check and a closing "N passed, N failed"."""

import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The old calls by boundary are what screen readers of Debian 12 send; they are asked on purpose.
warnings.simplefilter("ignore", DeprecationWarning)
CALL_TIMEOUT_MS = 3000  # a hung game answers no call; a live one answers in milliseconds
passes = failures = 0


class Hung(Exception):
    """The game answers no more calls: every later check would only wait for it."""


def check(what, ok, detail=""):
    global passes, failures
    print(("ok   " if ok else "FAIL ") + what + (f": {detail}" if detail else ""), flush=True)
    if ok:
        passes += 1
    else:
        failures += 1


def find_game():
    desktop = Atspi.get_desktop(0)
    for _ in range(200):
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "tarvelin":
                return app
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def texts_of(app):
    return [n for n in walk(app) if "Text" in n.get_interfaces()]


def label(node):
    return f"{node.get_role_name()} '{node.get_name()}'"


def read_all(node):
    return Atspi.Text.get_text(node, 0, -1)


BOUNDARIES = [getattr(Atspi.TextBoundaryType, n) for n in
              ("CHAR", "WORD_START", "WORD_END", "SENTENCE_START", "SENTENCE_END",
               "LINE_START", "LINE_END")]
GRANULARITIES = [getattr(Atspi.TextGranularity, n) for n in
                 ("CHAR", "WORD", "SENTENCE", "LINE", "PARAGRAPH")]


def query_everything(node, when):
    """Every query at every offset from before the start to past the end; the slowest."""
    count = Atspi.Text.get_character_count(node)
    name_of_node = label(node)
    calls = []
    for offset in range(-1, count + 2):
        for b in BOUNDARIES:
            for ask in (Atspi.Text.get_text_at_offset, Atspi.Text.get_text_before_offset,
                        Atspi.Text.get_text_after_offset):
                calls.append((f"{ask.__name__}({offset}, {b.value_nick})", ask, offset, b))
        for g in GRANULARITIES:
            calls.append((f"get_string_at_offset({offset}, {g.value_nick})",
                          Atspi.Text.get_string_at_offset, offset, g))
    worst, worst_call, timeouts = 0.0, "", []
    errors = {}
    for name, ask, offset, kind in calls:
        start = time.perf_counter()
        try:
            ask(node, offset, kind)
        except GLib.Error as error:
            # An error is an answer too, unless the call ran out of time.
            if "timeout" in error.message.lower() or "NoReply" in error.message:
                timeouts.append(name)
                break  # a game that stopped answering answers nothing after this
            errors.setdefault(error.message, name)
        took = time.perf_counter() - start
        if took > worst:
            worst, worst_call = took, name
    check(f"{when}: {name_of_node}, {len(calls)} text queries over {count} characters "
          f"answer in time", not timeouts,
          f"slowest {worst * 1000:.2f} ms ({worst_call})"
          + "".join(f"; '{message}', first at {name}" for message, name in errors.items())
          + (f"; no answer to {timeouts[0]}" if timeouts else ""))
    if timeouts:
        raise Hung()


def edits_change_nothing(node, when):
    before = read_all(node)
    count = len(before)
    edits = [
        ("set_text_contents('999')", lambda: Atspi.EditableText.set_text_contents(node, "999")),
        ("insert_text(0, '-1')", lambda: Atspi.EditableText.insert_text(node, 0, "-1", 2)),
        (f"insert_text({count}, '9')", lambda: Atspi.EditableText.insert_text(node, count, "9", 1)),
        (f"delete_text(0, {count})", lambda: Atspi.EditableText.delete_text(node, 0, count)),
        (f"cut_text(0, {count})", lambda: Atspi.EditableText.cut_text(node, 0, count)),
        ("paste_text(0)", lambda: Atspi.EditableText.paste_text(node, 0)),
    ]
    changed = []
    for name, edit in edits:
        try:
            edit()
        except GLib.Error:
            pass  # refused outright
        now = read_all(node)
        if not same_text(before, now):
            changed.append(f"{name}: {shown(before)} -> {shown(now)}")
    check(f"{when}: {label(node)}, {len(edits)} edits change nothing", not changed,
          "; ".join(changed) if changed else f"the text stayed {shown(before)}")
    states = node.get_state_set()
    check(f"{label(node)} is read-only and offers no editing",
          states.contains(Atspi.StateType.READ_ONLY)
          and not states.contains(Atspi.StateType.EDITABLE)
          and "EditableText" not in node.get_interfaces(),
          f"interfaces {node.get_interfaces()}")


def shown(text):
    return f"'{text}'" if len(text) <= 20 else f"'{text[:20]}…' ({len(text)} characters)"


def same_text(before, now):
    """The seconds box counts down by itself between two reads."""
    if before == now:
        return True
    return before.isdigit() and now.isdigit() and 0 <= int(before) - int(now) <= 2


def answer(app):
    for node in walk(app):
        # The answers are the push buttons inside the question's panel.
        if node.get_role() == Atspi.Role.PUSH_BUTTON and \
           node.get_parent().get_role() == Atspi.Role.PANEL:
            Atspi.Action.do_action(node, 0)
            return True
    return False


def main():
    Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS * 5)
    app = find_game()
    if app is None:
        check("the game is on the accessibility bus", False)
        return
    texts = texts_of(app)
    check("the game's text boxes are on the bus", len(texts) >= 3,
          ", ".join(label(n) for n in texts))
    for node in texts:
        query_everything(node, "at start")
    check("an answer through the bus", answer(app))
    time.sleep(1.5)  # the first tick has filled the seconds box
    for node in texts:
        query_everything(node, "counting down")
    for node in texts:
        edits_change_nothing(node, "counting down")
    check("the game still answers", app.get_name() == "tarvelin" and len(texts_of(app)) == len(texts))


try:
    main()
except Hung:
    pass
print(f"{passes} passed, {failures} failed")
sys.exit(1 if failures else 0)
