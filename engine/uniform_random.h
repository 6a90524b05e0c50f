// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <random>

// Uniform draws in [0, 1) for the question order. The seed comes from outside, so the
// caller decides whether it is the clock or a fixed value.
class UniformRandom {
public:
    void seed(std::uint64_t value);
    float next();

    // Maps 32 random bits to [0, 1): only the top 24 bits are kept, so every result is a
    // multiple of 2^-24 and the largest is 1 - 2^-24, never 1.
    static float fromBits(std::uint32_t bits);

private:
    std::mt19937 engine_;
};

// Where the game takes its draws from: seeded once, from the clock, when the window loads.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedRandomFromClock() = 0;
    // Uniform in [0, 1).
    virtual float nextRandom() = 0;
};

// The game's generator, seeded from the clock it is given; the clock is read only when seeding.
class ClockSeededRandom : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;
    explicit ClockSeededRandom(Clock clock);

    void seedRandomFromClock() override;
    float nextRandom() override;

private:
    Clock clock_;
    UniformRandom random_;
};
