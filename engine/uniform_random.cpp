// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question order's random numbers: a seeded generator, uniform in [0, 1).

#include "uniform_random.h"

#include <cmath>
#include <utility>

// Seeds a Mersenne Twister from both halves of a 64-bit clock value and turns one 32-bit output
// into a float for each draw.
void UniformRandom::seed(std::uint64_t value) {
    std::seed_seq sequence{static_cast<std::uint32_t>(value),
                           static_cast<std::uint32_t>(value >> 32)};
    engine_.seed(sequence);
}

float UniformRandom::next() {
    return fromBits(static_cast<std::uint32_t>(engine_()));
}

float UniformRandom::fromBits(std::uint32_t bits) {
    // A float holds 24 significant bits, so the shifted value converts exactly; unshifted,
    // 0xffffffff would round up and give 1.
    return std::ldexp(static_cast<float>(bits >> 8), -24);
}

ClockSeededRandom::ClockSeededRandom(Clock clock) : clock_(std::move(clock)) {}

void ClockSeededRandom::seedRandomFromClock() {
    random_.seed(clock_());
}

float ClockSeededRandom::nextRandom() {
    return random_.next();
}
