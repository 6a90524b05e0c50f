// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random generator: its range and its repeatability from a seed.

#include <gtest/gtest.h>

#include "uniform_random.h"

// Checks the generator's range at its extreme inputs, its average over many draws, and that a seed
// fixes the sequence.
TEST(UniformRandom, ExtremeBitsStayInsideTheHalfOpenRange) {
    EXPECT_EQ(UniformRandom::fromBits(0), 0.0f);
    EXPECT_LT(UniformRandom::fromBits(0xFFFFFFFFu), 1.0f);
    // The shift leaves 2^24 - 1, which a float holds exactly.
    EXPECT_EQ(UniformRandom::fromBits(0xFFFFFFFFu), 1.0f - 0x1p-24f);
}

TEST(UniformRandom, DrawsLieInZeroToOneAndSpreadOverIt) {
    UniformRandom random;
    random.seed(12345);
    double sum = 0;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const float u = random.next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        sum += u;
    }
    // The mean of this many uniform draws strays by about 0.001, so 0.01 leaves ample room.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(UniformRandom, SameSeedGivesSameSequenceOtherSeedAnother) {
    UniformRandom a, b, c;
    a.seed(7);
    b.seed(7);
    c.seed(8);
    bool differs = false;
    for (int i = 0; i < 10; ++i) {
        const float u = a.next();
        EXPECT_EQ(u, b.next());
        // Gathered over ten draws, since one pair could coincide.
        differs = differs || u != c.next();
    }
    EXPECT_TRUE(differs);
}
