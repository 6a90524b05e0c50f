# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Floods the game over the accessibility bus from the moment it joins the bus: many clients,
each on a connection of its own, each keeping several read calls in flight, well-formed and
malformed, for as long as the game runs. Meanwhile a probe walks the whole tree again and again,
one answer starts the countdown and the seconds box is read as it counts, and then the window
is closed as a window manager closes it. Launched several times; the first launch plays the
whole countdown, the others close the window a moment after the tree is first served.

Checks: every reply within the limit; every walk of the tree completes; the countdown's 60
ticks take 60 s, give or take one; the game's process ends within a second of the close.
Prints the figures and a closing "N passed, N failed".

Run by bus_flood.sh inside a private session; "worker" as the first argument makes this one
of the flooding processes, which the main process starts and talks to over its standard input.
Settings from the environment: FLOOD_CLIENTS (50), FLOOD_PROCESSES (5), FLOOD_IN_FLIGHT (calls
each client keeps unanswered, 8), FLOOD_LAUNCHES (5), FLOOD_CLOSE_AFTER (seconds of flood
after the first served tree before the close in the short launches, 2), FLOOD_COUNTDOWN (0: no
countdown, only short launches) and FLOOD_MALFORMED (0: only well-formed calls)."""

import json
import os
import random
import statistics
import subprocess
import sys
import threading
import time

from gi.repository import Gio, GLib

import a11y_bus

REPLY_LIMIT = 2.0  # s; a served call comes back in milliseconds
EXIT_LIMIT = 1.0  # s from the close to the end of the process
FIRST_WALK_LIMIT = 10.0  # s from joining the bus to the first whole tree, under the flood
GAME_SECONDS = 60
CALL_TIMEOUT_MS = 10000  # past the reply limit: a late reply is measured, not cut off
ATSPI = "org.a11y.atspi."
ROOT = "/org/a11y/atspi/accessible/root"
PROPERTIES = "org.freedesktop.DBus.Properties"
INT_MAX, INT_MIN = 2**31 - 1, -2**31
SECONDS_BOX, RULES_BOX = "Оставащи секунди", "Правила"


def setting(name, default):
    return int(os.environ.get(name, default))


def gone(message):
    """Whether the error says the game is no longer on the bus."""
    return any(word in message for word in ("ServiceUnknown", "NoReply", "Disconnected",
                                                  "NameHasNoOwner"))


# ---------------------------------------------------------------------------------------------
# The flooding side: calls a client picks from. Each takes the client's knowledge of the tree
# and its random source and gives (path, interface, method, signature, arguments).

def known(client, rng):
    return rng.choice(client.paths)


def text_node(client, rng):
    return rng.choice(client.texts) if client.texts else client.paths[0]


def accessible(method, signature=None, args=()):
    return lambda c, r: (known(c, r), ATSPI + "Accessible", method, signature, list(args))


def prop(interface, name, where=known):
    return lambda c, r: (where(c, r), PROPERTIES, "Get", "(ss)", [ATSPI + interface, name])


def text(method, signature, make_args):
    return lambda c, r: (text_node(c, r), ATSPI + "Text", method, signature, make_args(c, r))


BOUNDARIES = range(7)
WELL_FORMED = [
    (6, "Accessible.GetChildren", accessible("GetChildren")),
    (2, "Accessible.GetChildAtIndex", lambda c, r: (known(c, r), ATSPI + "Accessible",
                                                    "GetChildAtIndex", "(i)", [r.randrange(10)])),
    (2, "Accessible.GetState", accessible("GetState")),
    (2, "Accessible.GetRole", accessible("GetRole")),
    (1, "Accessible.GetRoleName", accessible("GetRoleName")),
    (2, "Accessible.GetInterfaces", accessible("GetInterfaces")),
    (1, "Accessible.GetAttributes", accessible("GetAttributes")),
    (1, "Accessible.GetIndexInParent", accessible("GetIndexInParent")),
    (1, "Accessible.GetRelationSet", accessible("GetRelationSet")),
    (3, "Get Accessible.Name", prop("Accessible", "Name")),
    (1, "Get Accessible.Description", prop("Accessible", "Description")),
    (1, "Get Accessible.ChildCount", prop("Accessible", "ChildCount")),
    (1, "Get Accessible.Parent", prop("Accessible", "Parent")),
    (2, "Component.GetExtents", lambda c, r: (known(c, r), ATSPI + "Component", "GetExtents",
                                              "(u)", [r.randrange(2)])),
    (1, "Component.GetAccessibleAtPoint",
     lambda c, r: (known(c, r), ATSPI + "Component", "GetAccessibleAtPoint", "(iiu)",
                   [r.randrange(800), r.randrange(600), 0])),
    (4, "Text.GetText whole", text("GetText", "(ii)", lambda c, r: [0, -1])),
    (2, "Text.GetTextAtOffset", text("GetTextAtOffset", "(iu)",
                                     lambda c, r: [r.randrange(900), r.choice(BOUNDARIES)])),
    (1, "Text.GetCharacterExtents", text("GetCharacterExtents", "(iu)",
                                         lambda c, r: [r.randrange(900), 0])),
    (1, "Get Text.CharacterCount", prop("Text", "CharacterCount", text_node)),
    (1, "Get Text.CaretOffset", prop("Text", "CaretOffset", text_node)),
    (1, "Action.GetName", lambda c, r: (known(c, r), ATSPI + "Action", "GetName", "(i)", [0])),
]
MALFORMED = [
    (1, "Text.GetText without arguments", text("GetText", None, lambda c, r: [])),
    (1, "Text.GetText(s)", text("GetText", "(s)", lambda c, r: ["x"])),
    (1, "Text.GetText(INT_MIN, INT_MAX)", text("GetText", "(ii)", lambda c, r: [INT_MIN, INT_MAX])),
    (1, "Accessible.GetChildAtIndex(-1)", accessible("GetChildAtIndex", "(i)", [-1])),
    (1, "Accessible.GetChildAtIndex(INT_MAX)", accessible("GetChildAtIndex", "(i)", [INT_MAX])),
    (1, "Accessible.NoSuchMethod", accessible("NoSuchMethod")),
    (1, "no such interface", lambda c, r: (known(c, r), ATSPI + "NoSuchInterface", "GetName",
                                           None, [])),
    (1, "no such object", lambda c, r: ("/org/a11y/atspi/accessible/12345", ATSPI + "Accessible",
                                        "GetChildren", None, [])),
    (1, "a path that names no number", lambda c, r: ("/org/a11y/atspi/accessible/x",
                                                     ATSPI + "Accessible", "GetRole", None, [])),
    (1, "Properties.GetAll", lambda c, r: (known(c, r), PROPERTIES, "GetAll", "(s)",
                                           [ATSPI + "Accessible"])),
    (1, "Get of no such property", prop("Accessible", "NoSuchProperty")),
]
# Without the malformed calls, when told so: to tell a fault of theirs from the flood's own.
CALLS = WELL_FORMED + (MALFORMED if os.environ.get("FLOOD_MALFORMED", "1") != "0" else [])


class Client:
    """One connection of its own, keeping its calls in flight until told to stop."""

    def __init__(self, worker, address, seed):
        self.worker = worker
        self.bus = a11y_bus.connect(address)
        self.rng = random.Random(seed)
        self.paths = [ROOT]
        self.texts = []
        self.asked_interfaces = set()

    def send(self):
        w = self.worker
        if w.stopping or w.name is None:
            return
        weights = [weight for weight, _, _ in CALLS]
        _, label, make = self.rng.choices(CALLS, weights)[0]
        # What a client learns first of each object: whether it holds a text.
        fresh = [p for p in self.paths if p not in self.asked_interfaces]
        if fresh:
            label, make = "Accessible.GetInterfaces", (
                lambda c, r, p=fresh[0]: (p, ATSPI + "Accessible", "GetInterfaces", None, []))
            self.asked_interfaces.add(fresh[0])
        path, interface, method, signature, args = make(self, self.rng)
        parameters = GLib.Variant(signature, tuple(args)) if signature else None
        sent = time.monotonic()
        w.in_flight += 1
        self.bus.call(w.name, path, interface, method, parameters, None,
                      Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None, self.answered,
                      (label, path, method, sent))

    def answered(self, bus, result, data):
        label, path, method, sent = data
        w = self.worker
        w.in_flight -= 1
        took = time.monotonic() - sent
        try:
            reply = bus.call_finish(result)
            outcome = None
            self.learn(path, method, reply)
        except GLib.Error as error:
            outcome = error.message
            reply = None
        w.record(label, sent, took, outcome)
        if outcome is not None and gone(outcome):
            return  # the game has gone: nothing to send to
        self.send()

    def learn(self, path, method, reply):
        if method == "GetChildren":
            for _, child in reply.unpack()[0]:
                if child not in self.paths and child.startswith("/org/a11y/atspi/accessible/"):
                    self.paths.append(child)
        elif method == "GetInterfaces" and ATSPI + "Text" in reply.unpack()[0]:
            if path not in self.texts:
                self.texts.append(path)


class Worker:
    """One flooding process: its clients, their figures, and its orders from standard input."""

    def __init__(self, config):
        self.name = None
        self.stopping = False
        self.judging = True
        self.in_flight = 0
        self.loop = GLib.MainLoop()
        self.config = config
        self.clients = [Client(self, config["address"], config["seed"] * 1000 + i)
                        for i in range(config["clients"])]
        self.joined = None
        self.calls = 0
        self.first_seconds = 0  # calls answered in the first three seconds on the bus
        self.latencies = []
        self.worst = {}  # label -> (seconds, outcome)
        self.errors = {}
        self.late = []
        self.unanswered = []

    def record(self, label, sent, took, outcome):
        if not self.judging:
            return
        self.calls += 1
        if sent - self.joined < 3.0:
            self.first_seconds += 1
        self.latencies.append(took)
        if took > self.worst.get(label, (0.0, None))[0]:
            self.worst[label] = (took, outcome)
        if outcome is not None:
            short = outcome.split(": ")[0].replace("GDBus.Error:", "")
            self.errors[short] = self.errors.get(short, 0) + 1
            if "Timeout" in outcome or gone(outcome):
                self.unanswered.append(f"{label}: {outcome}")
        if took > REPLY_LIMIT:
            self.late.append(f"{label} {took:.2f} s")

    def order(self, line):
        if line.startswith("name "):
            self.name = line.split()[1]
            self.joined = time.monotonic()
            for client in self.clients:
                for _ in range(self.config["in_flight"]):
                    client.send()
        elif line == "close":
            self.judging = False
        elif line == "stop":
            self.stopping = True
            # Whatever is in flight comes back as an error soon: the game has gone.
            GLib.timeout_add(200, self.loop.quit)

    def run(self):
        channel = GLib.IOChannel.unix_new(0)
        pending = [b""]

        def readable(source, condition):
            data = os.read(0, 4096)
            if not data:
                self.order("stop")
                return False
            pending[0] += data
            *lines, pending[0] = pending[0].split(b"\n")
            for line in lines:
                self.order(line.decode().strip())
            return True

        GLib.io_add_watch(channel, GLib.PRIORITY_HIGH, GLib.IOCondition.IN | GLib.IOCondition.HUP,
                          readable)
        print("ready", flush=True)
        self.loop.run()
        self.latencies.sort()
        print(json.dumps({
            "calls": self.calls, "first_seconds": self.first_seconds,
            "latencies": self.latencies[::max(1, len(self.latencies) // 2000)],
            "max": self.latencies[-1] if self.latencies else 0.0,
            "worst": self.worst, "errors": self.errors, "late": self.late[:20],
            "late_count": len(self.late), "unanswered": self.unanswered[:20],
            "unanswered_count": len(self.unanswered)}), flush=True)


# ---------------------------------------------------------------------------------------------
# The judging side.

passes = failures = 0


def check(what, ok, detail=""):
    global passes, failures
    print(("ok   " if ok else "FAIL ") + what + (f": {detail}" if detail else ""), flush=True)
    if ok:
        passes += 1
    else:
        failures += 1


class Probe:
    """Walks the whole tree on a connection of its own, again and again, and times each walk."""

    def __init__(self, address, name):
        self.bus = a11y_bus.connect(address)
        self.name = name
        self.walks = []  # (began, ended, nodes, whole, slowest call)
        self.seconds_box = None
        self.buttons = []
        self.slow = []
        self.stopping = False

    def call(self, path, interface, method, signature=None, args=()):
        began = time.monotonic()
        try:
            return self.bus.call_sync(self.name, path, interface, method,
                                      GLib.Variant(signature, tuple(args)) if signature else None,
                                      None, Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS,
                                      None).unpack()
        except GLib.Error:
            return None
        finally:
            took = time.monotonic() - began
            self.slowest = max(self.slowest, took)
            if took > REPLY_LIMIT:
                self.slow.append(f"{interface}.{method} on {path}: {took:.2f} s")

    def walk(self):
        """One walk from the root: each object's children, name and role. Whole when it found
        the seconds box, the rules and the two answers."""
        self.slowest = 0.0
        began = time.monotonic()
        pending, nodes, names, answers = [ROOT], 0, {}, []
        while pending:
            path = pending.pop()
            nodes += 1
            got = self.call(path, ATSPI + "Accessible", "GetChildren")
            name = self.call(path, PROPERTIES, "Get", "(ss)", [ATSPI + "Accessible", "Name"])
            role = self.call(path, ATSPI + "Accessible", "GetRole")
            if name is not None:
                names[name[0]] = path
            children = [child for _, child in got[0]] if got else []
            # The answers are the two push buttons of the question's panel (role 39).
            if role is not None and role[0] == 39 and len(children) == 2:
                answers = children
            pending.extend(children)
        whole = SECONDS_BOX in names and RULES_BOX in names and len(answers) == 2
        if whole:
            self.seconds_box = names[SECONDS_BOX]
            self.buttons = answers
        self.walks.append((began, time.monotonic(), nodes, whole, self.slowest))
        return whole

    def run(self):
        while not self.stopping:
            self.walk()


class Ticker:
    """Reads the seconds box every 50 ms and notes when each new value is first seen."""

    def __init__(self, address, name, path):
        self.bus = a11y_bus.connect(address)
        self.name, self.path = name, path
        self.seen = []  # (when, text)
        self.stopping = False

    def run(self, until):
        while not self.stopping and time.monotonic() < until:
            try:
                got = self.bus.call_sync(self.name, self.path, ATSPI + "Text", "GetText",
                                         GLib.Variant("(ii)", (0, -1)), None,
                                         Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS,
                                         None).unpack()[0]
            except GLib.Error:
                got = None
            if got is not None and (not self.seen or self.seen[-1][1] != got):
                self.seen.append((time.monotonic(), got))
                if got == "0":
                    return
            time.sleep(0.05)


def close_window(pid):
    """Sends the window what a window manager sends for Alt+F4: WM_DELETE_WINDOW."""
    import ctypes
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True).stdout.split()
    if not found:
        return False
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = int(found[0])
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, int(found[0]), 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)
    return True


def start_workers(address, clients, processes, in_flight, launch):
    workers = []
    for i in range(processes):
        share = clients // processes + (1 if i < clients % processes else 0)
        worker = subprocess.Popen([sys.executable, __file__, "worker"], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True)
        worker.stdin.write(json.dumps({"address": address, "clients": share,
                                       "in_flight": in_flight, "seed": launch * 100 + i}) + "\n")
        worker.stdin.flush()
        workers.append(worker)
    for worker in workers:
        if worker.stdout.readline().strip() != "ready":
            raise RuntimeError("a flooding process did not start")
    return workers


def tell(workers, line):
    for worker in workers:
        try:
            worker.stdin.write(line + "\n")
            worker.stdin.flush()
        except BrokenPipeError:
            pass


def gather(workers):
    merged = {"calls": 0, "first_seconds": 0, "latencies": [], "max": 0.0, "worst": {},
              "errors": {}, "late": [], "late_count": 0, "unanswered": [],
              "unanswered_count": 0}
    for worker in workers:
        try:
            worker.stdin.close()
        except BrokenPipeError:
            pass
        out = worker.stdout.read()
        worker.wait()
        got = json.loads(out.strip().splitlines()[-1])
        for key in ("calls", "first_seconds", "late_count", "unanswered_count"):
            merged[key] += got[key]
        merged["latencies"] += got["latencies"]
        merged["max"] = max(merged["max"], got["max"])
        merged["late"] += got["late"]
        merged["unanswered"] += got["unanswered"]
        for key, count in got["errors"].items():
            merged["errors"][key] = merged["errors"].get(key, 0) + count
        for label, (took, outcome) in got["worst"].items():
            if took > merged["worst"].get(label, (0.0, None))[0]:
                merged["worst"][label] = (took, outcome)
    return merged


def backtrace(pid):
    """Where the game's threads stand, when it outlives its window: for whoever reads the log."""
    if os.environ.get("FLOOD_BACKTRACE") and subprocess.run(["which", "gdb"],
                                                             capture_output=True).returncode == 0:
        print(subprocess.run(["gdb", "-p", str(pid), "-batch", "-ex", "thread apply all bt 12"],
                             capture_output=True, text=True).stdout[-6000:])


def launch(game, address, number, countdown):
    """One launch under the flood. Returns the seconds from the close to the process's end."""
    clients, processes = setting("FLOOD_CLIENTS", 50), setting("FLOOD_PROCESSES", 5)
    in_flight = setting("FLOOD_IN_FLIGHT", 8)
    workers = start_workers(address, clients, processes, in_flight, number)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(os.environ.get("TMPDIR", "/tmp"), f"game{number}.out"), "w+")
    started = time.monotonic()
    process = subprocess.Popen([game], env=environment, stdout=log, stderr=subprocess.STDOUT)
    what = f"launch {number}"
    try:
        bus = a11y_bus.connect(address)
        name = a11y_bus.name_of(bus, process.pid, started + 30)
        check(f"{what}: the game joins the accessibility bus", name is not None)
        if name is None:
            return None
        joined = time.monotonic()
        tell(workers, f"name {name}")
        probe = Probe(address, name)
        while time.monotonic() < joined + 20 and process.poll() is None and not probe.walk():
            time.sleep(0.02)
        first_whole = time.monotonic() - joined
        check(f"{what}: the whole tree is served under the flood "
              f"{first_whole:.2f} s after the game joined the bus",
              probe.seconds_box is not None and first_whole < FIRST_WALK_LIMIT,
              f"{len(probe.walks)} walks, the last found {probe.walks[-1][2]} objects, "
              f"slowest call {probe.walks[-1][4]:.2f} s" if probe.walks else "")
        served = probe.seconds_box is not None
        walker = threading.Thread(target=probe.run)
        ticker = answered = None
        if served:
            walker.start()
        if served and countdown:
            answer_bus = a11y_bus.connect(address)
            answer_bus.call_sync(name, probe.buttons[0], ATSPI + "Action", "DoAction",
                                 GLib.Variant("(i)", (0,)), None, Gio.DBusCallFlags.NONE,
                                 CALL_TIMEOUT_MS, None)
            answered = time.monotonic()
            ticker = Ticker(address, name, probe.seconds_box)
            ticker.run(answered + GAME_SECONDS + 15)
        elif served:
            time.sleep(setting("FLOOD_CLOSE_AFTER", 2))
        probe.stopping = True
        if served:
            walker.join()
        # The flood goes on through the close; its replies from now on are not judged.
        tell(workers, "close")
        ended = process.poll()
        check(f"{what}: the game runs until its window is closed", ended is None,
              f"it ended with status {ended}")
        closed = time.monotonic()
        sent = ended is None and close_window(process.pid)
        try:
            process.wait(timeout=10)
            took = time.monotonic() - closed
            print(f"     {what}: the game ended with status {process.returncode}")
        except subprocess.TimeoutExpired:
            took = None
            backtrace(process.pid)
        tell(workers, "stop")
        flood = gather(workers)
        workers = []
        report_launch(what, flood, probe, ticker, answered, sent, took)
        return took
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        if workers:
            tell(workers, "stop")
            gather(workers)
        log.seek(0)
        printed = {}
        for line in log.read().splitlines():
            printed[line] = printed.get(line, 0) + 1
        log.close()
        for line, times in list(printed.items())[:10]:
            print(f"     the game printed{f' {times} times' if times > 1 else ''}: {line[:200]}")


def report_launch(what, flood, probe, ticker, answered, sent, took):
    latencies = sorted(flood["latencies"])
    median = statistics.median(latencies) if latencies else 0.0
    worst = sorted(flood["worst"].items(), key=lambda item: -item[1][0])[:3]
    print(f"     {what}: {flood['calls']} calls answered, {flood['first_seconds']} in the "
          f"first 3 s; median {median * 1000:.1f} ms, worst {flood['max'] * 1000:.0f} ms "
          f"(" + ", ".join(f"{label} {took * 1000:.0f} ms" for label, (took, _) in worst) + ")")
    print(f"     {what}: errors " +
          ", ".join(f"{k} x{v}" for k, v in sorted(flood["errors"].items())))
    check(f"{what}: every one of {flood['calls']} flooding calls is answered within "
          f"{REPLY_LIMIT:.0f} s", flood["late_count"] == 0 and flood["unanswered_count"] == 0
          and flood["calls"] > 0,
          "; ".join(flood["late"][:5] + flood["unanswered"][:5]) +
          (f" ({flood['late_count']} late, {flood['unanswered_count']} unanswered)"
           if flood["late_count"] or flood["unanswered_count"] else ""))
    walks = probe.walks
    first = next((i for i, w in enumerate(walks) if w[3]), None)
    if first is not None:
        after_first = walks[first:]
        broken = [w for w in after_first if not w[3]]
        longest = max(w[1] - w[0] for w in after_first)
        slowest = max(w[4] for w in after_first)
        gap = max((b[1] - a[1] for a, b in zip(after_first, after_first[1:])), default=0.0)
        check(f"{what}: each of {len(after_first)} walks of the tree completes "
              f"(longest {longest * 1000:.0f} ms, slowest call {slowest * 1000:.0f} ms, "
              f"longest gap {gap * 1000:.0f} ms)",
              not broken and not probe.slow and gap <= 2 * REPLY_LIMIT,
              "; ".join(probe.slow[:5]) + (f"; {len(broken)} walks missed part of the tree"
                                           if broken else ""))
    if ticker is not None:
        seen = [(when, int(v)) for when, v in ticker.seen if v.isdigit()]
        values = [v for _, v in seen]
        ticks = GAME_SECONDS - values[-1] if values else 0
        span = seen[-1][0] - answered if seen else 0.0
        off = max((abs(when - answered - (GAME_SECONDS - v)) for when, v in seen), default=0.0)
        ok = ticks == GAME_SECONDS and abs(span - GAME_SECONDS) <= 1.0 and \
            values == sorted(values, reverse=True)
        check(f"{what}: the countdown's {ticks} ticks take {span:.2f} s from the answer "
              f"(each seen within {off:.2f} s of its second, {GAME_SECONDS - len(values)} "
              f"values not seen)", ok, "" if ok else f"values seen: {values}")
    check(f"{what}: the window is closed and the game ends within {EXIT_LIMIT:.0f} s",
          sent and took is not None and took <= EXIT_LIMIT,
          ("no window to close" if not sent else
           "still running 10 s after the close" if took is None else f"{took:.3f} s"))


def main(game):
    address = a11y_bus.address()
    launches = setting("FLOOD_LAUNCHES", 5)
    closes = []
    for number in range(1, launches + 1):
        countdown = number == 1 and os.environ.get("FLOOD_COUNTDOWN", "1") != "0"
        closes.append(launch(game, address, number, countdown))
    shown = ", ".join("still running" if t is None else f"{t:.3f}" for t in closes)
    print(f"     close to exit, s: {shown}")


if __name__ == "__main__":
    if sys.argv[1] == "worker":
        line = b""
        while not line.endswith(b"\n"):
            line += os.read(0, 1)  # byte by byte: what follows is the main loop's to read
        Worker(json.loads(line)).run()
        sys.exit(0)
    try:
        main(sys.argv[1])
    except Exception as error:  # a broken run is a failure, with its reason
        check("the flood runs to its end", False, repr(error))
    print(f"{passes} passed, {failures} failed")
    sys.exit(1 if failures else 0)
