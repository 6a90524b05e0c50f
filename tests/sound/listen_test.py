# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""listen.py's analysis on made-up recordings, without a sound server: the mapping from
samples to wall time, and the onsets. `python3 -m unittest tests/sound/listen_test.py`;
`python3 tests/sound/listen.py selftest` checks the same against a real server."""
import array
import math
import os
import random
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import listen  # noqa: E402

RATE = listen.RATE


class FakeServer:
    def __init__(self, folder):
        self.folder = folder
        self.rate = RATE


FOLDER = tempfile.mkdtemp(prefix="listen-test-")


def tearDownModule():
    shutil.rmtree(FOLDER, ignore_errors=True)


def recorder_with(samples: array.array, pieces) -> listen.Recorder:
    """A Recorder that holds `samples` as if recorded, delivered as `pieces`."""
    recorder = listen.Recorder(FakeServer(FOLDER))
    with open(recorder.path, "wb") as f:
        f.write(samples.tobytes())
    recorder._pieces = list(pieces)
    return recorder


def deliveries(start: float, seconds: float, block: int, fast_ppm: float, seed: int = 1):
    """Pieces as the null sink and parec deliver them: a block of `block` samples due every
    block / rate seconds of a sink clock running `fast_ppm` fast, each read 0.1-3 ms late and
    now and then two blocks read together."""
    rng = random.Random(seed)
    pieces, first = [], 0
    while first < seconds * RATE:
        blocks = 2 if rng.random() < 0.2 else 1
        # Read once its last block was there. (Summing steps onto an epoch time would round.)
        last_due = start + (first + (blocks - 1) * block) / RATE / (1 + fast_ppm * 1e-6)
        pieces.append((last_due + rng.uniform(0.0001, 0.003), first, blocks * block))
        first += blocks * block
    return pieces


def tone(hz: float, ms: float, amplitude: int = 12000, harmonic: float = 0.0) -> list[int]:
    n = round(RATE * ms / 1000)
    return [round(amplitude * (math.sin(2 * math.pi * hz * i / RATE)
                               + harmonic * math.sin(4 * math.pi * hz * i / RATE)))
            for i in range(n)]


class MappingTest(unittest.TestCase):
    def test_follows_a_sink_clock_that_runs_fast(self):
        # 60 s at 1.7 per mille fast: a single offset would be 100 ms out at the end.
        start = 1_700_000_000.0
        pieces = deliveries(start, 60, 22, 1700)
        recorder = recorder_with(array.array("h", [0] * 10), pieces)
        for t, first, _ in pieces[:: len(pieces) // 50] + pieces[-1:]:
            due = start + first / RATE / (1 + 1700e-6)
            # Late by the least delay of the pieces around it, 0.1 ms at best.
            self.assertAlmostEqual(recorder.wall_time(first), due, delta=0.0005)
        self.assertAlmostEqual(recorder.drift(), -0.1, delta=0.002)
        self.assertEqual(recorder.jumps(), [])

    def test_reports_lost_samples(self):
        start = 1_700_000_000.0
        pieces = deliveries(start, 5, 219, 0)
        # From 2.5 s on, 10 ms of samples never arrive: later pieces come 10 ms later.
        cut = next(i for i, p in enumerate(pieces) if p[1] >= 2.5 * RATE)
        pieces = pieces[:cut] + [(t + 0.010, first, n) for t, first, n in pieces[cut:]]
        recorder = recorder_with(array.array("h", [0] * 10), pieces)
        jumps = recorder.jumps()
        self.assertEqual(len(jumps), 1)
        self.assertAlmostEqual(jumps[0][1], 0.010, delta=0.001)

    def test_sample_index_inverts_wall_time(self):
        recorder = recorder_with(array.array("h", [0] * 10), deliveries(100.0, 10, 219, 200))
        for i in (0, 12345, 200000, 400000):
            self.assertEqual(recorder.sample_index(recorder.wall_time(i)), i)


class OnsetTest(unittest.TestCase):
    def setUp(self):
        # 2 s of silence with sounds put in by the tests; 0.2 s after sample 0 is wall 10.2.
        self.samples = [0] * (2 * RATE)
        self.pieces = [(10.0 + i / 100, i * RATE // 100, RATE // 100) for i in range(200)]

    def put(self, at_ms: float, sound: list[int]):
        i = round(RATE * at_ms / 1000)
        self.samples[i:i + len(sound)] = sound

    def found(self, **kwargs):
        recorder = recorder_with(array.array("h", self.samples[: 2 * RATE]), self.pieces)
        return listen.onsets(recorder, **kwargs)

    def test_onset_time_duration_pitch_and_peak(self):
        self.put(300, tone(700, 150))
        self.put(900, tone(1100, 80, amplitude=20000))
        first, second = self.found()
        self.assertAlmostEqual(first.time, 10.3, delta=0.0002)
        self.assertAlmostEqual(first.duration, 0.150, delta=0.006)
        self.assertAlmostEqual(first.hz, 700, delta=3)
        self.assertAlmostEqual(second.time, 10.9, delta=0.0002)
        self.assertAlmostEqual(second.hz, 1100, delta=3)
        self.assertGreater(second.peak, 19000)

    def test_sounds_closer_than_the_quiet_are_one(self):
        self.put(300, tone(700, 100))
        self.put(450, tone(700, 100))  # 50 ms after the first ended
        self.put(800, tone(700, 100))  # 250 ms after
        found = self.found(quiet_ms=100)
        self.assertEqual(len(found), 2)
        self.assertAlmostEqual(found[0].duration, 0.250, delta=0.006)

    def test_the_strongest_partial_is_the_pitch(self):
        self.put(300, tone(500, 100, amplitude=8000, harmonic=2.0))  # the octave twice as strong
        (found,) = self.found()
        self.assertAlmostEqual(found.hz, 1000, delta=5)

    def test_quiet_sound_and_a_sound_already_going_are_not_onsets(self):
        self.put(0, tone(700, 120))  # going when the recording began
        self.put(600, tone(700, 100, amplitude=200))  # below the threshold
        self.assertEqual(self.found(), [])

    def test_a_stretch_of_the_recording(self):
        self.put(300, tone(700, 100))
        self.put(1200, tone(900, 100))
        (found,) = self.found(start=10.9, end=11.9)
        self.assertAlmostEqual(found.time, 11.2, delta=0.0002)
        self.assertAlmostEqual(found.hz, 900, delta=3)


if __name__ == "__main__":
    unittest.main()
