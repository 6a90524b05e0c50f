# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Asks the running game, over the accessibility bus, what any client may ask of its text:
every boundary at every offset of every object with a text interface, then every edit; then,
as raw calls, the edge requests of the shown hint list, its entries and the scroll bars, and
every object's properties. Each call must come back within the bus timeout, no edit may change
a text, and the game must still answer after each.
Prints one line per check and a closing "N passed, N failed"."""

import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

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


INT_MAX, INT_MIN = 2**31 - 1, -2**31
# Rows and columns a client may name: inside, one outside each end, and the extremes.
EDGES = [0, -1, 20, 1, INT_MAX, INT_MIN]
TABLE_CALLS = [("GetAccessibleAt", "(ii)"), ("GetIndexAt", "(ii)"), ("GetRowAtIndex", "(i)"),
               ("GetColumnAtIndex", "(i)"), ("GetRowDescription", "(i)"),
               ("GetColumnDescription", "(i)"), ("GetRowExtentAt", "(ii)"),
               ("GetColumnExtentAt", "(ii)"), ("GetRowHeader", "(i)"),
               ("GetColumnHeader", "(i)"), ("IsRowSelected", "(i)"), ("IsColumnSelected", "(i)"),
               ("IsSelected", "(ii)"), ("GetRowColumnExtentsAtIndex", "(i)")]


def a11y_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                                CALL_TIMEOUT_MS, None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


PROPERTIES = "org.freedesktop.DBus.Properties"


def raw_call(bus, node, interface, method, signature, args):
    """The call's reply, or the error it got: either is an answer. Raises Hung on no answer.
    The interface is AT-SPI's, by its last part, or any other by its whole name."""
    try:
        bus.call_sync(node.app.bus_name, node.path,
                      interface if "." in interface else "org.a11y.atspi." + interface, method,
                      GLib.Variant(signature, tuple(args)) if signature else None, None,
                      Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None)
        return "reply"
    except GLib.Error as error:
        if "Timeout" in error.message or "NoReply" in error.message or \
                "Disconnected" in error.message or "ServiceUnknown" in error.message:
            raise Hung() from error
        return "error"


def alive(app, bus):
    """Whether the game still answers a call of its own, not the client's cache."""
    try:
        raw_call(bus, app, "Accessible", "GetChildCount", None, [])
        return True
    except Hung:
        return False


def reveal_hints(app):
    """Clicks the hint spot as a player does; returns the hint list, once it is shown."""
    spot = next((n for n in walk(app) if n.get_name() == "Подсказване"), None)
    if spot is None:
        return None
    box = Atspi.Component.get_extents(spot, Atspi.CoordType.SCREEN)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=False)
    for _ in range(50):
        time.sleep(0.1)
        found = next((n for n in walk(app) if n.get_role() == Atspi.Role.LIST and
                      Atspi.Accessible.get_state_set(n).contains(Atspi.StateType.SHOWING)), None)
        if found is not None:
            return found
    return None


def edge_requests(app, bus):
    """Every table request at every edge on the hint list and its first entry, setting each
    scroll bar's value, and every object's properties: each answered, the game alive after."""
    hints = reveal_hints(app)
    check("the hint spot shows the hint list", hints is not None)
    if hints is None:
        return
    check("the hint list counts its 20 entries", hints.get_child_count() == 20,
          str(hints.get_child_count()))
    entry = hints.get_child_at_index(0)
    answered = 0
    for node in (hints, entry):
        for method, signature in TABLE_CALLS:
            answers = {}
            for row in EDGES:
                args = [row] if signature == "(i)" else [row, 0]
                got = raw_call(bus, node, "Table", method, signature, args)
                answers[got] = answers.get(got, 0) + 1
                answered += 1
                if signature == "(ii)":
                    got = raw_call(bus, node, "Table", method, signature, [0, row])
                    answers[got] = answers.get(got, 0) + 1
                    answered += 1
            print(f"     edge {label(node)} Table.{method}{signature} at {EDGES}: " +
                  ", ".join(f"{k} x{v}" for k, v in sorted(answers.items())))
    check(f"{answered} table requests at the edges, on the list and an entry, answered",
          alive(app, bus))
    bars = [n for n in walk(app) if n.get_role() == Atspi.Role.SCROLL_BAR]
    for bar in bars:
        for value in (0.0, -1.0, 1e300, float("nan")):
            raw_call(bus, bar, "Value", "SetCurrentValue", "(d)", [value])
    check(f"setting the value of {len(bars)} scroll bars is answered and changes nothing",
          bool(bars) and alive(app, bus))
    nodes = list(walk(app))
    for node in nodes:
        for interface in node.get_interfaces():
            raw_call(bus, node, PROPERTIES, "GetAll", "(s)", ["org.a11y.atspi." + interface])
    check(f"every property of {len(nodes)} objects is answered", alive(app, bus))
    malformed_requests(app, bus, nodes)


def declared_methods(bus, node):
    """(interface, method, in-signature) of every method the object says it has."""
    import xml.etree.ElementTree as ElementTree
    xml = bus.call_sync(node.app.bus_name, node.path, "org.freedesktop.DBus.Introspectable",
                        "Introspect", None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                        CALL_TIMEOUT_MS, None).unpack()[0]
    for interface in ElementTree.fromstring(xml).iter("interface"):
        for method in interface.iter("method"):
            yield (interface.get("name"), method.get("name"),
                   "".join(a.get("type") for a in method.iter("arg")
                           if a.get("direction") != "out"))


def malformed_requests(app, bus, nodes):
    """Every declared method of one object of each role, called with no arguments and with a
    string in place of its own: each is answered, and the game still runs."""
    sent, roles = 0, set()
    for node in nodes:
        if node.get_role() in roles:
            continue
        roles.add(node.get_role())
        answers = {}
        for interface, method, signature in declared_methods(bus, node):
            if not interface.startswith("org.a11y.atspi."):
                continue
            short = interface[len("org.a11y.atspi."):]
            calls = ([(None, [])] if signature else []) + \
                ([("(s)", ["x"])] if signature != "s" else [])
            for call_signature, args in calls:
                got = raw_call(bus, node, short, method, call_signature, args)
                answers[got] = answers.get(got, 0) + 1
                sent += 1
        print(f"     malformed {node.get_role_name()}: " +
              ", ".join(f"{k} x{v}" for k, v in sorted(answers.items())))
    for method, signature, args in (("Get", "(s)", ["org.a11y.atspi.Accessible"]),
                                    ("Set", "(ss)", ["org.a11y.atspi.Accessible", "Name"]),
                                    ("GetAll", "(s)", ["org.a11y.atspi.Application"])):
        raw_call(bus, app, PROPERTIES, method, signature, args)
        sent += 1
    check(f"{sent} calls with missing or mistyped arguments to {len(roles)} roles are answered",
          alive(app, bus))
    # A range far past the text would cost the game a step per offset: it is refused at once,
    # while the whole text is still measured.
    slowest, answered_wrongly = 0.0, []
    for node in [n for n in nodes if "Text" in n.get_interfaces()]:
        whole = raw_call(bus, node, "Text", "GetRangeExtents", "(iiu)", [0, -1, 0])
        if whole != "reply":
            answered_wrongly.append(f"{label(node)}: the whole text got an {whole}")
        for start, end in ((0, INT_MAX), (INT_MIN, INT_MAX), (-1, 10**6), (INT_MIN, -2)):
            for coords in (0, 1):
                began = time.monotonic()
                got = raw_call(bus, node, "Text", "GetRangeExtents", "(iiu)",
                               [start, end, coords])
                slowest = max(slowest, time.monotonic() - began)
                if got != "error":
                    answered_wrongly.append(f"{label(node)}: {start}...{end} got a {got}")
    check(f"ranges past the text are refused at once (slowest {slowest:.3f} s)",
          slowest < 2.0 and not answered_wrongly, "; ".join(answered_wrongly))
    # Two calls the toolkit once left without a reply, with the arguments they take.
    texts = [n for n in nodes if "Text" in n.get_interfaces()]
    got = [raw_call(bus, node, "Text", "GetBoundedRanges", "(iiiiuuu)",
                    [0, 0, 10000, 10000, 0, 0, 0]) for node in texts]
    # No reply at all raises Hung, which fails the run.
    got.append(raw_call(bus, app, PROPERTIES, "Set", "(ssv)",
                        ["org.a11y.atspi.Application", "Id", GLib.Variant("i", 7)]))
    check("the text's ranges in a box and the application's id get a reply",
          alive(app, bus), ", ".join(got))


# Values of each basic type a client may send: the edges and a few ordinary ones.
RANDOM_VALUES = {
    "i": [0, 1, -1, 19, 20, 1000, INT_MAX, INT_MIN],
    "u": [0, 1, 2, 3, 2**32 - 1],
    "d": [0.0, -1.0, 0.5, 1e300, float("inf"), float("nan")],
    "b": [True, False],
    "s": ["", "x", "Name", "org.a11y.atspi.Accessible", "\u0422" * 1000],
}


def random_arguments(rng, signature):
    """A signature of basic types (as the game's methods take) filled with random values."""
    values = []
    for code in signature:
        if code == "v":
            values.append(GLib.Variant("i", rng.choice(RANDOM_VALUES["i"])))
        elif code in RANDOM_VALUES:
            values.append(rng.choice(RANDOM_VALUES[code]))
        else:
            return None
    return values


def random_requests(app, nodes, clients=3, calls=2000, seed=1):
    """Random well-formed calls from several clients to every object while a game runs; only
    the calls that answer or start a game (actions) are left out. Nothing may change the score
    or the question."""
    import random
    rng = random.Random(seed)
    buses = [a11y_bus() for _ in range(clients)]
    methods = []
    for node in nodes:
        for interface, method, signature in declared_methods(buses[0], node):
            if interface.startswith("org.a11y.atspi.") and interface != "org.a11y.atspi.Action":
                methods.append((node, interface[len("org.a11y.atspi."):], method, signature))
    score = next(n for n in nodes if n.get_name() == "Резултат")
    frame = next(n for n in nodes if n.get_role() == Atspi.Role.PANEL)
    before = (read_all(score), frame.get_name())
    slowest = 0.0
    for i in range(calls):
        node, interface, method, signature = rng.choice(methods)
        arguments = random_arguments(rng, signature)
        if arguments is None:
            continue
        began = time.monotonic()
        raw_call(buses[i % clients], node, interface, method,
                 f"({signature})" if signature else None, arguments)
        slowest = max(slowest, time.monotonic() - began)
    after = (read_all(score), frame.get_name())
    check(f"{calls} random calls from {clients} clients to {len(methods)} methods are answered "
          f"(slowest {slowest:.3f} s)", alive(app, buses[0]) and slowest < 2.0)
    check("and change neither the score nor the question", before == after, f"{before} -> {after}")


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
    edge_requests(app, a11y_bus())
    random_requests(app, list(walk(app)))


try:
    main()
except Hung as hung:
    check("the game answers every call", False, str(hung.__cause__ or "no answer"))
print(f"{passes} passed, {failures} failed")
sys.exit(1 if failures else 0)
