// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "game_fixture.h"

using Countdown = GameFixture;

TEST_F(Countdown, EachTickShowsTheSecondsLeft) {
    answerScoring();
    EXPECT_EQ(remainingBox(), "");
    tick();
    EXPECT_EQ(remainingBox(), "59");
    tick(58);
    EXPECT_EQ(remainingBox(), "1");
    EXPECT_TRUE(controls.timerEnabled);
    EXPECT_TRUE(controls.frameEnabled);
}

TEST_F(Countdown, SixtiethTickShowsZeroAndEndsTheGame) {
    answerScoring();
    tick(60);
    EXPECT_EQ(game.ElapsedSeconds, 60);
    EXPECT_EQ(remainingBox(), "0");
    EXPECT_FALSE(controls.timerEnabled);
    EXPECT_FALSE(controls.frameEnabled);
    EXPECT_EQ(scoreBox(), "1");
}

TEST_F(Countdown, LosingPicksDoNotResetTheElapsedSeconds) {
    answerScoring();
    tick(5);
    answerLosing();
    answerLosing();
    EXPECT_EQ(game.ElapsedSeconds, 5);
    EXPECT_TRUE(controls.timerEnabled);
    tick();
    EXPECT_EQ(remainingBox(), "54");
}
