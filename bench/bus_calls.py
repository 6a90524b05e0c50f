# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times, from a client of the accessibility bus, each read call the game serves, with the
arguments that cost it most: the whole rules text, every offset of it at every boundary, the
largest ranges, the biggest container's children, every point of the window. The game is idle:
its hint list is shown (the biggest container) and no game runs. Each call is sent REPS times
(argv[2], default 5) and waited for before the next; prints a Markdown table with, per method,
the calls sent, the errors among them, the median and the maximum reply time, and the
arguments of the slowest. Usage: bus_calls.py GAME [REPS]"""

import os
import statistics
import subprocess
import sys
import time

from gi.repository import Gio, GLib

# The bus helpers the tests use.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "access"))
import a11y_bus  # noqa: E402

ATSPI = "org.a11y.atspi."
ROOT = "/org/a11y/atspi/accessible/root"
PROPERTIES = "org.freedesktop.DBus.Properties"
TIMEOUT_MS = 10000


class Game:
    def __init__(self, bus, name):
        self.bus, self.name = bus, name

    def call(self, path, interface, method, signature=None, args=()):
        """(seconds, reply or None on an error)."""
        parameters = GLib.Variant(signature, tuple(args)) if signature else None
        began = time.perf_counter()
        try:
            reply = self.bus.call_sync(self.name, path, interface, method, parameters, None,
                                       Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()
        except GLib.Error:
            reply = None
        return time.perf_counter() - began, reply

    def get(self, path, interface, prop):
        return self.call(path, PROPERTIES, "Get", "(ss)", [ATSPI + interface, prop])[1]


def game_on_bus(bus, pid):
    name = a11y_bus.name_of(bus, pid, time.monotonic() + 15, pause=0.05)
    if name is None:
        raise RuntimeError("the game did not join the accessibility bus")
    return name


class Node:
    def __init__(self, game, path):
        self.path = path
        got = game.call(path, ATSPI + "Accessible", "GetChildren")[1]
        self.children = [child for _, child in got[0]] if got else []
        self.name = (game.get(path, "Accessible", "Name") or [""])[0]
        self.role = (game.call(path, ATSPI + "Accessible", "GetRoleName")[1] or [""])[0]
        self.interfaces = (game.call(path, ATSPI + "Accessible", "GetInterfaces")[1] or [[]])[0]
        extents = game.call(path, ATSPI + "Component", "GetExtents", "(u)", [0])[1]
        self.extents = extents[0] if extents else (0, 0, 0, 0)

    def has(self, interface):
        return ATSPI + interface in self.interfaces


def walk(game):
    nodes, pending = [], [ROOT]
    while pending:
        node = Node(game, pending.pop())
        nodes.append(node)
        pending.extend(node.children)
    return nodes


def show_hints(game):
    """Clicks the hint spot as a player does, and waits for the hint list's entries."""
    spot = next(n for n in walk(game) if n.name == "Подсказване")
    x, y, width, height = spot.extents
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                    "click", "1"], check=True)
    for _ in range(100):
        nodes = walk(game)
        if max(len(n.children) for n in nodes) >= 20:
            return nodes
        time.sleep(0.1)
    raise RuntimeError("the hint list did not show")


BOUNDARIES = range(7)  # AT-SPI's text boundaries, from a character to a line's end
GRANULARITIES = range(5)  # a character to a paragraph


def cases(nodes, game):
    """(method, [(what, path, interface, method, signature, args)]) for each served read."""
    biggest = max(nodes, key=lambda n: len(n.children))
    texts = [n for n in nodes if n.has("Text")]
    rules = max(texts, key=lambda n: (game.get(n.path, "Text", "CharacterCount") or [0])[0])
    count = game.get(rules.path, "Text", "CharacterCount")[0]
    offsets = range(count + 1)
    window = next(n for n in nodes if n.role == "frame")
    wx, wy, ww, wh = window.extents
    points = [(x, y) for x in range(wx, wx + ww, 8) for y in range(wy, wy + wh, 8)]
    rx, ry, rw, rh = rules.extents
    rule_points = [(x, y) for x in range(rx, rx + rw, 4) for y in range(ry, ry + rh, 4)]
    acc, text, comp = ATSPI + "Accessible", ATSPI + "Text", ATSPI + "Component"
    act, table, value = ATSPI + "Action", ATSPI + "Table", ATSPI + "Value"
    big = f"the biggest container ({len(biggest.children)} children)"
    rt = f"the rules ({count} characters)"

    def each(where, interface, method, signature=None, make=lambda n: [()], what=""):
        return [(what or node.name or node.role, node.path, interface, method, signature,
                 list(args)) for node in where for args in make(node)]

    def prop(where, interface, name):
        return [(node.name or node.role, node.path, PROPERTIES, "Get", "(ss)",
                 [ATSPI + interface, name]) for node in where]

    actions = [n for n in nodes if n.has("Action")]
    components = [n for n in nodes if n.has("Component")]
    tables = [n for n in nodes if n.has("Table")]
    values = [n for n in nodes if n.has("Value")]
    n_actions = {n.path: (game.get(n.path, "Action", "NActions") or [0])[0] for n in actions}
    rows = {n.path: (game.get(n.path, "Table", "NRows") or [0])[0] for n in tables}
    yield "Accessible.GetChildren", each([biggest], acc, "GetChildren", what=big)
    yield "Accessible.GetChildAtIndex", each(
        [biggest], acc, "GetChildAtIndex", "(i)", lambda n: [(i,) for i in range(len(n.children))],
        big)
    for method in ("GetState", "GetRole", "GetRoleName", "GetLocalizedRoleName", "GetInterfaces",
                   "GetAttributes", "GetRelationSet", "GetApplication", "GetIndexInParent"):
        yield f"Accessible.{method}", each(nodes, acc, method, what="")
    for name in ("Name", "Description", "Parent", "ChildCount", "Locale", "AccessibleId"):
        yield f"Get Accessible.{name}", prop(nodes, "Accessible", name)
    counts = {n.path: (game.get(n.path, "Text", "CharacterCount") or [0])[0] for n in texts}
    yield "Text.GetText", each(texts, text, "GetText", "(ii)",
                               lambda n: [(0, -1), (0, counts[n.path])])
    for method in ("GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"):
        yield f"Text.{method}", each([rules], text, method, "(iu)",
                                     lambda n: [(o, b) for o in offsets for b in BOUNDARIES], rt)
    yield "Text.GetStringAtOffset", each(
        [rules], text, "GetStringAtOffset", "(iu)",
        lambda n: [(o, g) for o in offsets for g in GRANULARITIES], rt)
    yield "Text.GetCharacterAtOffset", each([rules], text, "GetCharacterAtOffset", "(i)",
                                            lambda n: [(o,) for o in offsets], rt)
    yield "Text.GetCharacterExtents", each(
        [rules], text, "GetCharacterExtents", "(iu)",
        lambda n: [(o, c) for o in offsets for c in (0, 1)], rt)
    yield "Text.GetRangeExtents", each([rules], text, "GetRangeExtents", "(iiu)",
                                       lambda n: [(0, count, 0), (0, count, 1)], rt)
    yield "Text.GetOffsetAtPoint", each([rules], text, "GetOffsetAtPoint", "(iiu)",
                                        lambda n: [(x, y, 0) for x, y in rule_points], rt)
    yield "Text.GetAttributeRun", each([rules], text, "GetAttributeRun", "(ib)",
                                       lambda n: [(o, b) for o in offsets for b in (False, True)],
                                       rt)
    yield "Text.GetAttributes", each([rules], text, "GetAttributes", "(i)",
                                     lambda n: [(o,) for o in offsets], rt)
    for method in ("GetDefaultAttributes", "GetDefaultAttributeSet", "GetNSelections"):
        yield f"Text.{method}", each(texts, text, method, what="")
    yield "Text.GetSelection", each(texts, text, "GetSelection", "(i)", lambda n: [(0,)])
    for name in ("CharacterCount", "CaretOffset"):
        yield f"Get Text.{name}", prop(texts, "Text", name)
    yield "Component.GetExtents", each(components, comp, "GetExtents", "(u)",
                                       lambda n: [(0,), (1,)])
    for method in ("GetPosition", "GetSize"):
        yield f"Component.{method}", each(components, comp, method, "(u)", lambda n: [(0,)]) \
            if method == "GetPosition" else each(components, comp, method)
    yield "Component.Contains", each(
        components, comp, "Contains", "(iiu)",
        lambda n: [(n.extents[0] + n.extents[2] // 2, n.extents[1] + n.extents[3] // 2, 0)])
    yield "Component.GetAccessibleAtPoint", each(
        [window], comp, "GetAccessibleAtPoint", "(iiu)",
        lambda n: [(x, y, 0) for x, y in points], "every 8th point of the window")
    for method in ("GetLayer", "GetMDIZOrder", "GetAlpha"):
        yield f"Component.{method}", each(components, comp, method)
    for method in ("GetName", "GetDescription", "GetKeyBinding", "GetLocalizedName"):
        yield f"Action.{method}", each(actions, act, method, "(i)",
                                       lambda n: [(i,) for i in range(n_actions[n.path])])
    yield "Action.GetActions", each(actions, act, "GetActions")
    yield "Get Action.NActions", prop(actions, "Action", "NActions")
    for method, signature in (("GetAccessibleAt", "(ii)"), ("GetIndexAt", "(ii)"),
                              ("GetRowExtentAt", "(ii)"), ("GetColumnExtentAt", "(ii)"),
                              ("IsSelected", "(ii)")):
        yield f"Table.{method}", each(tables, table, method, signature,
                                      lambda n: [(r, 0) for r in range(rows[n.path])])
    for method in ("GetRowAtIndex", "GetColumnAtIndex", "GetRowDescription", "GetRowHeader",
                   "IsRowSelected", "GetRowColumnExtentsAtIndex"):
        yield f"Table.{method}", each(tables, table, method, "(i)",
                                      lambda n: [(r,) for r in range(rows[n.path])])
    for method in ("GetColumnDescription", "GetColumnHeader", "IsColumnSelected"):
        yield f"Table.{method}", each(tables, table, method, "(i)", lambda n: [(0,)])
    for method in ("GetSelectedRows", "GetSelectedColumns"):
        yield f"Table.{method}", each(tables, table, method)
    for name in ("NRows", "NColumns", "Caption", "Summary", "NSelectedRows", "NSelectedColumns"):
        yield f"Get Table.{name}", prop(tables, "Table", name)
    for name in ("MinimumValue", "MaximumValue", "CurrentValue", "MinimumIncrement"):
        yield f"Get Value.{name}", prop(values, "Value", name)
    # What the guard turns away costs the game too.
    yield "refused: Text.GetText without arguments", each([rules], text, "GetText", what=rt)
    yield "refused: Properties.GetAll", [(rules.name, rules.path, PROPERTIES, "GetAll", "(s)",
                                          [ATSPI + "Text"])]
    yield "refused: GetText(0, INT_MAX)", each([rules], text, "GetText", "(ii)",
                                               lambda n: [(0, 2**31 - 1)], rt)


def main():
    game_path = sys.argv[1]
    reps = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([game_path], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        bus = a11y_bus.connect(a11y_bus.address())
        game = Game(bus, game_on_bus(bus, process.pid))
        time.sleep(1.0)  # the window is shown and settled
        nodes = show_hints(game)
        time.sleep(2.0)  # the list is drawn and the toolkit's caches are filled
        print(f"{len(nodes)} objects, {reps} repetitions of each call\n")
        print("| call | arguments | calls | errors | median | max | slowest with |")
        print("| --- | --- | ---: | ---: | ---: | ---: | --- |")
        worst_all = (0.0, "")
        for method, calls in cases(nodes, game):
            if not calls:
                continue
            times, errors, worst = [], 0, (0.0, "")
            for _ in range(reps):
                for what, path, interface, member, signature, args in calls:
                    took, reply = game.call(path, interface, member, signature, args)
                    times.append(took)
                    errors += reply is None
                    if took > worst[0]:
                        worst = (took, f"{what} {tuple(args) if args else '()'}")
            if worst[0] > worst_all[0]:
                worst_all = (worst[0], f"{method} on {worst[1]}")
            kinds = len({c[1] for c in calls})
            print(f"| {method} | {len(calls)} {'sets' if len(calls) > 1 else 'set'} on {kinds} "
                  f"object{'s' if kinds > 1 else ''} | {len(times)} | {errors} | "
                  f"{statistics.median(times) * 1000:.2f} ms | {worst[0] * 1000:.2f} ms | "
                  f"{worst[1]} |", flush=True)
        print(f"\nslowest of all: {worst_all[0] * 1000:.2f} ms, {worst_all[1]}")
    finally:
        process.terminate()
        process.wait()


if __name__ == "__main__":
    main()
