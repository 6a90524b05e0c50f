// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The countdown: each tick, the end of a game at the sixtieth, and the game's phase.

#include <gtest/gtest.h>

#include <limits>

#include "game_fixture.h"

using Countdown = GameFixture;

TEST_F(Countdown, EachTickShowsTheSecondsLeft) {
    answerScoring();
    EXPECT_EQ(secondsBox(), "");
    tick();
    EXPECT_EQ(secondsBox(), "59");
    tick(58);
    EXPECT_EQ(secondsBox(), "1");
    EXPECT_TRUE(screen().timer1Enabled);
    EXPECT_TRUE(screen().frame1Enabled);
}

TEST_F(Countdown, SixtiethTickShowsZeroAndEndsTheGame) {
    answerScoring();
    tick(60);
    EXPECT_EQ(game.ElapsedSeconds, 60);
    EXPECT_EQ(secondsBox(), "0");
    EXPECT_FALSE(screen().timer1Enabled);
    EXPECT_FALSE(screen().frame1Enabled);
    EXPECT_EQ(scoreBox(), "1");
}

TEST_F(Countdown, LosingPicksDoNotResetTheElapsedSeconds) {
    answerScoring();
    tick(5);
    answerLosing();
    answerLosing();
    EXPECT_EQ(game.ElapsedSeconds, 5);
    EXPECT_TRUE(screen().timer1Enabled);
    tick();
    EXPECT_EQ(secondsBox(), "54");
}

// The phase each event hands back is the one its controls show: counting down while the timer
// runs, over once the frame takes no answers, waiting otherwise.
TEST_F(Countdown, ThePhaseIsWhatTheTimerAndTheFrameShow) {
    const auto shown = [this] {
        return !screen().frame1Enabled  ? GamePhase::Over
               : screen().timer1Enabled ? GamePhase::Running
                                        : GamePhase::Waiting;
    };
    const auto expectShown = [&](const char* after, GamePhase want) {
        EXPECT_EQ(last.phase, want) << after;
        EXPECT_EQ(last.phase, shown()) << after;
    };
    expectShown("loading", GamePhase::Waiting);
    answerLosing();
    expectShown("a losing first pick", GamePhase::Running);
    command1(kNewGameButton);
    expectShown("a new game while counting down", GamePhase::Waiting);
    answerScoring();
    tick(59);
    expectShown("59 ticks", GamePhase::Running);
    tick();
    expectShown("the 60th tick", GamePhase::Over);
    label1(kHintSpot);
    expectShown("the hint spot once over", GamePhase::Over);
    command1(kNewGameButton);
    answerScoring();
    game.Streak = std::numeric_limits<std::int16_t>::max();
    answerScoring();
    expectShown("a scoring pick at the streak limit", GamePhase::Over);
}
