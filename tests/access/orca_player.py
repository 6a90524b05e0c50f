# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game by keyboard as a blind player does, with Orca listening, and checks what the
player hears: the opening, F1 and F2, a Tab through every control, a whole game answered every
two seconds, the countdown's moments and the end, a new game, and a whole game in which the
player moves about the window at a varied pace through its last seconds and past its end.

What is heard is worked out from Orca's debug log: each utterance is stamped with the time of
day Orca logged it, lasts as long as espeak-ng takes to say it (Bulgarian voice, 170 words a
minute), and waits for the one before it; a key press ("Interrupting presentation" in the log)
cuts off what is playing and drops what waits. Orca's own speech queues the same way: the game
cannot interrupt it, only the player's keys do.
"""

import argparse
import os
import random
import re
import subprocess
import sys
import tempfile
import time
import wave

# In the last seconds a verdict is its word alone, with the time when it is due.
VERDICT = re.compile(r"^(Точка!|Истина!)( (\d+) секунди\.)?( Резултат: (\d+)\.)?")
KEY_ECHO = re.compile(r"^(space|return|tab|down|up|left shift|shift|F1|F2|1|2|"
                      r"интервал|нов ред|табулация|надолу|нагоре|ляв шифт|шифт)\.? *$",
                      re.IGNORECASE)
NOISE = re.compile(r"(^|\W)(not selected|selected|unselected|избран|неизбран|не е избран)(\W|$)",
                   re.IGNORECASE)


def seconds_of_day(stamp):
    h, m, s = stamp.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)


def clock():
    """Seconds since midnight, as Orca stamps its log (both in UTC)."""
    return time.time() % 86400


class Bank:
    """The question rows, read from the engine's header: question, answers and the key."""

    def __init__(self, header):
        rows = re.findall(r'\{"([^"]*)", "([^"]*)", "([^"]*)", "([01])"\}',
                          open(header, encoding="utf-8").read())
        assert len(rows) == 20, f"{len(rows)} bank rows in {header}"
        self.rows = [(q, a0, a1, int(k)) for q, a0, a1, k in rows]

    @staticmethod
    def spoken(text):
        # Row 19's Latin "e" is spoken as its Cyrillic twin.
        return text.replace("e:", "е:")

    def find(self, text):
        """The row whose question starts the text, as shown or as spoken."""
        for row in self.rows:
            if text.startswith(row[0]) or text.startswith(self.spoken(row[0])):
                return row
        return None


class Voice:
    """How long espeak-ng takes to say a text, in seconds."""

    def __init__(self):
        self.cache = {}
        self.folder = tempfile.TemporaryDirectory()  # goes when the player does
        self.dir = self.folder.name

    def duration(self, text):
        if not text.strip():
            return 0.0
        if text not in self.cache:
            path = os.path.join(self.dir, "u.wav")
            subprocess.run(["espeak-ng", "-v", "bg", "-s", "170", "-w", path, text],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            with wave.open(path) as w:
                self.cache[text] = w.getnframes() / w.getframerate()
        return self.cache[text]


class Log:
    """Orca's utterances and interruptions, in the order and at the time it logged them."""

    LINE = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - (.*)$")

    def __init__(self, path):
        self.path = path

    def events(self):
        out = []
        with open(self.path, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = self.LINE.match(line.rstrip("\n"))
                if not m:
                    continue
                at, rest = seconds_of_day(m.group(1)), m.group(2)
                if rest.startswith("SPEECH OUTPUT: '"):
                    text = re.match(r"(.*?)'(?:[ {]|$)", rest[len("SPEECH OUTPUT: '"):])
                    out.append((at, "say", text.group(1) if text else rest))
                elif rest.startswith("DEFAULT: Interrupting presentation"):
                    out.append((at, "interrupt", ""))
        return out


class Heard:
    """One utterance as the player hears it."""

    def __init__(self, sent, text, start, length):
        self.sent, self.text, self.start, self.end = sent, text, start, start + length
        self.length = length
        self.cut = None  # when a key cut it off

    @property
    def until(self):
        return self.cut if self.cut is not None else self.end

    def heard_whole(self, upto=None):
        """Whether the text (or its first `upto` seconds) was heard before any cut."""
        need = self.start + (self.length if upto is None else upto)
        return self.until >= need - 1e-6


def hear(events, voice):
    """Plays the log's utterances through the queue and the keys' cuts."""
    heard, queue, busy = [], [], 0.0

    def advance(upto):
        nonlocal busy
        while queue:
            start = max(busy, queue[0][0])
            if start > upto:
                return
            sent, text = queue.pop(0)
            h = Heard(sent, text, start, voice.duration(text))
            heard.append(h)
            busy = h.end

    for at, kind, text in events:
        advance(at)
        if kind == "say":
            queue.append((at, text))
        else:
            queue.clear()
            if heard and heard[-1].end > at and heard[-1].start <= at:
                heard[-1].cut = at
            busy = min(busy, at)
    advance(float("inf"))
    return heard


class Player:
    def __init__(self, args):
        self.window = args.window
        self.log = Log(args.log)
        self.bank = Bank(args.bank)
        self.voice = Voice()
        self.window_at = args.window_at
        self.seed = args.seed
        self.failures = 0
        self.passes = 0

    def check(self, what, ok, detail=""):
        print(("ok   " if ok else "FAIL ") + what + (f": {detail}" if detail and not ok else ""))
        if ok:
            self.passes += 1
        else:
            self.failures += 1

    def key(self, name):
        at = clock()
        subprocess.run(["xdotool", "key", name], check=True)
        return at

    def sent_since(self, at):
        return [(t, text) for t, kind, text in self.log.events() if kind == "say" and t >= at]

    def wait_said(self, pattern, since, limit=10.0):
        """The first utterance logged since `since` that matches, waiting up to `limit` s."""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            for t, text in self.sent_since(since):
                if re.search(pattern, text):
                    return t, text
            time.sleep(0.05)
        return None

    def first_heard_after(self, heard, at, until=None):
        """The first utterance heard after a key at `at` that is not the key's own echo."""
        for h in heard:
            if h.sent >= at and (until is None or h.sent < until) and not KEY_ECHO.match(h.text):
                return h
        return None


def play(p):
    # The opening: the window's name first, then how to answer within about 6 s.
    opened = p.wait_said(r"Клавиш 1 избира", p.window_at, 20)
    p.check("the opening says how to answer", opened is not None)
    # Long enough to hear the opening whole (in Bulgarian the keys alone take over 7 s).
    time.sleep(max(0.0, p.window_at + 16.0 - clock()))
    help_key = p.key("F1")
    help_said = p.wait_said(r", или .*Клавиш 1", help_key, 10)
    p.check("F1 says the question, its answers and the keys", help_said is not None)
    time.sleep(4.0)

    # A Tab round through every control, then back to the upper answer.
    tabs = []
    for _ in range(6):
        tabs.append(p.key("Tab"))
        time.sleep(1.6)

    # The game: a pick every two seconds, mostly the scoring answer (so that many questions come),
    # every twelfth the true one; F2 once on the way.
    question = None
    if help_said:
        question = p.bank.find(help_said[1])
    focused = 0  # the answer that has the focus
    picks = []   # (key time, question asked, scoring?)
    first = None
    status_key = None
    n = 0
    while first is None or clock() - first < 58.5:
        n += 1
        row = question
        scoring = n % 12 != 0
        want = row[3] if row and scoring else (1 - row[3] if row else 0)
        if n in (2, 5, 8):
            # From the upper answer back to the seconds box and into the answers again, so that
            # the screen reader reads the question around them, then the key.
            if focused == 1:
                p.key("Up")
                time.sleep(0.4)
            p.key("shift+Tab")
            time.sleep(0.6)
            p.key("Tab")
            focused = 0
            time.sleep(0.8)
            at = p.key("1" if want == 0 else "2")
        elif n % 3 == 0:
            # By moving to the answer and pressing it.
            if want != focused:
                p.key("Down" if want == 1 else "Up")
                focused = want
                time.sleep(0.5)
            at = p.key("space")
        else:
            at = p.key("1" if want == 0 else "2")
        first = first or at
        said = p.wait_said(r"^(Точка!|Истина!)", at, 3)
        picks.append((at, row, scoring, said))
        if said:
            # In the last seconds a verdict names no question: the player does not know it.
            question = p.bank.find(VERDICT.sub("", said[1]).strip())
        if n == 10:
            # Once the verdict has begun to be heard: it waits for the key's echo, and a key
            # pressed before then would drop it unheard.
            verdict = next((h for h in hear(p.log.events(), p.voice)
                            if said and h.sent == said[0]), None)
            time.sleep(max(0.0, (verdict.start if verdict else clock()) + 0.2 - clock()))
            status_key = p.key("F2")
            time.sleep(0.8)
        time.sleep(max(0.0, at + 2.0 - clock()))
    p.wait_said(r"^Времето изтече", first, 70)
    time.sleep(6.0)
    over_key = p.key("F2")
    time.sleep(3.0)
    new_key = p.key("Return")
    p.wait_said(r"^Нова игра", new_key, 10)
    time.sleep(3.0)

    events = p.log.events()
    heard = hear(events, p.voice)

    def said_time(h):
        return h.start - first

    # What was heard, in order.
    print("--- heard, seconds after the first pick (sent, start, end, cut)")
    for h in heard:
        cut = f" cut at {h.cut - first:7.2f}" if h.cut is not None else ""
        print(f"{h.sent - first:7.2f} {h.start - first:7.2f} {h.end - first:7.2f}{cut}  {h.text}")

    # The opening.
    opening = [h for h in heard if h.sent >= p.window_at - 0.5 and h.sent < help_key]
    p.check("the first thing heard names the game",
            bool(opening) and opening[0].text.startswith("Тарвелин") and
            "www" not in opening[0].text, opening[0].text if opening else "nothing")
    keys_heard = [h for h in opening if h.text.startswith("Клавиш 1")]
    # About 6 s: the screen reader first reads the window's name, the question and the answer;
    # the longest question alone takes 3.8 s in Bulgarian, and then the keys start at 6.8 s.
    p.check("how to answer is heard whole within 7.5 s of the window",
            bool(keys_heard) and keys_heard[0].heard_whole() and
            keys_heard[0].start - p.window_at <= 7.5,
            f"{keys_heard[0].start - p.window_at:.2f} s" if keys_heard else "not heard")
    if keys_heard:
        print(f"opening: how to answer heard {keys_heard[0].start - p.window_at:.2f} s after "
              f"the window appeared")
    for h in opening:
        print(f"opening: {h.start - p.window_at:6.2f} .. {h.until - p.window_at:6.2f}  {h.text}")

    # F1.
    f1 = p.first_heard_after(heard, help_key)
    p.check("F1's reply is the next thing heard",
            f1 is not None and ", или " in f1.text and f1.start - help_key <= 1.0,
            f1.text if f1 else "")

    # Every control is announced on the first Tab round.
    silent = 0
    for i, at in enumerate(tabs):
        until = tabs[i + 1] if i + 1 < len(tabs) else at + 1.6
        got = [h for h in heard if at <= h.sent < until and not KEY_ECHO.match(h.text)]
        print(f"Tab {i + 1}: " + " | ".join(h.text for h in got))
        silent += not got
    p.check("each Tab is announced", silent == 0, f"{silent} silent")

    # Focus labels: every question Orca reads as a label, and every answer it reads with the
    # focus, belong to the question on screen at that moment (the one the game last told).
    screen = p.bank.find(help_said[1]) if help_said else None
    answers = {a for row in p.bank.rows for a in row[1:3]}
    stale, labels, names = [], 0, 0
    told = [(t, text) for t, kind, text in events if kind == "say"]
    for t, text in told:
        if VERDICT.match(text) or text.startswith("Нова игра.") or ", или " in text:
            # A verdict without a question (the last seconds) leaves it unknown here.
            screen = p.bank.find(re.sub(r"^(Нова игра\. )", "", VERDICT.sub("", text)).strip())
            continue
        if t <= p.window_at or not screen:
            continue
        row = p.bank.find(text)
        name = re.match(r"^(.+?) (push button|button|бутон)\.?$", text)
        if row or (name and name.group(1) in answers):
            print(f"focus at {t - first:7.2f}: {text!r}, on screen: {screen[0]!r}")
        if row:
            labels += 1
            if row != screen:
                stale.append((t - first, text, screen[0]))
        if name and name.group(1) in answers:
            names += 1
            if name.group(1) not in screen[1:3]:
                stale.append((t - first, text, screen[0]))
    print(f"focus labels read: {labels} questions, {names} answers")
    for t, text, shown in stale:
        print(f"  stale at {t:.2f}: {text!r} while the screen shows {shown!r}")
    p.check("every focus label names the question and answers on screen",
            not stale and labels >= 4 and names >= 4, f"{len(stale)} of {labels + names} stale")

    # Picks: the verdict is heard first, within a second of the key. The screen reader's own
    # echo of the key comes before it, and the game cannot shorten that: Space's "интервал"
    # alone lasts about 0.9 s, so a verdict that begins as that echo ends comes as soon as it
    # can, though past the second.
    late, wrong, questions = 0, 0, set()
    worst = 0.0
    for i, (at, row, scoring, said) in enumerate(picks):
        until = picks[i + 1][0] if i + 1 < len(picks) else at + 5
        h = p.first_heard_after(heard, at, until)
        ok = h is not None and VERDICT.match(h.text)
        delay = h.start - at if h else float("nan")
        echo = next((e for e in heard if h and at <= e.sent <= h.sent and KEY_ECHO.match(e.text)),
                    None)
        behind_echo = ok and echo is not None and h.start - echo.until <= 0.2
        if ok:
            worst = max(worst, delay)
            questions.add(p.bank.find(VERDICT.sub("", h.text).strip()))
        after = (f" ({h.start - echo.until:.3f} s after its echo {echo.text!r})"
                 if ok and echo else "")
        print(f"pick {i + 1} at {at - first:6.2f}: heard after {delay:.3f} s{after}: "
              f"{h.text if h else 'nothing'}")
        wrong += not ok
        late += bool(ok) and delay > 1.0 and not behind_echo
        if ok and row:
            expected = "Точка!" if scoring else "Истина!"
            wrong += not h.text.startswith(expected)
    questions.discard(None)
    print(f"slowest verdict: {worst:.3f} s; distinct questions: {len(questions)}")
    p.check(f"{len(picks)} picks: the verdict is the first thing heard after each, as judged",
            wrong == 0, f"{wrong} not")
    p.check("every verdict word is heard within 1.0 s of its key, or as its echo ends",
            late == 0, f"{late} late")
    p.check("at least 8 distinct questions were asked", len(questions) >= 8, str(len(questions)))

    # The countdown's moments and the end, heard whole within 1.5 s of when they fall due.
    for moment in (30, 10, 5):
        due = first + 60 - moment
        found = None
        for h in heard:
            m = re.search(r"(\d+) секунди\.", h.text)
            if m and h.sent >= first and abs(int(m.group(1)) - moment) <= 2 and \
               abs(h.sent - due) <= 3.5:
                before = h.text[:m.start()]
                at = h.start + p.voice.duration(before)
                whole = h.heard_whole(p.voice.duration(h.text[:m.end()]))
                found = (at, whole, h.text)
                break
        if found:
            print(f"{moment} s left: due {due - first:.2f}, heard {found[0] - first:.2f}"
                  f" ({found[0] - due:+.2f} s){'' if found[1] else ', cut off'}: {found[2]}")
        # Whether it is heard whole is shown, not checked: after the key's echo and the verdict
        # word, the time needs more than the two seconds this player leaves before the next key.
        p.check(f"the time at {moment} s is heard within 1.5 s of its moment",
                found is not None and abs(found[0] - due) <= 1.5,
                "not heard" if not found else f"{found[0] - due:+.2f} s")
    due = first + 60
    ends = [h for h in heard if h.text.startswith("Времето изтече")]
    if ends:
        print(f"end: due {due - first:.2f}, heard {ends[0].start - first:.2f} "
              f"({ends[0].start - due:+.2f} s)")
    # It comes before whatever the screen reader was reading, and before the new-game button
    # that the focus moves to.
    p.check("the end is heard whole within 1.0 s of the sixtieth second",
            bool(ends) and ends[0].heard_whole() and abs(ends[0].start - due) <= 1.0,
            f"{ends[0].start - due:+.2f} s" if ends else "not heard")

    # F2: heard next, with numbers true when heard.
    if status_key:
        h = p.first_heard_after(heard, status_key)
        m = re.search(r"Остават? (\d+) секунд", h.text) if h else None
        # As the seconds box shows it when the reply is heard.
        left_then = 60 - int(h.start - first) if h else 0
        print(f"F2 at {status_key - first:.2f}: heard after "
              f"{(h.start - status_key) if h else float('nan'):.3f} s: {h.text if h else ''}")
        p.check("F2's reply is heard next, within a second, and its seconds are true",
                m is not None and h.start - status_key <= 1.0 and
                abs(int(m.group(1)) - left_then) <= 1.5, h.text if h else "nothing")
    h = p.first_heard_after(heard, over_key)
    final = re.search(r"Краен резултат: (\d+)", ends[0].text) if ends else None
    print(f"F2 after the end: heard after "
          f"{(h.start - over_key) if h else float('nan'):.3f} s: {h.text if h else ''}")
    p.check("after the end F2 says the game is over with the final score",
            h is not None and final is not None and
            h.text.startswith(f"Играта свърши. Резултат: {final.group(1)}.") and
            h.start - over_key <= 1.0, h.text if h else "nothing")
    h = p.first_heard_after(heard, new_key)
    p.check("Enter on Чисти starts a new game that is heard with its question",
            h is not None and any(x.text.startswith("Нова игра. ") and ", или " in x.text
                                  for x in heard if x.sent >= new_key))

    noisy = [h.text for h in heard if NOISE.search(h.text)]
    p.check("no selection or check state is read", not noisy, "; ".join(noisy[:3]))

    moving_game(p, p.seed)
    print(f"{p.passes} passed, {p.failures} failed")
    return p.failures == 0


# The keys of a player moving about the window, each with how often it comes, now and then an
# answer. Space and Enter are left out: on "Чисти" they start the next game.
MOVES = [("Tab", 4), ("shift+Tab", 3), ("Up", 1), ("Down", 1), ("1", 1), ("2", 1)]


def moving_game(p, seed):
    """A second game, started by an answer, in which the player moves about the window: a key
    every 2.5 to 4 s at first, then from 11 s before the end to 2 s after it one every 0.7 to 2 s,
    drawn from MOVES; then F2 and a Tab round. The end and the moments come with no key of the
    player's, whatever the screen reader is reading then: the end must be heard starting within a
    second of time-up, and each moment within half a second of it, unless the player's own next
    key came in that half second (it may cut the moment short) or the moment rode on the verdict
    of an answer just before it (then it is heard as that verdict's word ends, the verdict as
    soon as its key's echo ends). Each is told once (again only with a focus that a key moved at
    once), so that no control still carries it in its name when the focus comes back to it; F2
    then repeats the end.
    """
    rng = random.Random(seed)
    names, weights = zip(*MOVES)
    first = p.key("1")
    keys = []  # (time, key)
    at = first
    while True:
        at += rng.uniform(0.7, 2.0) if at >= first + 49.0 else rng.uniform(2.5, 4.0)
        if at > first + 62.0:
            break
        time.sleep(max(0.0, at - clock()))
        key = rng.choices(names, weights)[0]
        keys.append((p.key(key), key))
    time.sleep(2.0)
    status_key = p.key("F2")
    time.sleep(5.0)
    round_from = clock()
    for _ in range(4):  # the controls a game over leaves enabled, and so back
        p.key("Tab")
        time.sleep(1.8)

    events = p.log.events()
    heard = [h for h in hear(events, p.voice) if h.sent >= first]
    sent = [(t, text) for t, kind, text in events if kind == "say" and t >= first]
    print(f"--- moving game, seed {seed}: heard, seconds after its first answer "
          f"(sent, start, end, cut); keys marked >")
    marks = sorted([(t, f"> {key}") for t, key in keys] +
                   [(h.sent, h) for h in heard], key=lambda x: x[0])
    for t, item in marks:
        if isinstance(item, str):
            print(f"{t - first:7.2f}  {item}")
        else:
            cut = f" cut at {item.cut - first:7.2f}" if item.cut is not None else ""
            print(f"{item.sent - first:7.2f} {item.start - first:7.2f} {item.end - first:7.2f}"
                  f"{cut}  {item.text}")

    summary = []
    due = first + 60
    end = next((h for h in heard if h.text.startswith("Времето изтече")), None)
    late = end.start - due if end else float("nan")
    summary.append(f"end due 60.00 heard {end.start - first:.2f} ({late:+.2f} s)" if end else
                   "end due 60.00 not heard")
    p.check("moving: the end is heard starting within 1.0 s of time-up",
            end is not None and -0.2 <= late <= 1.0,
            f"{late:+.2f} s" if end else "not heard")

    picks = [t for t, key in keys if key in ("1", "2")]
    for moment in (30, 10, 5):
        due = first + 60 - moment
        told = re.compile(rf"(^| ){moment} секунди\.")
        h = next((h for h in heard if told.search(h.text) and abs(h.sent - due) <= 3.5), None)
        next_key = next((t for t, _ in keys if t > due), None)
        cut = next_key is not None and next_key - due <= 0.5
        how, ok = "", False
        if h:
            heard_at = h.start + p.voice.duration(h.text[:told.search(h.text).start()])
            how = f"heard {heard_at - first:.2f} ({heard_at - due:+.2f} s)"
            ok = heard_at - due <= 0.5
            if not ok and VERDICT.match(h.text):
                key = max((t for t in picks if t <= h.sent), default=None)
                echo = next((e for e in heard if key is not None and key <= e.sent <= h.sent and
                             KEY_ECHO.match(e.text)), None)
                ok = key is not None and p.first_heard_after(heard, key) is h and \
                    (h.start - key <= 1.0 or (echo is not None and h.start - echo.until <= 0.2))
                how += f", on the verdict of the answer at {key - first:.2f}" if key else ""
        else:
            how = "not heard"
        if not ok and cut:
            ok, how = True, how + f", the player's key at {next_key - first:.2f} may cut it"
        summary.append(f"{moment} s due {60 - moment:.2f} {how}")
        p.check(f"moving: the time at {moment} s is heard within 0.5 s of its moment", ok, how)

    for what, pattern in [("the end", r"^Времето изтече"), ("the time at 30 s", r"(^| )30 секунди\."),
                          ("the time at 10 s", r"(^| )10 секунди\."),
                          ("the time at 5 s", r"(^| )5 секунди\.")]:
        times = [t for t, text in sent if re.search(pattern, text)]
        # Again only with a focus that a key moved within half a second of it: the screen reader
        # may not have read it with the focus it left.
        again = [t for t in times[1:] if not any(abs(k - times[0]) <= 0.5 and 0 <= t - k <= 0.5
                                                 for k, _ in keys)]
        p.check(f"moving: {what} is told once", bool(times) and not again,
                ", ".join(f"{t - first:.2f}" for t in times) or "never")

    final = re.search(r"Краен резултат: (\d+)", end.text) if end else None
    reply = p.first_heard_after(heard, status_key)
    p.check("moving: after the end F2 says the game is over with the final score",
            reply is not None and final is not None and
            reply.text.startswith(f"Играта свърши. Резултат: {final.group(1)}.") and
            reply.start - status_key <= 1.0, reply.text if reply else "nothing")
    # The new-game button, met again, is named as it is, without the end it carried.
    again = [h.text for h in heard if h.sent >= round_from and re.match(r"^Чисти ", h.text)]
    p.check("moving: the new-game button met again is read by its own name",
            any(re.match(r"^Чисти (push button|button|бутон)\.$", text) for text in again) and
            all(re.match(r"^Чисти (push button|button|бутон)\.$", text) for text in again),
            "; ".join(again) or "not met")
    print(f"moving game, seed {seed}: " + "; ".join(summary))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--window", required=True)
    parser.add_argument("--bank", required=True)
    parser.add_argument("--window-at", type=float, required=True,
                        help="when the window appeared, in seconds since 1970")
    parser.add_argument("--seed", type=int, default=int(os.environ.get("ORCA_SEED") or 1),
                        help="draws the moving game's keys and their pace (ORCA_SEED)")
    args = parser.parse_args()
    args.window_at %= 86400
    sys.exit(0 if play(Player(args)) else 1)


if __name__ == "__main__":
    main()
