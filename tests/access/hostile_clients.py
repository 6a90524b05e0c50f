# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Hostile clients of the accessibility bus against the running game.

  hostile_clients.py random GAME BANK   Starts the game, then several clients, each on a
      connection of its own, send a seeded random mix of well-formed and malformed calls to
      every object and path the game serves, through every AT-SPI interface and method (edits
      included), while a driver plays whole games by key and starts new ones. An observer on a
      connection of its own reads what the game shows, and every change must come from an
      answer key, a client's click (DoAction) or a tick of the countdown. Fails on the game
      ending, a sanitizer's report, a reply later than 2 s or none, a change with no cause, or
      an edit answered as done. HOSTILE_SEED, HOSTILE_SECONDS, HOSTILE_CLIENTS set the run.
  hostile_clients.py startup GAME       Starts the game HOSTILE_LAUNCHES times and, the moment
      its connection to the accessibility bus has its name, floods it with malformed calls.
      Fails on a death, a sanitizer's report, or a call left unanswered.
  hostile_clients.py client ...         One client of the random run (started by it).

Prints one line per check and a closing "N passed, N failed"."""

import json
import os
import random
import re
import statistics
import subprocess
import sys
import threading
import time
import xml.etree.ElementTree as ElementTree

from gi.repository import Gio, GLib

import a11y_bus

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xtest_input import XTest, find_window  # noqa: E402

TIMEOUT_MS = 2000  # a live game answers in milliseconds, also under the sanitizers
LATE = TIMEOUT_MS / 1000
ATSPI = "org.a11y.atspi."
PROPERTIES = "org.freedesktop.DBus.Properties"
ROOT = "/org/a11y/atspi/accessible/root"
OBJECTS = "/org/a11y/atspi/accessible"
FIRST_ID = 2147483648  # the toolkit numbers its objects from here
INT_MIN, INT_MAX = -2**31, 2**31 - 1
SANITIZER = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|"
                       r"SUMMARY: (Address|UndefinedBehavior|Leak)Sanitizer|Sanitizer:DEADLYSIGNAL")

# Every method of every AT-SPI interface (at-spi2-core's xml/*.xml), with the signature of its
# arguments, and each interface's properties with their types.
METHODS = {
    "Accessible": {"GetChildAtIndex": "i", "GetChildren": "", "GetIndexInParent": "",
                   "GetRelationSet": "", "GetRole": "", "GetRoleName": "",
                   "GetLocalizedRoleName": "", "GetState": "", "GetAttributes": "",
                   "GetApplication": "", "GetInterfaces": ""},
    "Action": {"GetDescription": "i", "GetName": "i", "GetLocalizedName": "i",
               "GetKeyBinding": "i", "GetActions": "", "DoAction": "i"},
    "Application": {"GetLocale": "u", "GetApplicationBusAddress": "", "RegisterEventListener": "s",
                    "DeregisterEventListener": "s"},
    "Cache": {"GetItems": ""},
    "Collection": {"GetMatches": "(aiia{ss}iaiiasib)uib",
                   "GetMatchesTo": "o(aiia{ss}iaiiasib)uubib",
                   "GetMatchesFrom": "o(aiia{ss}iaiiasib)uuib", "GetActiveDescendant": ""},
    "Component": {"Contains": "iiu", "GetAccessibleAtPoint": "iiu", "GetExtents": "u",
                  "GetPosition": "u", "GetSize": "", "GetLayer": "", "GetMDIZOrder": "",
                  "GrabFocus": "", "GetAlpha": "", "SetExtents": "iiiiu", "SetPosition": "iiu",
                  "SetSize": "ii", "ScrollTo": "u", "ScrollToPoint": "uii"},
    "DeviceEventController": {"RegisterKeystrokeListener": "oa(iisi)uu(bbb)",
                              "DeregisterKeystrokeListener": "oa(iisi)uu",
                              "GetKeystrokeListeners": "", "GenerateKeyboardEvent": "isu",
                              "GenerateMouseEvent": "iis", "NotifyListenersSync": "(uiuuisb)",
                              "NotifyListenersAsync": "(uiuuisb)"},
    "Document": {"GetLocale": "", "GetAttributeValue": "s", "GetAttributes": "",
                 "GetTextSelections": "", "SetTextSelections": "a((so)i(so)ib)"},
    "EditableText": {"SetTextContents": "s", "InsertText": "isi", "CopyText": "ii",
                     "CutText": "ii", "DeleteText": "ii", "PasteText": "i"},
    "Hyperlink": {"GetObject": "i", "GetURI": "i", "IsValid": ""},
    "Hypertext": {"GetNLinks": "", "GetLink": "i", "GetLinkIndex": "i"},
    "Image": {"GetImageExtents": "u", "GetImagePosition": "u", "GetImageSize": ""},
    "Selection": {"GetSelectedChild": "i", "SelectChild": "i", "DeselectSelectedChild": "i",
                  "IsChildSelected": "i", "SelectAll": "", "ClearSelection": "",
                  "DeselectChild": "i"},
    "Socket": {"Embed": "(so)", "Embedded": "s", "Unembed": "(so)"},
    "Table": {"GetAccessibleAt": "ii", "GetIndexAt": "ii", "GetRowAtIndex": "i",
              "GetColumnAtIndex": "i", "GetRowDescription": "i", "GetColumnDescription": "i",
              "GetRowExtentAt": "ii", "GetColumnExtentAt": "ii", "GetRowHeader": "i",
              "GetColumnHeader": "i", "GetSelectedRows": "", "GetSelectedColumns": "",
              "IsRowSelected": "i", "IsColumnSelected": "i", "IsSelected": "ii",
              "AddRowSelection": "i", "AddColumnSelection": "i", "RemoveRowSelection": "i",
              "RemoveColumnSelection": "i", "GetRowColumnExtentsAtIndex": "i"},
    "TableCell": {"GetRowColumnSpan": "", "GetColumnHeaderCells": "",
                  "GetRowHeaderCells": ""},
    "Text": {"GetStringAtOffset": "iu", "GetText": "ii", "SetCaretOffset": "i",
             "GetTextBeforeOffset": "iu", "GetTextAtOffset": "iu", "GetTextAfterOffset": "iu",
             "GetCharacterAtOffset": "i", "GetAttributeValue": "is", "GetAttributes": "i",
             "GetDefaultAttributes": "", "GetCharacterExtents": "iu", "GetOffsetAtPoint": "iiu",
             "GetNSelections": "", "GetSelection": "i", "AddSelection": "ii",
             "RemoveSelection": "i", "SetSelection": "iii", "GetRangeExtents": "iiu",
             "GetBoundedRanges": "iiiiuuu", "GetAttributeRun": "ib",
             "GetDefaultAttributeSet": "", "ScrollSubstringTo": "iiu",
             "ScrollSubstringToPoint": "iiuii"},
    "Value": {"SetCurrentValue": "d", "GetMinimumValue": "", "GetMaximumValue": "",
              "GetMinimumIncrement": "", "GetCurrentValue": ""},
}
PROPERTY_TYPES = {
    "Accessible": {"version": "u", "Name": "s", "Description": "s", "Parent": "(so)",
                   "ChildCount": "i", "Locale": "s", "AccessibleId": "s", "HelpText": "s"},
    "Action": {"version": "u", "NActions": "i"},
    "Application": {"ToolkitName": "s", "Version": "s", "ToolkitVersion": "s",
                    "AtspiVersion": "s", "InterfaceVersion": "u", "Id": "i"},
    "Cache": {"version": "u"},
    "Collection": {"version": "u"},
    "Component": {"version": "u"},
    "Document": {"version": "u", "CurrentPageNumber": "i", "PageCount": "i"},
    "EditableText": {"version": "u"},
    "Hyperlink": {"version": "u", "NAnchors": "n", "StartIndex": "i", "EndIndex": "i"},
    "Hypertext": {"version": "u"},
    "Image": {"version": "u", "ImageDescription": "s", "ImageLocale": "s"},
    "Selection": {"version": "u", "NSelectedChildren": "i"},
    "Table": {"version": "u", "NRows": "i", "NColumns": "i", "Caption": "(so)",
              "Summary": "(so)", "NSelectedRows": "i", "NSelectedColumns": "i"},
    "TableCell": {"version": "u", "ColumnSpan": "i", "Position": "(ii)", "RowSpan": "i",
                  "Table": "(so)"},
    "Text": {"version": "u", "CharacterCount": "i", "CaretOffset": "i"},
    "Value": {"version": "u", "MinimumValue": "d", "MaximumValue": "d",
              "MinimumIncrement": "d", "CurrentValue": "d", "Text": "s"},
}
OTHER_METHODS = {
    "org.freedesktop.DBus.Introspectable": {"Introspect": ""},
    "org.freedesktop.DBus.Peer": {"Ping": "", "GetMachineId": ""},
    PROPERTIES: {"Get": "ss", "Set": "ssv", "GetAll": "s"},
}


def bus_call(bus, name, path, interface, method, args=None, timeout=TIMEOUT_MS):
    return bus.call_sync(name, path, interface, method, args, None, Gio.DBusCallFlags.NONE,
                         timeout, None).unpack()


def sanitizer_report(path):
    try:
        text = open(path, errors="replace").read()
    except OSError:
        return ""
    found = SANITIZER.search(text)
    if not found:
        return ""
    line = text.rfind("\n", 0, found.start()) + 1
    return text[line:line + 1500]


def start_game(game, log_path):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    return subprocess.Popen([game], env=env, stdin=subprocess.DEVNULL,
                            stdout=open(log_path, "wb"), stderr=subprocess.STDOUT)


def stop_game(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Checks:
    def __init__(self):
        self.passed = self.failed = 0

    def __call__(self, what, ok, detail=""):
        print(("ok   " if ok else "FAIL ") + what + (f": {detail}" if detail else ""), flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok

    def close(self):
        print(f"{self.passed} passed, {self.failed} failed", flush=True)
        return 1 if self.failed else 0


# ---------------------------------------------------------------- values a client may send

INTS = [INT_MIN, INT_MIN + 1, -32769, -32768, -1000, -2, -1, 0, 0, 1, 1, 2, 3, 5, 7, 10, 19,
        20, 21, 59, 60, 100, 1000, 32767, 32768, 10**6, 10**9, INT_MAX - 1, INT_MAX]
UINTS = [0, 0, 1, 1, 2, 3, 4, 5, 7, 8, 31, 255, 65535, 2**31 - 1, 2**31, 2**32 - 1]
DOUBLES = [0.0, 1.0, -1.0, 0.5, 59.0, 1e300, -1e300, float("inf"), float("-inf"), float("nan")]
HUGE = "\u0422" * 65536


def strings(rng, short=False):
    pick = rng.random() if not short else 1.0
    if pick < 0.02:
        return HUGE * 8  # a megabyte and more
    if pick < 0.1:
        return HUGE
    return rng.choice(["", "x", "0", "1", "59", "999", "-1", "Тарвелин", "Name",
                       "org.a11y.atspi.Accessible", "%s%n%x", "\U0001F600" * 20, "a" * 300])


def paths(rng):
    return rng.choice([ROOT, OBJECTS, "/", "/org/a11y/atspi/cache",
                       f"{OBJECTS}/{FIRST_ID + rng.randrange(40)}", f"{OBJECTS}/0",
                       f"{OBJECTS}/4294967295", f"{OBJECTS}/null"])


def complete_type(signature, at=0):
    """The end of the single complete type that starts at `at`."""
    code = signature[at]
    if code == "a":
        return complete_type(signature, at + 1)
    if code in "({":
        close = ")" if code == "(" else "}"
        at += 1
        while signature[at] != close:
            at = complete_type(signature, at)
        return at + 1
    return at + 1


def split_types(signature):
    types, at = [], 0
    while at < len(signature):
        end = complete_type(signature, at)
        types.append(signature[at:end])
        at = end
    return types


def value_of(rng, t, inside=False):
    """A random value of the D-Bus type t, edges first. Inside a container its strings are
    short, so that every message stays well within what the bus carries."""
    code = t[0]
    if code == "i":
        return rng.choice(INTS) if rng.random() < 0.7 else rng.randrange(-3, 40)
    if code == "u":
        return rng.choice(UINTS)
    if code == "n":
        return rng.choice([-32768, -1, 0, 1, 2, 32767])
    if code == "q":
        return rng.choice([0, 1, 65535])
    if code in "xt":
        return rng.choice([0, 1, 2**62] + ([-2**63, -1] if code == "x" else [2**64 - 1]))
    if code == "y":
        return rng.choice([0, 1, 255])
    if code == "b":
        return rng.random() < 0.5
    if code == "d":
        return rng.choice(DOUBLES)
    if code == "s":
        return strings(rng, short=inside)
    if code == "o":
        return paths(rng)
    if code == "g":
        return rng.choice(["", "s", "(ii)", "a{sv}"])
    if code == "v":
        inner = rng.choice(["i", "s", "u", "d", "b", "(so)", "as", "(ii)"])
        return GLib.Variant(inner, value_of(rng, inner, inside))
    if code == "(":
        return tuple(value_of(rng, part, True) for part in split_types(t[1:-1]))
    if t.startswith("a{"):
        key, item = split_types(t[2:-1])
        return {value_of(rng, key, True): value_of(rng, item, True)
                for _ in range(rng.choice([0, 1, 3]))}
    if code == "a":
        n = rng.choice([0, 1, 2, 5]) if rng.random() < 0.95 else 2000
        return [value_of(rng, t[1:], True) for _ in range(n)]
    raise ValueError(t)


BASIC = "iusbdxnyo"


def malformed(rng, signature):
    """Arguments that are not those the method takes: missing, too few or many, of other types,
    or of no signature of the method's at all."""
    types = split_types(signature)
    how = rng.randrange(5)
    if how == 0 or (how == 1 and not types):
        return ""
    if how == 1:
        return "".join(types[:rng.randrange(len(types))])
    if how == 2:
        return signature + rng.choice(BASIC + "v")
    if how == 3 and types:
        swapped = [rng.choice([c for c in BASIC + "v" if c != t]) if rng.random() < 0.6 else t
                   for t in types]
        if "".join(swapped) != signature:
            return "".join(swapped)
    return "".join(rng.choice(BASIC + "v") for _ in range(rng.randrange(1, 5)))


# ---------------------------------------------------------------- one client

class Client:
    """Keeps a few calls in flight on its own connection until its time is up."""

    def __init__(self, args):
        self.rng = random.Random(args["seed"])
        self.bus = a11y_bus.connect(args["address"])
        self.name = args["name"]
        self.until = args["until"]
        self.inflight = args["inflight"]
        self.targets = args["targets"]  # path -> {interface: {method: signature}}
        self.stop = args["stop"]  # the run stops early once this file is there
        self.keep_going = args["keep_going"]
        # A press of Чисти starts a new game: pressed by clients a few times a second, it would
        # leave no game to be played to its end. There they send only indices of no action.
        self.new_game = args["new_game"]
        self.pending = 0
        self.counts = {}  # interface -> [sent, replies, errors, no reply]
        self.latencies = []
        self.served = {}  # what got a reply that is no error: "path call" -> how often
        self.faults = []
        self.loop = GLib.MainLoop()
        self.recent = []  # the last calls sent, to name them if the connection drops
        self.bus.connect("closed", self.closed)

    def closed(self, bus, vanished, error):
        self.fault(f"the connection closed ({error.message if error else 'no error'}) after "
                   + "; ".join(self.recent))
        self.until = 0

    def emit(self, **event):
        sys.stdout.write(json.dumps(event) + "\n")
        sys.stdout.flush()

    def choose(self):
        """(path, interface or None, member, signature, values, well-formed)."""
        rng = self.rng
        path = rng.choice(list(self.targets)) if rng.random() < 0.9 else paths(rng)
        served = self.targets.get(path, {})
        pick = rng.random()
        if pick < 0.45 and served:
            interface = rng.choice(list(served))
        elif pick < 0.9:
            interface = ATSPI + rng.choice(list(METHODS))
        elif pick < 0.95:
            interface = rng.choice(list(OTHER_METHODS))
        else:
            interface = rng.choice([None, ATSPI + "Nope", "org.a11y.atspi", "x.y"])
        if interface == PROPERTIES or (interface == ATSPI + "Accessible" and rng.random() < 0.2):
            return self.properties(path)
        methods = dict(METHODS.get((interface or "")[len(ATSPI):], {}))
        methods.update(OTHER_METHODS.get(interface, {}))
        methods.update(served.get(interface, {}))
        if not methods or rng.random() < 0.05:
            member, signature = rng.choice(["Nope", "getText", "GetText", "DoAction", "Get"]), \
                rng.choice(["", "i", "ii", "s"])
        else:
            member = rng.choice(list(methods))
            signature = methods[member]
            if served.get(interface, {}).get(member) not in (None, signature) and \
                    rng.random() < 0.5:
                signature = served[interface][member]  # the toolkit's own reading of it
        well_formed = rng.random() < 0.55
        if not well_formed:
            signature = malformed(rng, signature)
        return path, interface, member, signature, well_formed

    def properties(self, path):
        rng = self.rng
        member = rng.choice(["Get", "Get", "Set", "GetAll"])
        short = rng.choice(list(PROPERTY_TYPES)) if rng.random() < 0.9 else "Nope"
        interface = ATSPI + short if rng.random() < 0.95 else rng.choice(["", "x", PROPERTIES])
        props = PROPERTY_TYPES.get(short, {})
        prop = rng.choice(list(props)) if props and rng.random() < 0.85 else \
            rng.choice(["Nope", "", "name", "CurrentValue", "Id", "Text"])
        self.chosen_property = (interface, prop, props.get(prop, "s"))
        signature = {"Get": "ss", "Set": "ssv", "GetAll": "s"}[member]
        well_formed = rng.random() < 0.6
        if not well_formed:
            signature = malformed(rng, signature)
        return path, PROPERTIES, member, signature, well_formed

    def values(self, path, interface, member, signature):
        rng = self.rng
        values = [value_of(rng, t) for t in split_types(signature)]
        if path == self.new_game and member == "DoAction" and signature == "i":
            values[0] = rng.choice([INT_MIN, -2, -1, 2, 3, 100, INT_MAX])
        if interface == PROPERTIES and signature in ("s", "ss", "ssv"):
            name, prop, kind = self.chosen_property
            values[0] = name
            if len(values) > 1:
                values[1] = prop
            if len(values) > 2:
                # Of the property's own type, or of another.
                kind = kind if rng.random() < 0.6 else rng.choice(["i", "s", "d", "b", "(so)"])
                values[2] = GLib.Variant(kind, value_of(rng, kind))
        return values

    def send(self):
        path, interface, member, signature, well_formed = self.choose()
        message = Gio.DBusMessage.new_method_call(self.name, path, interface, member)
        if signature:
            body = GLib.Variant(f"({signature})",
                                tuple(self.values(path, interface, member, signature)))
            message.set_body(body)
        short = (interface or "(none)").replace(ATSPI, "")
        counts = self.counts.setdefault(short, [0, 0, 0, 0])
        call = f"{short.replace('org.freedesktop.DBus.', '')}.{member}({signature})"
        if interface == PROPERTIES and signature in ("s", "ss", "ssv"):
            call += " " + ".".join(str(v) for v in self.chosen_property[:2 if len(signature) > 1
                                                                         else 1])
        counts[0] += 1
        described = f"{interface}.{member}({signature}) on {path}"
        self.recent = (self.recent + [described + f" {message.get_body()}"[:300]])[-3:]
        if member == "DoAction":
            self.emit(ev="action", at=time.monotonic(), path=path, call=described)
        sent = time.monotonic()
        self.pending += 1
        self.bus.send_message_with_reply(message, Gio.DBusSendMessageFlags.NONE, TIMEOUT_MS,
                                         None, self.answered,
                                         (sent, counts, described, short, f"{path} {call}"))

    def answered(self, bus, result, data):
        sent, counts, described, short, call = data
        took = time.monotonic() - sent
        self.pending -= 1
        self.latencies.append(took)
        try:
            reply = bus.send_message_with_reply_finish(result)
        except GLib.Error as error:
            self.fault(f"no reply in {took:.2f} s to {described}: {error.message}")
            counts[3] += 1
            reply = None
        if reply is not None:
            if reply.get_message_type() == Gio.DBusMessageType.ERROR:
                counts[2] += 1
            else:
                counts[1] += 1
                self.served[call] = self.served.get(call, 0) + 1
                body = reply.get_body()
                if short == "EditableText" and body is not None and body.unpack() == (True,):
                    self.fault(f"an edit answered as done: {described}")
            if took > LATE:
                self.fault(f"a reply after {took:.2f} s to {described}")
        self.fill()

    def fault(self, what):
        """Reported at once; the run stops at the first, with no new calls from here."""
        if len(self.faults) < 20:
            self.emit(ev="fault", what=what)
        self.faults.append(what)
        if not self.keep_going:
            self.until = 0

    def stopped(self):
        if os.path.exists(self.stop):
            self.until = 0
            self.fill()
            return False
        return True

    def fill(self):
        if time.monotonic() >= self.until:
            if self.pending == 0:
                self.loop.quit()
            return
        while self.pending < self.inflight:
            self.send()

    def run(self):
        GLib.idle_add(lambda: self.fill() and False)
        GLib.timeout_add(100, self.stopped)
        self.loop.run()
        latencies = sorted(self.latencies)
        self.emit(ev="summary", counts=self.counts, faults=len(self.faults), served=self.served,
                  latencies=latencies[-50:], median=statistics.median(latencies)
                  if latencies else 0.0, n=len(latencies),
                  buckets=[sum(1 for x in latencies if x > limit) for limit in (0.1, 0.5, 1.0)])


# ---------------------------------------------------------------- the tree the game serves

def introspect_paths(bus, name, path="/"):
    """Every path the game's introspection reaches, with the interfaces and methods each has."""
    found = {}
    try:
        xml = bus_call(bus, name, path, "org.freedesktop.DBus.Introspectable", "Introspect")[0]
    except GLib.Error:
        return found
    node = ElementTree.fromstring(xml)
    interfaces = {}
    for interface in node.iter("interface"):
        interfaces[interface.get("name")] = {
            m.get("name"): "".join(a.get("type") for a in m.iter("arg")
                                   if a.get("direction") != "out")
            for m in interface.iter("method")}
    found[path] = interfaces
    for child in node.findall("node"):
        found.update(introspect_paths(bus, name, path.rstrip("/") + "/" + child.get("name")))
    return found


def walk(bus, name, path=ROOT):
    yield path
    for _, child in bus_call(bus, name, path, ATSPI + "Accessible", "GetChildren")[0]:
        yield from walk(bus, name, child)


def describe(bus, name, path):
    get = GLib.Variant("(ss)", (ATSPI + "Accessible", "Name"))
    return {"path": path,
            "name": bus_call(bus, name, path, PROPERTIES, "Get", get)[0],
            "role": bus_call(bus, name, path, ATSPI + "Accessible", "GetRoleName")[0],
            "interfaces": bus_call(bus, name, path, ATSPI + "Accessible", "GetInterfaces")[0],
            "parent": None}


def game_name(bus, pid, seconds=30):
    """The game's name on the bus, once its application object answers there."""
    deadline = time.monotonic() + seconds
    name = a11y_bus.name_of(bus, pid, deadline, pause=0.1)
    while name and time.monotonic() < deadline:
        try:
            bus_call(bus, name, ROOT, ATSPI + "Accessible", "GetRole")
            return name
        except GLib.Error:
            time.sleep(0.1)
    return None


# ---------------------------------------------------------------- keys and clicks

# ---------------------------------------------------------------- the random run

class Bank:
    """The question rows from the engine's header: question, answers, the scoring answer."""

    def __init__(self, header):
        rows = re.findall(r'\{"([^"]*)", "([^"]*)", "([^"]*)", "([01])"\}',
                          open(header, encoding="utf-8").read())
        self.rows = {q: (a0, a1, int(k)) for q, a0, a1, k in rows}


class Game:
    """What the game shows, read through the observer's own connection."""

    def __init__(self, bus, name, objects):
        self.bus, self.name = bus, name
        by_name = {o["name"]: o["path"] for o in objects}
        self.seconds = by_name["Оставащи секунди"]
        self.score = by_name["Резултат"]
        self.rules = by_name["Правила"]
        self.new_game = by_name["Чисти"]
        self.hint_spot = by_name["Подсказване"]
        self.frame = next(o["path"] for o in objects if o["role"] == "panel")
        self.answers = [o["path"] for o in objects if o["parent"] == self.frame]
        self.slowest = 0.0
        self.reads = 0

    def call(self, path, interface, method, args=None):
        began = time.monotonic()
        try:
            return bus_call(self.bus, self.name, path, interface, method, args)
        finally:
            took = time.monotonic() - began
            self.slowest = max(self.slowest, took)
            self.reads += 1

    def text(self, path):
        return self.call(path, ATSPI + "Text", "GetText", GLib.Variant("(ii)", (0, -1)))[0]

    def label(self, path):
        return self.call(path, PROPERTIES, "Get",
                         GLib.Variant("(ss)", (ATSPI + "Accessible", "Name")))[0]

    def snapshot(self):
        began = time.monotonic()
        shown = {"seconds": self.text(self.seconds), "score": self.text(self.score),
                 "rules": self.text(self.rules)}
        # The question and its answers are three reads: an answer between them would pair one
        # question's answers with the next. Read until the question stays the same around them.
        for _ in range(5):
            question = self.label(self.frame)
            shown.update(question=question, upper=self.label(self.answers[0]),
                         lower=self.label(self.answers[1]))
            if self.label(self.frame) == question:
                break
        return began, time.monotonic(), shown

    def centre(self, path):
        x, y, w, h = self.call(path, ATSPI + "Component", "GetExtents",
                               GLib.Variant("(u)", (0,)))[0]
        return x + w // 2, y + h // 2


class Judge:
    """Attributes each change of what the game shows to its cause: an answer (a key, or a
    client's DoAction on an answer), a new game (a click on Чисти, or a client's DoAction on it)
    or a tick of the countdown. A cause explains one change and only within CAUSE_WINDOW."""

    CAUSE_WINDOW = 3.0

    def __init__(self, bank, game):
        self.bank, self.game = bank, game
        self.causes = []  # [time, kind, what, used]
        self.unexplained = []
        self.ticks = []
        self.games_over = 0
        self.explained = {"answer": 0, "new game": 0, "tick": 0}

    def cause(self, at, kind, what):
        self.causes.append([at, kind, what, False])

    def take(self, kinds, until, n=1):
        found = [c for c in self.causes if not c[3] and c[1] in kinds and
                 until - self.CAUSE_WINDOW <= c[0] <= until]
        for c in found[:n]:
            c[3] = True
        if found:
            self.explained[found[0][1]] += 1
        return len(found)

    def consistent(self, shown):
        """Why what is shown cannot be the game's own state, or None."""
        row = self.bank.rows.get(shown["question"])
        if row is None:
            return f"the question {shown['question']!r} is none of the bank's"
        # A control's name may start with a message it carries for the screen reader.
        if not (shown["upper"].endswith(row[0]) and shown["lower"].endswith(row[1])):
            return f"the answers {shown['upper']!r}, {shown['lower']!r} are not the question's"
        s = shown["seconds"]
        if s != "" and not (s.isdigit() and 0 <= int(s) <= 59):
            return f"the seconds box shows {s!r}"
        if not (shown["score"].isdigit() or shown["score"] == ""):  # none before a first answer
            return f"the score box shows {shown['score']!r}"
        return None

    def judge(self, snapshots):
        """Every change between one snapshot and the next needs its cause."""
        first_rules = snapshots[0][2]["rules"] if snapshots else ""
        for (_, _, before), (began, seen, now) in zip(snapshots, snapshots[1:]):
            why = self.consistent(now)
            if why:
                self.unexplained.append((seen, why))
                continue
            if now["rules"] != first_rules:
                self.unexplained.append((seen, "the rules text changed"))
            s0, s1 = before["seconds"], now["seconds"]
            new_game = False
            if s0 != s1:
                if s1 == "":
                    new_game = True
                    if not self.take({"new game"}, seen):
                        self.unexplained.append((seen, f"the seconds {s0!r} -> '' (a new game) "
                                                       f"with no click on Чисти"))
                else:
                    was = 60 if s0 == "" else int(s0)
                    ticks = was - int(s1)
                    since = (seen - self.ticks[-1]) if self.ticks else 99.0
                    if ticks < 1 or ticks > 1 + since / 0.9:
                        self.unexplained.append((seen, f"the seconds {s0!r} -> {s1!r}"))
                    self.ticks.append(seen)
                    self.explained["tick"] += 1
                    if s1 == "0":
                        self.games_over += 1
            q0, q1 = before["question"], now["question"]
            c0, c1 = int(before["score"] or 0), int(now["score"] or 0)
            if before["score"] != now["score"]:
                available = self.take({"answer"}, seen, n=max(1, c1 - c0))
                if not available or not (c1 == 0 or c0 < c1 <= c0 + available or
                                         c1 <= available):
                    self.unexplained.append(
                        (seen, f"the score {c0} -> {c1} after {available} answers"))
            elif q0 != q1 and not new_game:
                if not self.take({"answer", "new game"}, seen):
                    self.unexplained.append((seen, f"the question changed to {q1!r} with no "
                                                   f"answer or new game"))


def reader(pipe, sink, lock):
    for line in pipe:
        try:
            event = json.loads(line)
        except ValueError:
            continue
        with lock:
            sink.append(event)


def random_run(game_path, bank_path):
    check = Checks()
    seed = int(os.environ.get("HOSTILE_SEED") or time.time_ns() % 1000000)
    seconds = float(os.environ.get("HOSTILE_SECONDS") or 75)
    clients = int(os.environ.get("HOSTILE_CLIENTS") or 4)
    inflight = int(os.environ.get("HOSTILE_INFLIGHT") or 4)
    # To count every fault of a run, not only its first: the run goes on until the game ends.
    keep_going = os.environ.get("HOSTILE_KEEP_GOING") == "1"
    print(f"seed {seed} (HOSTILE_SEED={seed} HOSTILE_SECONDS={seconds:g} "
          f"HOSTILE_CLIENTS={clients} repeats this run)", flush=True)
    rng = random.Random(seed)
    work = os.environ.get("TMPDIR", "/tmp")
    log = os.path.join(work, "game.log")
    stop = os.path.join(work, "stop")
    address = a11y_bus.address()
    bus = a11y_bus.connect(address)
    process = start_game(game_path, log)
    children = []
    events, lock = [], threading.Lock()
    try:
        name = game_name(bus, process.pid)
        if not check("the game is on the accessibility bus", name is not None):
            return check.close()
        window = find_window("Тарвелин")
        check("the window opens", window is not None)
        subprocess.run(["xdotool", "windowfocus", "--sync", window or "0"], check=False,
                       stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        objects = []
        for path in walk(bus, name):
            objects.append(describe(bus, name, path))
        for o in objects:
            for _, child in bus_call(bus, name, o["path"], ATSPI + "Accessible",
                                     "GetChildren")[0]:
                next(c for c in objects if c["path"] == child)["parent"] = o["path"]
        game = Game(bus, name, objects)
        keys = XTest()
        judge = Judge(Bank(bank_path), game)
        # The hint list, shown, brings its entries and scroll bars onto the bus as well.
        keys.click(*game.centre(game.hint_spot))
        time.sleep(1.0)
        objects = [describe(bus, name, path) for path in walk(bus, name)]
        served = introspect_paths(bus, name)
        for o in objects:
            served.setdefault(o["path"], {}).update(introspect_paths(bus, name, o["path"]).get(
                o["path"], {}))
        targets = {path: {i: m for i, m in interfaces.items() if i.startswith(ATSPI) or
                          i == PROPERTIES} for path, interfaces in served.items()}
        check(f"the game serves {len(objects)} objects, {len(targets)} paths", len(objects) > 10,
              ", ".join(sorted({f"{o['role']}" for o in objects})))

        start = time.monotonic()
        until = start + seconds
        for i in range(clients):
            args = {"address": address, "name": name, "seed": seed * 100 + i, "until": until,
                    "inflight": inflight, "targets": targets, "stop": stop,
                    "keep_going": keep_going, "new_game": game.new_game}
            child = subprocess.Popen([sys.executable, os.path.abspath(__file__), "client"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
            child.stdin.write(json.dumps(args))
            child.stdin.close()
            threading.Thread(target=reader, args=(child.stdout, events, lock),
                             daemon=True).start()
            children.append(child)

        snapshots, presses, dead, stuck = [], 0, False, None
        clicks, next_key, over_at = 0, start + 0.5, None
        while time.monotonic() < until + LATE:
            if process.poll() is not None:
                dead = True
                break
            try:
                snapshots.append(game.snapshot())
            except GLib.Error as error:
                stuck = error.message
                break
            with lock:
                faults = [e for e in events if e["ev"] == "fault"]
            if (faults or sanitizer_report(log)) and not keep_going:
                break
            shown = snapshots[-1][2]
            now = time.monotonic()
            if shown["seconds"] == "0" and over_at is None:
                over_at = now
            if over_at is not None and now - over_at > 1.5 and now < until - 1:
                # The game is over: a click on Чисти starts the next.
                at = keys.click(*game.centre(game.new_game))
                judge.cause(at, "new game", "click on Чисти")
                clicks += 1
                over_at, next_key = None, now + 1.0
            elif now >= next_key and now < until:
                row = judge.bank.rows.get(shown["question"])
                right = row[2] if row else 0
                pick = right if rng.random() < 0.85 else 1 - right
                judge.cause(keys.key("1" if pick == 0 else "2"), "answer", f"key {pick + 1}")
                presses += 1
                next_key = now + rng.uniform(0.5, 1.5)
            time.sleep(0.1)
        ended_early = dead or stuck is not None or time.monotonic() < until
        open(stop, "w").close()
        for child in children:
            try:
                child.wait(LATE * 3)
            except subprocess.TimeoutExpired:
                child.kill()
                child.wait()
        time.sleep(0.2)
        alive = process.poll() is None
        answers_after = False
        if alive:
            try:
                game.call(ROOT, ATSPI + "Accessible", "GetRole")
                answers_after = True
            except GLib.Error:
                pass
        with lock:
            done = list(events)
        for e in done:
            if e["ev"] == "action":
                kind = "new game" if e["path"] == game.new_game else "answer"
                judge.cause(e["at"], kind, e["call"])
        judge.causes.sort(key=lambda c: c[0])
        judge.judge(snapshots)
        summaries = [e for e in done if e["ev"] == "summary"]
        faults = [e["what"] for e in done if e["ev"] == "fault"]

        counts, latencies, medians, n = {}, [], [], 0
        for s in summaries:
            for interface, numbers in s["counts"].items():
                c = counts.setdefault(interface, [0, 0, 0, 0])
                for k in range(4):
                    c[k] += numbers[k]
            latencies += s["latencies"]
            medians.append(s["median"])
            n += s["n"]
        sent = sum(c[0] for c in counts.values())
        print(f"calls: {sent} sent by {len(summaries)} of {clients} clients, "
              f"{sum(c[1] for c in counts.values())} replies, "
              f"{sum(c[2] for c in counts.values())} errors, "
              f"{sum(c[3] for c in counts.values())} unanswered; worst reply "
              f"{max(latencies, default=0) * 1000:.1f} ms, median "
              f"{statistics.median(medians) * 1000 if medians else 0:.2f} ms; over 0.1/0.5/1 s: "
              f"{[sum(s['buckets'][i] for s in summaries) for i in range(3)]}")
        print("per interface (sent/replies/errors/unanswered): " + ", ".join(
            f"{i} {c[0]}/{c[1]}/{c[2]}/{c[3]}" for i, c in sorted(counts.items())))
        actions = sum(1 for e in done if e["ev"] == "action")
        games_started = 1 + judge.explained["new game"]
        print(f"games: {games_started} started ({clicks} clicks on Чисти), {judge.games_over} "
              f"played to the end; "
              f"{presses} answer keys, {actions} DoAction calls by clients; observer: "
              f"{len(snapshots)} readings, {game.reads} calls, slowest "
              f"{game.slowest * 1000:.1f} ms; changes from answers {judge.explained['answer']}, "
              f"new games {judge.explained['new game']}, ticks {judge.explained['tick']}; "
              f"crashes: {0 if alive else 1}", flush=True)
        # What the game answered with no error, by the kind of object: the calls it serves.
        roles = {o["path"]: o["role"] for o in objects}
        served = {}
        for s in summaries:
            for call in s["served"]:
                path, what = call.split(" ", 1)
                if what.split(".")[0] not in ("Introspectable", "Peer"):
                    served.setdefault(roles.get(path, path), set()).add(what)
        for role, calls in sorted(served.items()):
            print(f"     answered on {role}: " + ", ".join(sorted(calls)))

        check("the game runs to the end of the run", alive and not dead,
              "" if alive else f"it ended with status {process.returncode}")
        report = sanitizer_report(log)
        check("the sanitizers report nothing", not report, report)
        check("the observer's every reading is answered within 2 s", stuck is None and
              answers_after, stuck or ("" if answers_after else "no answer after the run"))
        check("every client call is answered within 2 s and no edit is answered as done",
              not faults, f"{len(faults)} faults, the first:" +
              "".join(f"\n       {fault}" for fault in faults[:12]))
        check("every change on screen has its cause (an answer, a click, a tick)",
              not judge.unexplained, "; ".join(f"at {t - start:.2f} s {w}"
                                                for t, w in judge.unexplained[:5]))
        if not ended_early and seconds >= 70:
            check("a whole game was played and a new one started",
                  judge.games_over >= 1 and games_started >= 2,
                  f"{judge.games_over} played, {games_started} started")
        check("the run went its whole length, and every client to its end",
              len(summaries) == clients and not ended_early,
              f"{len(summaries)} of {clients} clients" + (", stopped early" if ended_early else ""))
        return check.close()
    finally:
        for child in children:
            if child.poll() is None:
                child.kill()
                child.wait()
        stop_game(process)


# ---------------------------------------------------------------- the start-up run

FLOOD = [  # interface, member, signature of the malformed arguments
    ("EditableText", "DeleteText", ""), ("EditableText", "CutText", ""),
    ("EditableText", "InsertText", ""), ("EditableText", "SetTextContents", ""),
    ("EditableText", "DeleteText", "s"), ("Text", "GetText", ""), ("Text", "GetText", "s"),
    ("Accessible", "GetChildAtIndex", ""), ("Action", "DoAction", ""),
    ("Component", "GetExtents", ""), ("Table", "GetAccessibleAt", "i"),
    ("Application", "GetLocale", ""), (PROPERTIES, "GetAll", "s"), (PROPERTIES, "Get", ""),
    (PROPERTIES, "Get", "s"), (PROPERTIES, "Set", "ss"),
]


class Flood:
    """Malformed calls at the game from the moment its connection has its name."""

    def __init__(self, bus, seconds):
        self.bus, self.seconds = bus, seconds
        self.sent = self.replies = self.errors = 0
        self.unanswered = []
        self.target = None
        self.first_at = None
        self.slowest = 0.0
        self.pending = 0
        self.kinds = {}  # the errors' names, and how often each came

    def appeared(self, connection, sender, path, interface, signal, parameters):
        name, old, new = parameters.unpack()
        if name.startswith(":") and new and not old and self.target is None:
            self.target = name
            self.first_at = time.monotonic()
            self.burst()  # at once, before anything else is read from the bus
            GLib.timeout_add(10, self.burst)

    def burst(self):
        if self.target is None or time.monotonic() - self.first_at > self.seconds:
            return False
        for i in range(40):
            if self.pending >= 200:
                break
            interface, member, signature = FLOOD[(self.sent + i) % len(FLOOD)]
            path = ROOT if i % 3 == 0 else f"{OBJECTS}/{FIRST_ID + (self.sent + i) % 24}"
            message = Gio.DBusMessage.new_method_call(
                self.target, path, interface if "." in interface else ATSPI + interface, member)
            if signature:
                message.set_body(GLib.Variant(f"({signature})", tuple(
                    "org.a11y.atspi.Text" if code == "s" else INT_MIN for code in signature)))
            self.pending += 1
            self.bus.send_message_with_reply(message, Gio.DBusSendMessageFlags.NONE,
                                             TIMEOUT_MS, None, self.answered,
                                             (time.monotonic(), f"{interface}.{member}"
                                              f"({signature}) on {path}"))
            self.sent += 1
        return True

    def answered(self, bus, result, data):
        sent, what = data
        self.pending -= 1
        took = time.monotonic() - sent
        self.slowest = max(self.slowest, took)
        try:
            reply = bus.send_message_with_reply_finish(result)
        except GLib.Error as error:
            self.unanswered.append(f"{what}: {error.message}")
            return
        if reply.get_message_type() == Gio.DBusMessageType.ERROR:
            self.errors += 1
            kind = reply.get_error_name().split(".")[-1]
            self.kinds[kind] = self.kinds.get(kind, 0) + 1
        else:
            self.replies += 1
        if took > LATE:
            self.unanswered.append(f"{what}: after {took:.2f} s")


def startup_run(game_path):
    check = Checks()
    launches = int(os.environ.get("HOSTILE_LAUNCHES") or 10)
    flood_seconds = float(os.environ.get("HOSTILE_FLOOD_SECONDS") or 2.0)
    work = os.environ.get("TMPDIR", "/tmp")
    bus = a11y_bus.connect(a11y_bus.address())
    context = GLib.MainContext.default()
    # The registry starts when first asked for: asked now, the only name that comes on the bus
    # after this is the game's.
    try:
        bus_call(bus, "org.a11y.atspi.Registry", ROOT, ATSPI + "Accessible", "GetRole",
                 timeout=10000)
    except GLib.Error as error:
        print(f"     the registry: {error.message}")
    totals = {"calls": 0, "replies": 0, "errors": 0, "deaths": 0, "unanswered": 0,
              "reports": 0, "mute": 0}
    first_call_after, slowest, kinds = [], 0.0, {}
    problems = []
    for launch in range(launches):
        flood = Flood(bus, flood_seconds)
        watch = bus.signal_subscribe("org.freedesktop.DBus", "org.freedesktop.DBus",
                                     "NameOwnerChanged", "/org/freedesktop/DBus", None,
                                     Gio.DBusSignalFlags.NONE, flood.appeared)
        log = os.path.join(work, f"game-{launch}.log")
        began = time.monotonic()
        process = start_game(game_path, log)
        deadline = began + 30
        while time.monotonic() < deadline and process.poll() is None:
            context.iteration(False) or time.sleep(0.001)
            if flood.first_at and time.monotonic() - flood.first_at > flood_seconds + LATE and \
                    flood.pending == 0:
                break
        bus.signal_unsubscribe(watch)
        # Whatever is still in flight is answered, or times out, within its 2 s.
        settle = time.monotonic() + LATE + 0.5
        while flood.pending and time.monotonic() < settle:
            context.iteration(False) or time.sleep(0.005)
        died = process.poll() is not None
        answers = False
        if not died and flood.target:
            try:
                bus_call(bus, flood.target, ROOT, ATSPI + "Accessible", "GetRole")
                owner = bus_call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                 GLib.Variant("(s)", (flood.target,)))[0]
                answers = owner == process.pid
            except GLib.Error:
                pass
            died = process.poll() is not None
        stop_game(process)
        report = sanitizer_report(log)
        totals["calls"] += flood.sent
        totals["replies"] += flood.replies
        totals["errors"] += flood.errors
        totals["unanswered"] += len(flood.unanswered) + flood.pending
        totals["deaths"] += died
        totals["reports"] += bool(report)
        totals["mute"] += not died and not answers
        slowest = max(slowest, flood.slowest)
        for kind, n in flood.kinds.items():
            kinds[kind] = kinds.get(kind, 0) + n
        if flood.first_at:
            first_call_after.append(flood.first_at - began)
        what = (f"launch {launch + 1}: {flood.sent} calls from "
                f"{(flood.first_at - began) if flood.first_at else float('nan'):.2f} s after the "
                f"start, {flood.replies} replies, {flood.errors} errors, "
                f"{len(flood.unanswered) + flood.pending} unanswered; " +
                (f"died (status {process.returncode})" if died else
                 "answers after" if answers else "no answer after"))
        print(what, flush=True)
        if died or report or not answers or flood.unanswered or flood.pending:
            problems.append(what + (f": {flood.unanswered[0]}" if flood.unanswered else "") +
                            (f"\n{report}" if report else ""))
            if died and not report:
                problems.append(open(log, errors="replace").read()[-1500:])
    print(f"start-up: {launches} launches, {totals['calls']} calls, {totals['replies']} replies, "
          f"{totals['errors']} errors, {totals['unanswered']} unanswered, "
          f"{totals['deaths']} deaths, {totals['reports']} sanitizer reports, "
          f"{totals['mute']} stopped answering; slowest reply {slowest * 1000:.1f} ms; the first "
          f"call went {min(first_call_after, default=0):.2f}-"
          f"{max(first_call_after, default=0):.2f} s after each start; errors: " +
          ", ".join(f"{kind} {n}" for kind, n in sorted(kinds.items())), flush=True)
    check(f"the game took malformed calls from its first moment on the bus, {launches} times, "
          f"and lived", totals["deaths"] == 0, f"{totals['deaths']} deaths")
    check("the sanitizers report nothing", totals["reports"] == 0,
          f"{totals['reports']} reports")
    check("every call is answered within 2 s, and the game answers after",
          totals["unanswered"] == 0 and totals["mute"] == 0 and
          len(first_call_after) == launches,
          f"{totals['unanswered']} unanswered, {totals['mute']} launches without an answer after, "
          f"{launches - len(first_call_after)} never seen on the bus")
    for problem in problems[:6]:
        print(problem)
    return check.close()


def main():
    mode = sys.argv[1]
    if mode == "client":
        Client(json.loads(sys.stdin.read())).run()
        return 0
    if mode == "random":
        return random_run(sys.argv[2], sys.argv[3])
    if mode == "startup":
        return startup_run(sys.argv[2])
    raise SystemExit(f"unknown mode {mode}")


if __name__ == "__main__":
    sys.exit(main())
