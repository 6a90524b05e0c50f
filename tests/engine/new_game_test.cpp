// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading and new games: what they reset, what they keep, and the indices that start them.

#include <gtest/gtest.h>

#include "game_fixture.h"

struct PriorState {
    const char* name;
    int scoringPicks;
    int ticks;
};
void PrintTo(const PriorState& c, std::ostream* out) {
    *out << c.name;
}

class NewGameFrom : public GameFixture, public testing::WithParamInterface<PriorState> {};

TEST_P(NewGameFrom, AnyStateGivesTheWaitingStateAndKeepsTheScoreBox) {
    for (int i = 0; i < GetParam().scoringPicks; ++i)
        answerScoring();
    tick(GetParam().ticks);
    const std::string scoreBefore = scoreBox();
    random.random = [] { return 0.999f; };
    game.Command1_Click(2);
    EXPECT_FALSE(controls.timerEnabled);
    EXPECT_TRUE(controls.frameEnabled);
    EXPECT_EQ(game.ElapsedSeconds, 0);
    EXPECT_EQ(game.Streak, 0);
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(secondsBox(), "");
    EXPECT_TRUE(controls.text2ReadOnly[kSecondsBox]);
    EXPECT_EQ(scoreBox(), scoreBefore);
    EXPECT_EQ(controls.list(ListId::Order).entry(1), "6"); // the new order is in place
    EXPECT_EQ(frameCaption(), kQuestionBank[0].question);
    EXPECT_EQ(controls.caption(CaptionId::UpperAnswer), kQuestionBank[0].answer0);
}

INSTANTIATE_TEST_SUITE_P(States, NewGameFrom,
                         testing::Values(PriorState{"Waiting", 0, 0}, PriorState{"Running", 2, 7},
                                         PriorState{"Over", 2, 60}),
                         [](const testing::TestParamInfo<PriorState>& info) {
                             return info.param.name;
                         });

using StartUp = GameFixture;

TEST_F(StartUp, LoadSeedsOnceAndShowsTheFirstQuestionWithEmptyBoxes) {
    EXPECT_EQ(random.seedCalls, 1);
    EXPECT_EQ(frameCaption(), kQuestionBank[0].question);
    EXPECT_EQ(controls.caption(CaptionId::UpperAnswer), kQuestionBank[0].answer0);
    EXPECT_EQ(controls.caption(CaptionId::LowerAnswer), kQuestionBank[0].answer1);
    EXPECT_EQ(secondsBox(), "");
    EXPECT_EQ(scoreBox(), "");
    EXPECT_FALSE(controls.hintVisible);
    EXPECT_FALSE(controls.timerEnabled);
    game.Command1_Click(2);
    EXPECT_EQ(random.seedCalls, 1);
}

TEST_F(StartUp, OnlyTheNewGameButtonIndexStartsANewGame) {
    answerScoring();
    for (std::int16_t index : {std::int16_t{0}, std::int16_t{1}, std::int16_t{3}})
        EXPECT_EQ(game.Command1_Click(index), Outcome::Ignored);
    EXPECT_EQ(game.Score, 1);
    EXPECT_TRUE(controls.timerEnabled);
}

TEST_F(StartUp, OnlyTheHintSpotRevealsTheHintListAndANewGameKeepsItShown) {
    for (std::int16_t index : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}})
        EXPECT_EQ(game.Label1_Click(index), Outcome::Ignored);
    EXPECT_FALSE(controls.hintVisible);
    EXPECT_EQ(game.Label1_Click(3), Outcome::HintShown);
    game.Label1_Click(3);
    EXPECT_TRUE(controls.hintVisible);
    game.Command1_Click(2);
    EXPECT_TRUE(controls.hintVisible);
}
