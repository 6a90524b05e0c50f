// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "uniform_random.h"

// Draws for the game from `random`, always 0 unless a test sets another; seeding only counts.
class ScriptedRandom : public RandomSource {
public:
    void seedRandomFromClock() override { ++seedCalls; }
    float nextRandom() override { return random(); }

    int seedCalls = 0;
    std::function<float()> random = [] { return 0.0f; };
};
