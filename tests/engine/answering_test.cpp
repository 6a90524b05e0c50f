// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Answering: what a scoring and a losing pick do, the ignored indices and the streak limit.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "game_fixture.h"

using Answering = GameFixture;

TEST_F(Answering, ScoringPickAddsOneAndShowsTheNextOrderPosition) {
    answerScoring();
    EXPECT_EQ(game.Streak, 1);
    EXPECT_EQ(game.Score, 1);
    EXPECT_EQ(scoreBox(), "1");
    EXPECT_EQ(frameCaption(),
              game.List1(ListId::Question).entry(std::stoi(game.List1(ListId::Order).entry(1))));
    EXPECT_EQ(game.List1(ListId::Hint).selected(), 1);
    EXPECT_EQ(game.List1(ListId::Order).selected(), 1);
}

TEST_F(Answering, LosingPickWipesScoreAndGoesBackToTheFirstQuestion) {
    answerScoring();
    answerScoring();
    answerLosing();
    EXPECT_EQ(game.Streak, 0);
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(scoreBox(), "0");
    EXPECT_EQ(frameCaption(), kQuestionBank[0].question);
    EXPECT_EQ(screen().question.upperAnswer, kQuestionBank[0].answer0);
    EXPECT_EQ(screen().question.lowerAnswer, kQuestionBank[0].answer1);
    EXPECT_EQ(game.List1(ListId::Hint).selected(), 0);
}

// The streak is already 0 here, so the wipe leads back to the same row; only the score box
// changes, from empty to "0".
TEST_F(Answering, LosingPickAtTheFirstPositionShowsTheSameQuestionAgain) {
    const std::string before = frameCaption();
    answerLosing();
    EXPECT_EQ(frameCaption(), before);
    EXPECT_EQ(scoreBox(), "0");
}

// Row 0's key is "0" with the identity order: the upper button scores, the lower one loses,
// whatever the answers' truth.
struct PickCase {
    std::int16_t index;
    // Expected both as the game's score and, written as text, in the score box.
    int score;
};
// GoogleTest calls this to print the parameter when a case fails, in place of the struct's raw
// bytes.
void PrintTo(const PickCase& c, std::ostream* out) {
    *out << "button " << c.index;
}

class AnswerOnRowZero : public GameFixture, public testing::WithParamInterface<PickCase> {};

TEST_P(AnswerOnRowZero, ScoresExactlyTheAnswerTheKeyNames) {
    pick(GetParam().index);
    EXPECT_EQ(game.Score, GetParam().score);
    EXPECT_EQ(scoreBox(), std::to_string(GetParam().score));
}

INSTANTIATE_TEST_SUITE_P(Buttons, AnswerOnRowZero, testing::Values(PickCase{0, 1}, PickCase{1, 0}));

TEST_F(Answering, CycleWrapsFromTheLastPositionWhileScoreGoesOn) {
    for (int i = 0; i < 20; ++i)
        answerScoring();
    EXPECT_EQ(game.Score, 20);
    EXPECT_EQ(frameCaption(),
              game.List1(ListId::Question).entry(std::stoi(game.List1(ListId::Order).entry(0))));
    EXPECT_EQ(game.List1(ListId::Hint).selected(), 0);
    answerScoring();
    EXPECT_EQ(scoreBox(), "21");
    answerScoring();
    EXPECT_EQ(scoreBox(), "22");
    EXPECT_EQ(game.List1(ListId::Hint).selected(), 2);
}

TEST_F(Answering, FirstAnswerOfAGameStartsTheTimer) {
    EXPECT_FALSE(screen().timer1Enabled);
    answerLosing();
    EXPECT_TRUE(screen().timer1Enabled);
}

TEST_F(Answering, EveryClickIsJudgedAndLeavesTheButtonUnselected) {
    // Row 0 then row 1 both score with the upper button.
    pick(0);
    pick(0);
    EXPECT_EQ(game.Score, 2);
    EXPECT_EQ(unselectCalls[0], 2);
    pick(1);
    EXPECT_EQ(unselectCalls[1], 1);
}

TEST_F(Answering, IndicesOtherThanTheTwoButtonsAreIgnored) {
    for (std::int16_t index : {std::int16_t{-1}, std::int16_t{2}, std::int16_t{32767}}) {
        EXPECT_EQ(pick(index).outcome, Outcome::Ignored) << index;
        EXPECT_EQ(scoreBox(), "") << index;
        EXPECT_FALSE(screen().timer1Enabled) << index;
    }
}

TEST_F(Answering, ScoringAtTheStreakLimitEndsTheGameInsteadOfOverflowing) {
    answerScoring(); // running, timer on
    game.Streak = std::numeric_limits<std::int16_t>::max();
    game.Score = game.Streak;
    const std::string caption = frameCaption();
    const std::string box = scoreBox();
    answerScoring();
    EXPECT_EQ(game.Streak, 32767);
    EXPECT_EQ(game.Score, 32767);
    EXPECT_EQ(scoreBox(), box);
    EXPECT_EQ(frameCaption(), caption);
    EXPECT_FALSE(screen().timer1Enabled);
    EXPECT_FALSE(screen().frame1Enabled);
    command1(2);
    EXPECT_TRUE(screen().frame1Enabled);
    EXPECT_EQ(game.Streak, 0);
}

TEST_F(Answering, LosingAtTheStreakLimitStillWipesTheScore) {
    game.Streak = std::numeric_limits<std::int16_t>::max();
    game.Score = game.Streak;
    answerLosing();
    EXPECT_EQ(game.Score, 0);
    EXPECT_TRUE(screen().frame1Enabled);
}

TEST_F(Answering, AWholeGameFromStartUpToTheLastTick) {
    for (int i = 0; i < 25; ++i)
        answerScoring();
    EXPECT_EQ(scoreBox(), "25");
    tick(10);
    answerLosing();
    EXPECT_EQ(scoreBox(), "0");
    EXPECT_EQ(game.ElapsedSeconds, 10);
    answerScoring();
    tick(50);
    EXPECT_EQ(secondsBox(), "0");
    EXPECT_FALSE(screen().timer1Enabled);
    EXPECT_FALSE(screen().frame1Enabled);
    EXPECT_EQ(scoreBox(), "1");
}

// Each handler hands back what its event did and which controls it set, so the window never
// works it out from the state: a pick clears its button, the boxes change only when the game
// writes them (a new game keeps the score box), and the captions only when a question is shown.
struct OutcomeCase {
    const char* event;
    Outcome expected;
    bool unselects;
    std::array<bool, 2> text2Set; // by kSecondsBox and kScoreBox
    bool questionShown;
};
void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.event;
}

class EachEvent : public GameFixture, public testing::WithParamInterface<OutcomeCase> {
protected:
    EventResult act(const std::string& event) {
        if (event == "scoring pick")
            return answerScoring();
        if (event == "losing pick")
            return answerLosing();
        if (event == "scoring pick at the streak limit") {
            game.Streak = std::numeric_limits<std::int16_t>::max();
            return answerScoring();
        }
        if (event == "new game")
            return command1(kNewGameButton);
        if (event == "hint spot")
            return label1(kHintSpot);
        if (event == "tick")
            return tick();
        if (event == "the sixtieth tick") {
            game.ElapsedSeconds = QuizFormState::kGameSeconds - 1;
            return tick();
        }
        return label1(0);
    }
};

TEST_P(EachEvent, HandsBackWhatItDidAndWhichControlsItSet) {
    const OutcomeCase& c = GetParam();
    const EventResult result = act(c.event);
    EXPECT_EQ(result.outcome, c.expected);
    EXPECT_EQ(result.changed.unselectedOption.has_value(), c.unselects);
    EXPECT_EQ(result.changed.text2Set, c.text2Set);
    EXPECT_EQ(result.changed.questionShown, c.questionShown);
}

// What the window shows and says after an event is the game's state at that moment.
TEST_P(EachEvent, HandsBackTheStateItLeaves) {
    const EventResult result = act(GetParam().event);
    EXPECT_EQ(result.score, game.Score);
    EXPECT_EQ(result.secondsLeft, QuizFormState::kGameSeconds - game.ElapsedSeconds);
    EXPECT_EQ(result.hint, game.List1(ListId::Hint).entries());
    EXPECT_EQ(result.hintSelected, game.List1(ListId::Hint).selected());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, EachEvent,
    testing::Values(
        OutcomeCase{"scoring pick", Outcome::Scored, true, {false, true}, true},
        OutcomeCase{"losing pick", Outcome::Wiped, true, {false, true}, true},
        OutcomeCase{"scoring pick at the streak limit", Outcome::StreakLimit, true, {}, false},
        OutcomeCase{"new game", Outcome::NewGame, false, {true, false}, true},
        OutcomeCase{"hint spot", Outcome::HintShown, false, {}, false},
        OutcomeCase{"tick", Outcome::Ticked, false, {true, false}, false},
        OutcomeCase{"the sixtieth tick", Outcome::TimeUp, false, {true, false}, false},
        OutcomeCase{"a label that is not the hint spot", Outcome::Ignored, false, {}, false}));

// The captions, which the screen reader also reads out, show the bank row of the order entry at
// the cycle position, and the hint list highlights that position.
TEST_F(Answering, TheShownQuestionIsTheOrderRowAtTheCyclePosition) {
    random.random = [] { return 0.999f; };
    command1();
    for (int pick = 0; pick < 25; ++pick) {
        const int p = game.Streak % kBankRows;
        const auto& row =
            kQuestionBank.at(static_cast<size_t>(std::stoi(game.List1(ListId::Order).entry(p))));
        EXPECT_EQ(frameCaption(), row.question) << pick;
        EXPECT_EQ(screen().question.upperAnswer, row.answer0) << pick;
        EXPECT_EQ(screen().question.lowerAnswer, row.answer1) << pick;
        EXPECT_EQ(last.hintSelected, p) << pick;
        pick % 7 == 6 ? answerLosing() : answerScoring();
    }
}
