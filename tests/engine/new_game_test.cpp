// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading and new games: what they reset, what they keep, and the indices that start them.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "game_fixture.h"

// Brings a loaded game into some state through fixture events, then checks what a new game or a
// click resets and what it leaves alone. The parameterized suite starts a new game from a waiting,
// a running and a finished game; the StartUp tests cover loading, the indices that count and the
// hint rows reported as changed. Each event overwrites the fixture's last result, so screen checks
// speak of the latest event only.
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
    // The picks come first because the first one starts the timer. For Waiting, tick(0) sends
    // nothing and the screen is still the one from loading.
    tick(GetParam().ticks);
    // A copy, since scoreBox() returns a reference into the last result, which the new game
    // overwrites; a reference would be compared with itself.
    const std::string scoreBefore = scoreBox();
    // Loading drew zeros and left bank order, so entry 1 was 1. Draws of 0.999 take pool entry 100
    // mod n: 100 mod 20 is 0, then 100 mod 19 is 5, which is row 6 once row 0 is gone. Row 0 stays
    // first, so the caption is still its question.
    random.random = [] { return 0.999f; };
    command1(2);
    EXPECT_FALSE(screen().timer1Enabled);
    EXPECT_TRUE(screen().frame1Enabled);
    EXPECT_EQ(game.ElapsedSeconds, 0);
    EXPECT_EQ(game.Streak, 0);
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(secondsBox(), "");
    EXPECT_TRUE(screen().secondsBoxReadOnly);
    EXPECT_EQ(scoreBox(), scoreBefore);
    EXPECT_EQ(game.List1(ListId::Order).entry(1), "6"); // the new order is in place
    EXPECT_EQ(frameCaption(), kQuestionBank[0].question);
    EXPECT_EQ(screen().question.upperAnswer, kQuestionBank[0].answer0);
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
    EXPECT_EQ(screen().question.upperAnswer, kQuestionBank[0].answer0);
    EXPECT_EQ(screen().question.lowerAnswer, kQuestionBank[0].answer1);
    EXPECT_EQ(secondsBox(), "");
    EXPECT_EQ(scoreBox(), "");
    EXPECT_FALSE(screen().hintVisible);
    EXPECT_FALSE(screen().timer1Enabled);
    command1(2);
    EXPECT_EQ(random.seedCalls, 1);
}

TEST_F(StartUp, OnlyTheNewGameButtonIndexStartsANewGame) {
    answerScoring();
    for (std::int16_t index : {std::int16_t{0}, std::int16_t{1}, std::int16_t{3}})
        EXPECT_EQ(command1(index).outcome, Outcome::Ignored);
    EXPECT_EQ(game.Score, 1);
    EXPECT_TRUE(screen().timer1Enabled);
}

TEST_F(StartUp, OnlyTheHintSpotRevealsTheHintListAndANewGameKeepsItShown) {
    for (std::int16_t index : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}})
        EXPECT_EQ(label1(index).outcome, Outcome::Ignored);
    EXPECT_FALSE(screen().hintVisible);
    EXPECT_EQ(label1(3).outcome, Outcome::HintShown);
    // A second click must leave the list shown, not toggle it.
    label1(3);
    EXPECT_TRUE(screen().hintVisible);
    command1(2);
    EXPECT_TRUE(screen().hintVisible);
}

// The window rewrites only the hint rows a new game changes: the first game fills every row, a
// new game names exactly the rows whose key it changed, and answers change none.
TEST_F(StartUp, OnlyTheHintRowsWhoseKeyChangedAreHandedBackAsChanged) {
    std::vector<int> everyRow(kBankRows);
    std::iota(everyRow.begin(), everyRow.end(), 0);
    EXPECT_EQ(last.changed.hintRowsChanged, everyRow);

    const std::vector<std::string> before = game.List1(ListId::Hint).entries();
    random.random = [] { return 0.999f; };
    command1();
    std::vector<int> changed;
    for (int p = 0; p < kBankRows; ++p)
        if (game.List1(ListId::Hint).entry(p) != before[static_cast<size_t>(p)])
            changed.push_back(p);
    // Without this, two empty lists would match and the comparison below would prove nothing.
    EXPECT_FALSE(changed.empty());
    EXPECT_EQ(last.changed.hintRowsChanged, changed);

    EXPECT_TRUE(command1().changed.hintRowsChanged.empty()); // the same order again
    EXPECT_TRUE(answerScoring().changed.hintRowsChanged.empty());
}
