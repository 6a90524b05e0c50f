# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the sound candidates' probes against one private sound server (tests/sound/listen.py)
and prints the raw figures, then the tables for README.md.

Usage: bench.py BINDIR [ROUNDS]. BINDIR holds probe_base, probe_pulse_cache,
probe_pulse_stream, probe_qt and probe_canberra (run.sh builds them). Each round runs every
candidate once, the order rotating by one each round; a candidate's turn is a baseline run
and an init run of the candidate (order alternating by round), each under /usr/bin/time for
wall time and peak RSS, then a play run of kPlays cues (probe.h), timed against the sink's
recording. The first cue of a play run counts as "first play", the others as "later".
The server's sample cache is listed after each play run and then emptied, so that every run
starts as after a fresh login."""
from __future__ import annotations

import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "sound"))
import listen  # noqa: E402

CANDIDATES = [
    ("a) libpulse sample cache", "probe_pulse_cache"),
    ("b) libpulse kept stream", "probe_pulse_stream"),
    ("c) Qt QSoundEffect", "probe_qt"),
    ("d) libcanberra", "probe_canberra"),
]
CUE_HZ = 880
CUE_MS = 150
MATCH_BEFORE = 0.02  # seconds: an onset this much before its call would be a mapping fault
MATCH_AFTER = 0.35  # seconds: the next call is at least 0.4 s later


def run_timed(command: list[str], env: dict, folder: str) -> tuple[float, int, str]:
    """Runs `command` under /usr/bin/time; returns the wall time from before the start to after
    the exit, the peak RSS in KiB, and its output, which is empty when it failed (its error
    is printed)."""
    out = os.path.join(folder, "time.out")
    started = time.monotonic()
    done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", out, *command], env=env,
                          stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=120)
    wall = time.monotonic() - started
    if done.returncode != 0:
        tail = " / ".join(done.stderr.strip().splitlines()[-2:])
        print(f"FAILED RUN {os.path.basename(command[0])} {command[1]}: exit "
              f"{done.returncode}: {tail}")
        return wall, 0, ""
    with open(out) as f:
        rss = int(f.read().split()[-1])
    return wall, rss, done.stdout


def parse_marks(output: str) -> tuple[dict, list[float]]:
    marks, plays = {}, []
    for line in output.splitlines():
        parts = line.split()
        if parts and parts[0] == "play":
            plays.append(float(parts[2]))
        elif len(parts) == 2:
            marks[parts[0]] = float(parts[1])
    return marks, plays


def median(values):
    return statistics.median(values) if values else float("nan")


def main() -> int:
    bindir = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    folder = tempfile.mkdtemp(prefix="sound-bench-")
    wav = os.path.join(folder, "cue.wav")
    listen.write_tone(wav, CUE_HZ, CUE_MS)
    results = {name: {"first": [], "later": [], "missed": 0, "extra": 0, "bad_hz": 0,
                      "init_inside": [], "wall_added": [], "rss_added": [], "rss": [],
                      "base_rss": [], "samples_left": set(), "failed_runs": 0, "cut": 0} for name, _ in CANDIDATES}
    print(f"Run on {time.strftime('%Y-%m-%d', time.gmtime())}: {rounds} rounds, "
          f"{len(CANDIDATES)} candidates round-robin, the order rotating each round")
    print("RAW columns: candidate | round | play index | onset - call (ms) | heard Hz |"
          " heard for (ms)")
    with listen.SoundServer(folder) as server, listen.Recorder(server) as recorder:
        env = server.client_env()
        env["TMPDIR"] = folder
        for key in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(key, None)
        base = os.path.join(bindir, "probe_base")
        for r in range(rounds):
            order = CANDIDATES[r % len(CANDIDATES):] + CANDIDATES[:r % len(CANDIDATES)]
            for name, binary in order:
                res = results[name]
                path = os.path.join(bindir, binary)
                pair = [("base", [base, "none"]), ("init", [path, "init", "0", wav])]
                if r % 2:
                    pair.reverse()
                measured = {}
                for kind, command in pair:
                    measured[kind] = run_timed(command, env, folder)
                    server_samples(server)  # an init run may upload; the next run starts clean
                (bw, brss, bout), (iw, irss, iout) = measured["base"], measured["init"]
                marks, _ = parse_marks(iout)
                if not bout or not iout:
                    res["failed_runs"] += 1
                    continue
                res["init_inside"].append(marks["ready"] - marks["start"])
                res["wall_added"].append(iw - bw)
                res["rss_added"].append(irss - brss)
                res["rss"].append(irss)
                res["base_rss"].append(brss)
                print(f"INIT {name} | round {r} | inside {1000 * res['init_inside'][-1]:.1f} ms"
                      f" | run {1000 * iw:.1f} ms (base {1000 * bw:.1f}) | peak RSS {irss} KiB"
                      f" (base {brss})")

                _, _, out = run_timed([path, "play", str(1000 * r + 7), wav], env, folder)
                marks, plays = parse_marks(out)
                res["samples_left"].update(server_samples(server))
                if not plays:
                    res["failed_runs"] += 1
                    continue
                recorder.wait_for(plays[-1] + MATCH_AFTER + 0.2)
                heard = listen.onsets(recorder, start=plays[0] - 0.3,
                                      end=plays[-1] + MATCH_AFTER + 0.2)
                used = set()
                for i, t in enumerate(plays):
                    match = [o for o in heard if t - MATCH_BEFORE <= o.time <= t + MATCH_AFTER]
                    if not match:
                        res["missed"] += 1
                        print(f"RAW {name} | {r} | {i} | missed |")
                        continue
                    o = match[0]
                    used.add(o.index)
                    delay = 1000 * (o.time - t)
                    res["first" if i == 0 else "later"].append(delay)
                    # A cut-short cue is the candidate's; a whole one of another pitch is not
                    # the cue, and this bench's fault.
                    if o.duration < 0.9 * CUE_MS / 1000:
                        res["cut"] += 1
                    elif abs(o.hz - CUE_HZ) > 0.02 * CUE_HZ:
                        res["bad_hz"] += 1
                    print(f"RAW {name} | {r} | {i} | {delay:.1f} | {o.hz:.0f} |"
                          f" {1000 * o.duration:.0f}")
                res["extra"] += len([o for o in heard if o.index not in used])
        jumps = recorder.jumps()
        drift = recorder.drift()
    print(f"recording: offset drift {1000 * drift:+.2f} ms over the run, jumps: {jumps or 'none'}")
    print()
    print("| candidate | first play: median / max (n) | later plays: median / max (n) |"
          " cues missed / cut short / sounds unasked | runs failed | init inside the probe, median |"
          " process run added, median | peak RSS added, median / max |")
    print("| --- | --- | --- | --- | --- | --- | --- | --- |")
    for name, _ in CANDIDATES:
        res = results[name]
        print(f"| {name} | {spread(res['first'])} | {spread(res['later'])} | "
              f"{res['missed']} / {res['cut']} / {res['extra']} | {res['failed_runs']} | "
              f"{1000 * median(res['init_inside']):.1f} ms | "
              f"{1000 * median(res['wall_added']):.1f} ms | "
              f"{median(res['rss_added']) / 1024:.1f} / "
              f"{max(res['rss_added'], default=float('nan')) / 1024:.1f} MiB |")
    print()
    print(f"baseline peak RSS: median {median(sum((r['base_rss'] for r in results.values()), [])) / 1024:.1f} MiB")
    for name, _ in CANDIDATES:
        left = results[name]["samples_left"]
        print(f"samples left in the server's cache after {name} exited: "
              f"{', '.join(sorted(left)) or 'none'}")
    # A candidate that misses cues or fails is a finding; a wrong tone or a broken mapping is
    # a fault of this bench.
    failures = [f"{name}: {results[name]['bad_hz']} sounds of another pitch"
                for name, _ in CANDIDATES if results[name]["bad_hz"]]
    if jumps:
        failures.append("the recording's mapping jumped")
    if failures:
        print("FAILED: " + ", ".join(failures))
    subprocess.run(["rm", "-rf", folder], check=False)
    return 1 if failures else 0


def spread(delays: list[float]) -> str:
    """'median / max ms (n)' of the heard cues' delays."""
    if not delays:
        return "none heard (0)"
    return f"{median(delays):.1f} / {max(delays):.1f} ms ({len(delays)})"


def server_samples(server: listen.SoundServer) -> list[str]:
    """The names in the server's sample cache, which are then removed."""
    names = [line.split("\t")[1] for line in server.pactl("list", "short", "samples").splitlines()
             if "\t" in line]
    for name in names:
        server.pactl("remove-sample", name)
    return names


if __name__ == "__main__":
    sys.exit(main())
