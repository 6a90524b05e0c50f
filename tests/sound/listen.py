# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens to what really reaches a sound server, for tests that time the game's cues.

SoundServer starts a private PulseAudio whose only output is a null sink named `rec` (44100 Hz,
mono), with its socket, home and runtime folder inside the caller's folder, so nothing of the
user's session is read or reached. Recorder records that sink's monitor with parec and maps
every recorded sample to the wall-clock time (time.time()) at which it reached the sink.
onsets() finds the sounds in a recording.

The mapping: parec writes into a pipe that a thread reads, noting the wall clock as each
piece arrives. The null sink renders a block at the moment its first sample is due, so a
piece that starts a block and is read at once gives t - first / rate = the offset of sample
0; a piece read late only gives more. The lowest value in each half second of recording,
interpolated between half seconds, is the mapping: the sink's clock runs slightly fast (see
Recorder.offset), so one offset for the whole recording would not do. `selftest` checks the
mapping against tones that paplay plays at known moments.

Stdlib only, Python 3.11 or later. Usage: python3 listen.py selftest
"""
from __future__ import annotations

import array
import bisect
import cmath
import math
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import wave
from dataclasses import dataclass, field

RATE = 44100
SINK = "rec"

__all__ = ["SoundServer", "Recorder", "Onset", "onsets", "write_tone", "RATE", "SINK"]


def _stop_process(process: subprocess.Popen, grace: float = 5.0) -> None:
    """Ends a process that this module started, by its own id: SIGTERM, then SIGKILL."""
    if process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class SoundServer:
    """A private PulseAudio with one null sink `rec`, living in `folder` (which must exist).

    `env` holds what a client needs to reach this server and no other: merge it into the
    client's environment. The server runs while the context is open and is stopped by its
    process id on exit. PulseAudio warns when run as root but works, without --system."""

    def __init__(self, folder: str | os.PathLike, rate: int = RATE, timeout: float = 10.0,
                 rewinds: bool = False):
        self.folder = os.path.abspath(folder)
        self.rate = rate
        # Without rewinds (the default), the null sink mixes a new stream in at its next block
        # instead of rewriting blocks already rendered, which the monitor has passed on:
        # rewinds would add samples to the recording at each new stream.
        self.rewinds = rewinds
        self.timeout = timeout
        self.socket = os.path.join(self.folder, "native")
        if len(os.fsencode(self.socket)) >= 108:  # sun_path, with its terminating zero
            raise ValueError(f"the socket's path is too long for a Unix socket: {self.socket}")
        self.log_path = os.path.join(self.folder, "pulseaudio.log")
        self.process: subprocess.Popen | None = None
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        client_conf = os.path.join(self.folder, "client.conf")
        self.env = {
            "PULSE_SERVER": "unix:" + self.socket,
            # No client may start a server of its own when this one is gone.
            "PULSE_CLIENTCONFIG": client_conf,
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            # The cookie that the server writes; anonymous access makes it optional.
            "PULSE_COOKIE": os.path.join(home, ".config", "pulse", "cookie"),
        }
        self._client_conf = client_conf
        self._home = home
        self._runtime = runtime

    def client_env(self, base: dict | None = None) -> dict:
        """`base` (default: this process's environment) with this server's variables."""
        env = dict(os.environ if base is None else base)
        env.update(self.env)
        return env

    def __enter__(self) -> "SoundServer":
        for d in (self._home, self._runtime, os.path.join(self._home, ".config")):
            os.makedirs(d, mode=0o700, exist_ok=True)
        with open(self._client_conf, "w") as f:
            f.write("autospawn = no\n")
        script = os.path.join(self.folder, "server.pa")
        with open(script, "w") as f:
            f.write(
                f"load-module module-native-protocol-unix socket={self.socket} auth-anonymous=1\n"
                f"load-module module-null-sink sink_name={SINK} rate={self.rate} channels=1"
                f"{'' if self.rewinds else ' norewinds=1'}\n"
                f"set-default-sink {SINK}\n"
            )
        env = self.client_env()
        # No session bus: the server would try to autolaunch one through X11.
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.folder, "no-bus")
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        env.setdefault("TMPDIR", self.folder)
        command = [
            "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
            "--system=no", "--realtime=no", "--high-priority=no", "--log-target=stderr",
            "-F", script,
        ]
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                            stdout=log, stderr=subprocess.STDOUT)
        try:
            self._wait_until_answering()
        except BaseException:
            self.stop()
            raise
        return self

    def _wait_until_answering(self) -> None:
        deadline = time.monotonic() + self.timeout
        while True:
            if self.process.poll() is not None:
                raise RuntimeError(f"pulseaudio exited with {self.process.returncode}: "
                                   + self.log())
            answered = subprocess.run(["pactl", "info"], env=self.client_env(),
                                      stdin=subprocess.DEVNULL, capture_output=True, text=True)
            if answered.returncode == 0 and f"Default Sink: {SINK}" in answered.stdout:
                return
            if time.monotonic() > deadline:
                raise RuntimeError("pulseaudio did not answer: " + self.log())
            time.sleep(0.05)

    def log(self) -> str:
        try:
            with open(self.log_path, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def pactl(self, *args: str) -> str:
        """Runs pactl against this server and returns what it printed; raises on failure."""
        done = subprocess.run(["pactl", *args], env=self.client_env(), stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, check=True)
        return done.stdout

    def stop(self) -> None:
        if self.process is not None:
            _stop_process(self.process)
            self.process = None

    def __exit__(self, *exc) -> None:
        self.stop()


class Recorder:
    """Records the server's sink `rec` while the context is open.

    parec writes into a pipe that a thread of this object reads, appending to a raw file
    (s16le, mono) and noting for each piece the wall clock and the samples before it; the
    module's docstring says how that maps samples to wall time.

    __enter__ returns once samples are flowing: nothing timed may be played before. Stopping
    ends parec; samples() and wall_time() work before and after."""

    BUCKET = 0.5  # seconds of recording per lowest-lag estimate

    def __init__(self, server: SoundServer, latency_msec: int = 5, timeout: float = 10.0):
        self.server = server
        self.rate = server.rate
        self.latency_msec = latency_msec
        self.timeout = timeout
        self.path = os.path.join(server.folder, f"rec-{os.getpid()}-{id(self):x}.raw")
        self.process: subprocess.Popen | None = None
        self._pieces: list[tuple[float, int, int]] = []  # (wall time, first sample, samples)
        self._lock = threading.Lock()
        self._thread: threading.Thread | None = None
        self._lowest: list[tuple[int, float]] | None = None

    def __enter__(self) -> "Recorder":
        outputs_before = self._source_outputs()
        self.process = subprocess.Popen(
            ["parec", "-d", SINK + ".monitor", "--raw", "--format=s16le",
             f"--rate={self.rate}", "--channels=1", f"--latency-msec={self.latency_msec}"],
            env=self.server.client_env(), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.PIPE, bufsize=0)
        self._thread = threading.Thread(target=self._read, name="recorder", daemon=True)
        self._thread.start()
        try:
            self._kick_sink(outputs_before)
            self._wait_for_flow()
        except BaseException:
            self.stop()
            raise
        return self

    def _source_outputs(self) -> int:
        return len(self.server.pactl("list", "short", "source-outputs").splitlines())

    def _kick_sink(self, outputs_before: int) -> None:
        # The idle null sink sleeps in 2 s blocks and takes parec's latency only at its next
        # wake-up: parec's first data would come after up to 2 s. Suspending and resuming the
        # sink once parec's stream exists starts it afresh in small blocks. Anything playing
        # at that moment is cut, which is why nothing may play before __enter__ returns.
        deadline = time.monotonic() + self.timeout
        while self._source_outputs() <= outputs_before:
            if self.process.poll() is not None or time.monotonic() > deadline:
                return  # _wait_for_flow says why
            time.sleep(0.01)
        self.server.pactl("suspend-sink", SINK, "1")
        self.server.pactl("suspend-sink", SINK, "0")

    def _read(self) -> None:
        fd = self.process.stdout.fileno()
        carry = b""  # an odd byte, when a piece ends inside a sample
        total = 0
        with open(self.path, "wb", buffering=0) as out:
            while True:
                data = os.read(fd, 1 << 16)
                now = time.time()
                if not data:
                    break
                out.write(data)
                data = carry + data
                whole = len(data) // 2
                carry = data[whole * 2:]
                if whole:
                    with self._lock:
                        self._pieces.append((now, total, whole))
                        self._lowest = None
                    total += whole

    def _wait_for_flow(self) -> None:
        # Flowing: pieces have kept coming for 0.1 s.
        deadline = time.monotonic() + self.timeout
        while True:
            if self.process.poll() is not None:
                raise RuntimeError("parec exited: " + self.process.stderr.read().decode(
                    errors="replace"))
            with self._lock:
                pieces = list(self._pieces)
            if len(pieces) >= 5 and pieces[-1][0] - pieces[0][0] >= 0.1:
                return
            if time.monotonic() > deadline:
                raise RuntimeError("parec recorded nothing within %.0f s" % self.timeout)
            time.sleep(0.01)

    def stop(self) -> None:
        """Ends the recording once what reached the sink until now has been read."""
        if self.process is not None:
            try:
                self.wait_for(time.time())
            except RuntimeError:
                pass
            _stop_process(self.process)
            if self._thread is not None:
                self._thread.join()
            self.process.stdout.close()
            self.process.stderr.close()
            self.process = None

    def __exit__(self, *exc) -> None:
        self.stop()

    def samples(self, first: int = 0, end: int | None = None) -> array.array:
        """The recorded samples [first, end) (default: all so far), as int16 (array 'h')."""
        data = array.array("h")
        first = max(0, first)
        with open(self.path, "rb") as f:
            f.seek(2 * first)
            raw = f.read(-1 if end is None else max(0, 2 * (end - first)))
        data.frombytes(raw[: len(raw) // 2 * 2])
        if sys.byteorder == "big":
            data.byteswap()
        return data

    def pieces(self) -> list[tuple[float, int, int]]:
        """What was read: (wall time, first sample, samples) for each read of the pipe."""
        with self._lock:
            return list(self._pieces)

    def _lows(self) -> list[tuple[int, float]]:
        """(first sample, lag) of the piece with the lowest lag in each half second."""
        with self._lock:
            if self._lowest is None:
                lowest: dict[int, tuple[int, float]] = {}
                step = self.BUCKET * self.rate
                for t, first, _ in self._pieces:
                    b = int(first // step)
                    lag = t - first / self.rate
                    if b not in lowest or lag < lowest[b][1]:
                        lowest[b] = (first, lag)
                self._lowest = [lowest[b] for b in sorted(lowest)]
            return self._lowest

    def offset(self, sample_index: float = 0) -> float:
        """Wall time at which sample 0 would have reached the sink, as judged around
        `sample_index`: interpolated between the lowest lags of the half seconds on either
        side. The sink's clock does not run at the wall clock's rate: the null sink counts
        each block's duration in whole microseconds, rounded down, so it runs 0.2 ‰ fast with
        5 ms blocks and 1.7 ‰ with 0.5 ms blocks; a single offset would be 12 ms or more out
        after a minute."""
        lows = self._lows()
        if not lows:
            raise RuntimeError("nothing recorded yet")
        if len(lows) == 1:
            return lows[0][1]
        # Before the first and after the last half second, the nearest two are extended.
        k = bisect.bisect_right([first for first, _ in lows], sample_index)
        k = min(max(k, 1), len(lows) - 1)
        (x0, y0), (x1, y1) = lows[k - 1], lows[k]
        return y0 + (y1 - y0) * (sample_index - x0) / (x1 - x0)

    def jumps(self, limit: float = 0.002) -> list[tuple[float, float]]:
        """Where the offset moved by more than `limit` seconds from one half second to the
        next, as (wall time, seconds moved): samples lost (the offset rises) or added. Near a
        jump the mapping may be off by up to its size."""
        lows = self._lows()
        return [(y1 + x1 / self.rate, y1 - y0)
                for (x0, y0), (x1, y1) in zip(lows, lows[1:]) if abs(y1 - y0) > limit]

    def drift(self) -> float:
        """How far the offset moved from the first half second to the last, in seconds."""
        lows = self._lows()
        return lows[-1][1] - lows[0][1] if lows else 0.0

    def wall_time(self, sample_index: float) -> float:
        """The wall-clock time (time.time()) at which that sample reached the sink."""
        return self.offset(sample_index) + sample_index / self.rate

    def sample_index(self, wall: float) -> int:
        """The sample that reached the sink at wall-clock time `wall` (may be out of range)."""
        guess = (wall - self.offset()) * self.rate
        return round((wall - self.offset(guess)) * self.rate)

    def recorded(self) -> int:
        """Samples recorded so far."""
        with self._lock:
            if not self._pieces:
                return 0
            t, first, count = self._pieces[-1]
            return first + count

    def wait_for(self, wall: float) -> None:
        """Returns once the sample due at wall time `wall` has been recorded."""
        deadline = time.monotonic() + max(0.0, wall - time.time()) + self.timeout
        while self.recorded() <= self.sample_index(wall):
            if self.process is None or self.process.poll() is not None:
                raise RuntimeError("parec is not running")
            if time.monotonic() > deadline:
                raise RuntimeError("the recording stopped growing")
            time.sleep(0.005)


@dataclass
class Onset:
    """A sound in a recording: it starts at wall time `time` after at least quiet_ms of quiet
    and lasts `duration` seconds until the next such quiet; `hz` is the strongest frequency of
    its first 46 ms, `peak` its largest absolute sample; `index` its first sample."""
    time: float
    duration: float
    hz: float
    peak: int
    index: int
    end_index: int = field(repr=False)


def _fft(values: list[complex]) -> list[complex]:
    """In-place iterative radix-2 FFT; len(values) must be a power of two."""
    n = len(values)
    j = 0
    for i in range(1, n):
        bit = n >> 1
        while j & bit:
            j ^= bit
            bit >>= 1
        j |= bit
        if i < j:
            values[i], values[j] = values[j], values[i]
    size = 2
    while size <= n:
        step = cmath.exp(-2j * math.pi / size)
        half = size // 2
        twiddles = [step ** k for k in range(half)]
        for start in range(0, n, size):
            for k in range(half):
                a = values[start + k]
                b = values[start + k + half] * twiddles[k]
                values[start + k] = a + b
                values[start + k + half] = a - b
        size *= 2
    return values


def dominant_hz(segment, rate: int = RATE, low: float = 50.0) -> float:
    """The strongest frequency above `low` Hz in `segment` (2048 samples or fewer, Hann
    window, zero-padded to 8192, the peak refined by a parabola through its neighbours)."""
    segment = list(segment[:2048])
    m = len(segment)
    if m < 16:
        return 0.0
    n = 8192
    values = [complex(segment[i] * (0.5 - 0.5 * math.cos(2 * math.pi * i / (m - 1))))
              for i in range(m)]
    values.extend([0j] * (n - m))
    spectrum = [abs(v) for v in _fft(values)[: n // 2]]
    first = max(1, int(low * n / rate))
    k = max(range(first, n // 2 - 1), key=spectrum.__getitem__)
    a, b, c = (math.log(spectrum[k + d] + 1e-9) for d in (-1, 0, 1))
    shift = 0.5 * (a - c) / (a - 2 * b + c) if (a - 2 * b + c) != 0 else 0.0
    return (k + shift) * rate / n


def onsets(recorder: Recorder, threshold: float = 300.0, quiet_ms: float = 100.0,
           window_ms: float = 5.0, start: float | None = None,
           end: float | None = None) -> list[Onset]:
    """The sounds in the recording, or in its stretch from wall time `start` to `end`: 5 ms
    windows whose RMS reaches `threshold` (int16 units) after at least `quiet_ms` of windows
    below it. The onset is refined to the first sample, in that window or the one before,
    whose magnitude reaches the threshold. Silence before the stretch's first window does not
    count as quiet: a sound already playing when the stretch begins is not an onset. A sound
    still going at the stretch's end is given the duration it had until then."""
    first = 0 if start is None else max(0, recorder.sample_index(start))
    x = recorder.samples(first, None if end is None else recorder.sample_index(end))
    rate = recorder.rate
    w = max(1, round(rate * window_ms / 1000))
    need_quiet = math.ceil(quiet_ms / window_ms)
    limit = threshold * threshold * w
    found: list[Onset] = []
    quiet = 0
    begun = None  # first sample of the sound being followed
    last_loud_end = 0
    for begin in range(0, len(x) - w + 1, w):
        chunk = x[begin:begin + w]
        loud = sum(map(int.__mul__, chunk, chunk)) >= limit
        if loud:
            if begun is None and quiet >= need_quiet:
                onset = begin
                for i in range(max(0, begin - w), begin + w):
                    if abs(x[i]) >= threshold:
                        onset = i
                        break
                begun = onset
            quiet = 0
            last_loud_end = begin + w
        else:
            quiet += 1
            if begun is not None and quiet >= need_quiet:
                found.append(_make_onset(recorder, x, first, begun, last_loud_end))
                begun = None
    if begun is not None:
        found.append(_make_onset(recorder, x, first, begun, last_loud_end))
    return found


def _make_onset(recorder: Recorder, x, first: int, start: int, end: int) -> Onset:
    rate = recorder.rate
    head = x[start:min(end, start + 2048)]
    return Onset(time=recorder.wall_time(first + start), duration=(end - start) / rate,
                 hz=dominant_hz(head, rate), peak=max(abs(v) for v in x[start:end]),
                 index=first + start, end_index=first + end)


def write_tone(path: str | os.PathLike, hz: float, ms: float, amplitude: float = 0.5,
               rate: int = RATE, fade_ms: float = 2.0) -> None:
    """A mono 16-bit WAV of a sine tone with a short linear fade at both ends."""
    n = round(rate * ms / 1000)
    fade = max(1, round(rate * fade_ms / 1000))
    data = array.array("h")
    for i in range(n):
        gain = min(1.0, (i + 1) / fade, (n - i) / fade)
        data.append(round(32767 * amplitude * gain * math.sin(2 * math.pi * hz * i / rate)))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(os.fspath(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(data.tobytes())


# The selftest. Between paplay's start and its first sample at the sink lie its own start-up
# (exec, connecting, creating its stream), which it reports on --verbose as "Stream
# successfully created", and then the wait for the sink's next block, as the null sink mixes a
# new stream in at its next block (norewinds). The mapping passes when every tone is heard
# after its paplay was started, no earlier than paplay's report (less EARLY_SLACK, for the
# thread that reads the report) and no later than the report plus one block plus LATE_SLACK.
TONES = [440, 520, 600, 680, 760, 840, 920, 1000, 1100, 1200]
TONE_MS = 120
EARLY_SLACK = 0.002  # seconds
LATE_SLACK = 0.003  # seconds
MAX_STARTUP = 0.5  # seconds; beyond this paplay itself is broken or the machine overloaded
READY = "Stream successfully created"


def _play_timed(path: str, env: dict) -> tuple[float, subprocess.Popen, dict]:
    """Starts paplay --verbose on `path`; notes the wall time just before the start and, in a
    thread, when each line that paplay prints is read."""
    marks: dict = {}
    started = time.time()
    process = subprocess.Popen(["paplay", "--verbose", "-d", SINK, path], env=env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True, bufsize=1)

    def read() -> None:
        for line in process.stderr:
            marks.setdefault(line.strip(), time.time())

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    marks["_reader"] = reader
    return started, process, marks


def selftest(out=sys.stdout) -> int:
    folder = tempfile.mkdtemp(prefix="listen-selftest-")
    os.environ["TMPDIR"] = folder  # this process's and its children's temporary files
    failures = []
    try:
        with SoundServer(folder) as server, Recorder(server) as recorder:
            env = server.client_env()
            plays = []
            for number, hz in enumerate(TONES):
                path = os.path.join(folder, f"tone{number}.wav")
                write_tone(path, hz, TONE_MS)
                # 0.5-0.7 s apart, uneven, so that the tones do not keep one phase to the blocks.
                time.sleep(0.5 + 0.02 * (number * 7 % 11))
                plays.append((hz, *_play_timed(path, env)))
            for hz, started, process, marks in plays:
                process.wait(10)
                marks["_reader"].join(5)
            recorder.stop()
            found = onsets(recorder)
            jumps = recorder.jumps()
            drift = recorder.drift()
        block = recorder.latency_msec / 1000
        print(f"{len(TONES)} tones of {TONE_MS} ms played with paplay at 0.5-0.7 s intervals, "
              f"recorded with parec ({recorder.latency_msec} ms blocks) at {RATE} Hz", file=out)
        print(f"offset drift {drift * 1000:+.2f} ms over the run, jumps: {jumps or 'none'}",
              file=out)
        print("   Hz  heard Hz  onset-start  ready-start  onset-ready  duration", file=out)
        delays, readies, waits = [], [], []
        starts = sorted(p[1] for p in plays)
        for hz, started, process, marks in plays:
            ready = next((t for line, t in marks.items() if line.startswith(READY)), None)
            later = [t for t in starts if t > started]
            match = [o for o in found
                     if started - 0.1 <= o.time < (later[0] - 0.1 if later else math.inf)]
            if process.returncode != 0:
                failures.append(f"paplay exited with {process.returncode} for {hz} Hz")
            if ready is None:
                failures.append(f"{hz} Hz: paplay never reported its stream ready")
            if len(match) != 1:
                failures.append(f"{hz} Hz: {len(match)} sounds heard after its start")
                print(f"{hz:5d}  {len(match)} sounds heard", file=out)
                continue
            o = match[0]
            delay = o.time - started
            delays.append(delay)
            line = f"{hz:5d}  {o.hz:8.1f}  {delay * 1000:8.1f} ms"
            if ready is not None:
                readies.append(ready - started)
                waits.append(o.time - ready)
                line += f"  {(ready - started) * 1000:8.1f} ms  {(o.time - ready) * 1000:8.1f} ms"
            print(f"{line}  {o.duration * 1000:5.0f} ms", file=out)
            if abs(o.hz - hz) > 0.02 * hz:
                failures.append(f"{hz} Hz heard as {o.hz:.1f} Hz")
            if abs(o.duration * 1000 - TONE_MS) > 10:
                failures.append(f"{hz} Hz lasted {o.duration * 1000:.0f} ms")
            if delay < 0:
                failures.append(f"{hz} Hz heard {-delay * 1000:.1f} ms before paplay started")
            if ready is not None:
                if o.time < ready - EARLY_SLACK:
                    failures.append(f"{hz} Hz heard {(ready - o.time) * 1000:.1f} ms before "
                                    "paplay's stream was ready")
                if o.time > ready + block + LATE_SLACK:
                    failures.append(f"{hz} Hz heard {(o.time - ready) * 1000:.1f} ms after "
                                    "paplay's stream was ready")
                if ready - started > MAX_STARTUP:
                    failures.append(f"paplay took {(ready - started) * 1000:.0f} ms to start")
        if len(found) != len(TONES):
            failures.append(f"{len(found)} sounds heard in all, {len(TONES)} played")
        if jumps:
            failures.append(f"the mapping jumped: {jumps}")
        for name, values in (("onset-start", delays), ("paplay start-up (ready-start)", readies),
                             ("onset-ready", waits)):
            if values:
                print(f"{name}: median {_median(values) * 1000:.1f} ms, "
                      f"min {min(values) * 1000:.1f} ms, max {max(values) * 1000:.1f} ms",
                      file=out)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    for failure in failures:
        print("FAIL: " + failure, file=out)
    print("selftest: " + ("failed" if failures else "passed"), file=out)
    return 1 if failures else 0


def _median(values: list[float]) -> float:
    s = sorted(values)
    m = len(s) // 2
    return s[m] if len(s) % 2 else (s[m - 1] + s[m]) / 2


def main(argv: list[str]) -> int:
    if argv[1:] == ["selftest"]:
        return selftest()
    print("usage: listen.py selftest", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
