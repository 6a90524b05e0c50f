// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every sound probe shares. A probe is run as `probe MODE SEED WAV`:
//   none  creates the QCoreApplication and exits: the cost of the program itself;
//   init  also initialises its sound library until a cue could be played, and exits;
//   play  initialises, then plays the cue kPlays times: the first 0.5 s after being ready,
//         the others at gaps drawn from [0.4, 0.7] s with SEED.
// It prints, once done, "start T", "ready T", "play I T" (the wall clock just before the
// play call) and "done T", T in seconds since the epoch, as time.time() counts them, so
// that the caller can set them against the sink's recording. The cue is the same 150 ms
// tone everywhere: synthesised in memory here, or read from WAV, written from the same
// formula by the caller.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace probe {

constexpr int kRate = 44100;
constexpr int kPlays = 31;
constexpr double kCueHz = 880.0;
constexpr double kCueMs = 150.0;

inline double wall_now() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

enum class Mode { none, init, play };

struct Args {
    Mode mode = Mode::none;
    unsigned seed = 1;
    std::string wav;
};

inline Args parse(int argc, char** argv) {
    Args a;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s none|init|play [SEED] [WAV]\n", argv[0]);
        std::exit(2);
    }
    const std::string m = argv[1];
    a.mode = m == "play" ? Mode::play : m == "init" ? Mode::init : Mode::none;
    if (argc > 2)
        a.seed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
    if (argc > 3)
        a.wav = argv[3];
    return a;
}

// The moments of the plays, as offsets in seconds from the moment of being ready.
inline std::vector<double> schedule(unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> gap(0.4, 0.7);
    std::vector<double> at;
    double t = 0.5;
    for (int i = 0; i < kPlays; ++i) {
        at.push_back(t);
        t += gap(gen);
    }
    return at;
}

// The cue as mono s16 samples: a sine at half scale, 2 ms linear fades at both ends.
inline std::vector<int16_t> cue() {
    const int n = static_cast<int>(std::lround(kRate * kCueMs / 1000));
    const int fade = static_cast<int>(std::lround(kRate * 2.0 / 1000));
    std::vector<int16_t> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double gain = std::min({1.0, double(i + 1) / fade, double(n - i) / fade});
        s[static_cast<size_t>(i)] = static_cast<int16_t>(
            std::lround(32767 * 0.5 * gain * std::sin(2 * M_PI * kCueHz * i / kRate)));
    }
    return s;
}

// Lines are kept until the end, so that no output happens between plays.
struct Log {
    std::vector<std::string> lines;
    void mark(const char* what, double t) {
        char b[96];
        std::snprintf(b, sizeof b, "%s %.6f", what, t);
        lines.emplace_back(b);
    }
    void play(int i, double t) {
        char b[96];
        std::snprintf(b, sizeof b, "play %d %.6f", i, t);
        lines.emplace_back(b);
    }
    void flush() {
        for (const auto& l : lines)
            std::printf("%s\n", l.c_str());
        std::fflush(stdout);
    }
};

inline void sleep_until_wall(double t) {
    const double d = t - wall_now();
    if (d > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(d));
}

} // namespace probe
