# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game by keyboard with a sound server of the test's own, records what reaches
its sink and checks each of the game's sounds there: every pick, the 10 s and 5 s warnings, the
end and a new game are heard, each within 100 ms of its key or moment and within 50 ms as the
median; the sounds turned off with F3 are silent until F3 turns them on again, with a sound
each way; no sound comes where no event happened; and the events' sounds are told apart by
their pitch.

The keys are real key presses on the X server (XTest), each timed as it is sent. The countdown
starts with the first pick, so the warnings and the end are due 50, 55 and 60 s after it.

Usage: game_sounds.py GAME [WINE]   (DISPLAY set; WINE: run GAME, a Windows build, through it)
GAME_SOUNDS_DELAYS=FILE appends each sound heard to FILE, as its event and its delay in ms.
"""

import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import listen  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xtest_input import XTest, find_window  # noqa: E402

GAME_SECONDS = 60
MOMENTS = {"ten seconds": 50.0, "five seconds": 55.0, "end": 60.0}
LATE = 0.100         # no sound may come later than this after its key or moment
MEDIAN_LATE = 0.050  # nor the median


def sleep_until(moment):
    left = moment - time.time()
    if left > 0:
        time.sleep(left)


def schedule(rng):
    """(seconds after the first pick, key, what it should sound): a quick start, the sounds
    off and on again, slower picks, and Tab, Shift+Tab and picks through the last ten seconds;
    no key within 0.4 s of a moment, so that every sound stands apart from the others."""
    plan = [(0.0, "1", "pick")]
    t = 0.0
    for _ in range(8):
        t += rng.uniform(0.45, 0.8)
        plan.append((t, rng.choice("12"), "pick"))
    t += 1.0
    plan.append((t, "F3", "sounds off"))
    for _ in range(3):
        t += rng.uniform(0.5, 0.8)
        plan.append((t, rng.choice("12"), None))
    t += 1.0
    plan.append((t, "F3", "sounds on"))
    while True:
        t += rng.uniform(1.0, 3.0)
        if t > GAME_SECONDS - 10.4:
            break
        plan.append((t, rng.choice("12"), "pick"))
    t = GAME_SECONDS - 10.0
    while t < GAME_SECONDS - 0.5:
        t += rng.uniform(0.5, 1.5)
        if any(abs(t - m) < 0.4 for m in MOMENTS.values()) or t > GAME_SECONDS - 0.4:
            continue
        key = rng.choice(["Tab", "Tab", "shift+Tab", "1", "2"])
        plan.append((t, key, "pick" if key in "12" else None))
    return plan


def main():
    game = sys.argv[1]
    wine = sys.argv[2] if len(sys.argv) > 2 else None
    seed = int(os.environ.get("GAME_SOUNDS_SEED", time.time_ns() % 100000))
    rng = random.Random(seed)
    print(f"seed {seed} (GAME_SOUNDS_SEED={seed} repeats this run)")
    failures = []

    def check(what, ok, detail=""):
        print(("ok   " if ok else "FAIL ") + what + (f": {detail}" if detail else ""))
        if not ok:
            failures.append(what)

    work = tempfile.mkdtemp(dir=os.environ.get("GAME_SOUNDS_FOLDER"))
    with listen.SoundServer(work) as server, listen.Recorder(server) as recorder:
        env = server.client_env()
        env.pop("QT_QPA_PLATFORM", None)
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(work, "no-bus")
        if wine:
            command = [wine, game]
        else:
            # As a desktop session offers it: the server's socket in the runtime folder.
            env.pop("PULSE_SERVER")
            os.makedirs(os.path.join(env["XDG_RUNTIME_DIR"], "pulse"), exist_ok=True)
            os.symlink(server.socket, os.path.join(env["XDG_RUNTIME_DIR"], "pulse", "native"))
            command = [game]
        log = open(os.path.join(work, "game.log"), "wb")
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT)
        keys = []  # (wall time, key, what it should sound)
        try:
            window = find_window("Тарвелин")
            check("the window opens", window is not None)
            if window is None:
                return 1
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False,
                           stderr=subprocess.DEVNULL)
            time.sleep(1.5)  # the sounds start a moment after the first paint
            keyboard = XTest(clock=time.time)
            start = None
            for at, key, sound in schedule(rng):
                if start is not None:
                    sleep_until(start + at)
                pressed = keyboard.key(key.split("+")[-1]) if "+" not in key else None
                if pressed is None:
                    shift = keyboard.x.XKeysymToKeycode(keyboard.display,
                                                        keyboard.x.XStringToKeysym(b"Shift_L"))
                    keyboard.xtst.XTestFakeKeyEvent(keyboard.display, shift, 1, 0)
                    pressed = keyboard.key(key.split("+")[-1])
                    keyboard.xtst.XTestFakeKeyEvent(keyboard.display, shift, 0, 0)
                    keyboard.x.XFlush(keyboard.display)
                if start is None:
                    start = pressed
                keys.append((pressed, key, sound))
            events = [(t, k, s) for t, k, s in keys if s]
            events += [(start + m, None, name) for name, m in MOMENTS.items()]
            # After the end the focus is on "Чисти": Enter starts a new game.
            sleep_until(start + GAME_SECONDS + 1.0)
            events.append((keyboard.key("Return"), "Return", "new game"))
            time.sleep(1.0)
            recorder.wait_for(time.time() - 0.3)
        finally:
            process.terminate()
            process.wait(10)
            log.close()
        recorder.stop()
        heard = listen.onsets(recorder)

    check("the game's sounds play, without a word on standard error",
          open(os.path.join(work, "game.log"), errors="replace").read().strip() == "" or wine,
          open(os.path.join(work, "game.log"), errors="replace").read().strip()[:200])
    events.sort()
    delays = []
    matched = set()
    pitches = {}
    by_sound = {}
    for at, key, sound in events:
        candidates = [i for i, o in enumerate(heard) if i not in matched and
                      at - 0.01 <= o.time <= at + 0.5]
        if not candidates:
            check(f"{sound} at {at - start:.2f} s ({key or 'its moment'}) is heard", False,
                  "no sound")
            continue
        i = candidates[0]
        matched.add(i)
        delay = heard[i].time - at
        delays.append(delay)
        pitches.setdefault(sound, []).append(heard[i].hz)
        by_sound.setdefault(sound, []).append(delay)
        if delay > LATE:
            check(f"{sound} at {at - start:.2f} s ({key or 'its moment'}) is heard in time",
                  False, f"{delay * 1000:.0f} ms late")
    stray = [o for i, o in enumerate(heard) if i not in matched]
    check("no sound comes where no event happened", not stray,
          ", ".join(f"{o.time - start:.2f} s ({o.hz:.0f} Hz)" for o in stray))
    if delays:
        median = statistics.median(delays)
        check(f"every sound within {LATE * 1000:.0f} ms and the median within "
              f"{MEDIAN_LATE * 1000:.0f} ms", median <= MEDIAN_LATE and max(delays) <= LATE,
              f"{len(delays)} sounds: median {median * 1000:.1f} ms, "
              f"max {max(delays) * 1000:.1f} ms")
        for sound in sorted(pitches):
            d, hz = by_sound[sound], pitches[sound]
            print(f"     {sound}: {len(d)} heard, after {statistics.median(d) * 1000:.1f} ms "
                  f"(median), {max(d) * 1000:.1f} ms at most, pitch {min(hz):.0f}-{max(hz):.0f} Hz")
    # A pick sounds one of two ways; every other event has a pitch of its own.
    picks = sorted(pitches.get("pick", []))
    kinds = []
    for p in picks:
        if not kinds or p - kinds[-1] > 30:
            kinds.append(p)
    check("a pick sounds one of two ways", 1 <= len(kinds) <= 2, f"{len(kinds)} pitches")
    others = {s: statistics.median(p) for s, p in pitches.items() if s != "pick"}
    own = [(s, p) for s, p in others.items()]
    apart = all(abs(p - k) > 30 for _, p in own for k in kinds) and all(
        abs(p - q) > 30 for i, (_, p) in enumerate(own) for _, q in own[i + 1:])
    check("each other event's sound has a pitch of its own", apart,
          ", ".join(f"{s} {p:.0f} Hz" for s, p in own))
    if os.environ.get("GAME_SOUNDS_DELAYS"):
        with open(os.environ["GAME_SOUNDS_DELAYS"], "a") as out:
            for sound, d in by_sound.items():
                out.writelines(f"{sound}\t{delay * 1000:.2f}\n" for delay in d)
    print(f"{len(failures) == 0 and 'passed' or 'failed'}: {len(delays)} sounds heard")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
