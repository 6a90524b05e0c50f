// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Answering: what a scoring and a losing pick do, the ignored indices and the streak limit.

#include <gtest/gtest.h>

#include <limits>

#include "game_fixture.h"

using Answering = GameFixture;

// A fresh game stands at order position 0, so one scoring pick must move the captions and both
// list selections to position 1 together.
TEST_F(Answering, ScoringPickAddsOneAndShowsTheNextOrderPosition) {
    answerScoring();
    EXPECT_EQ(game.Streak, 1);
    EXPECT_EQ(game.Score, 1);
    EXPECT_EQ(scoreBox(), "1");
    // The order list holds row numbers as text, so its entry 1 is converted to a row before the
    // question list is read.
    EXPECT_EQ(
        frameCaption(),
        controls.list(ListId::Question).entry(std::stoi(controls.list(ListId::Order).entry(1))));
    EXPECT_EQ(controls.list(ListId::Hint).selected(), 1);
    EXPECT_EQ(controls.list(ListId::Order).selected(), 1);
}

// Two scoring picks first move the game to position 2, so the return to row 0 is a real move and
// the wiped score was not already 0.
TEST_F(Answering, LosingPickWipesScoreAndGoesBackToTheFirstQuestion) {
    answerScoring();
    answerScoring();
    answerLosing();
    EXPECT_EQ(game.Streak, 0);
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(scoreBox(), "0");
    EXPECT_EQ(frameCaption(), kQuestionBank[0].question);
    EXPECT_EQ(controls.caption(CaptionId::UpperAnswer), kQuestionBank[0].answer0);
    EXPECT_EQ(controls.caption(CaptionId::LowerAnswer), kQuestionBank[0].answer1);
    EXPECT_EQ(controls.list(ListId::Hint).selected(), 0);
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
    game.Option1_Click(GetParam().index);
    EXPECT_EQ(game.Score, GetParam().score);
    EXPECT_EQ(scoreBox(), std::to_string(GetParam().score));
}

INSTANTIATE_TEST_SUITE_P(Buttons, AnswerOnRowZero, testing::Values(PickCase{0, 1}, PickCase{1, 0}));

// The cycle position is the streak modulo 20 while the score keeps counting. Pick 20 leads back to
// position 0, and after 22 picks the position is 22 % 20 = 2.
TEST_F(Answering, CycleWrapsFromTheLastPositionWhileScoreGoesOn) {
    for (int i = 0; i < 20; ++i)
        answerScoring();
    EXPECT_EQ(game.Score, 20);
    EXPECT_EQ(
        frameCaption(),
        controls.list(ListId::Question).entry(std::stoi(controls.list(ListId::Order).entry(0))));
    EXPECT_EQ(controls.list(ListId::Hint).selected(), 0);
    answerScoring();
    EXPECT_EQ(scoreBox(), "21");
    answerScoring();
    EXPECT_EQ(scoreBox(), "22");
    EXPECT_EQ(controls.list(ListId::Hint).selected(), 2);
}

// The pick is a losing one on purpose: the clock starts with the first answer, not with the first
// point.
TEST_F(Answering, FirstAnswerOfAGameStartsTheTimer) {
    EXPECT_FALSE(controls.timerEnabled);
    answerLosing();
    EXPECT_TRUE(controls.timerEnabled);
}

TEST_F(Answering, EveryClickIsJudgedAndLeavesTheButtonUnselected) {
    // Row 0 then row 1 both score with the upper button.
    game.Option1_Click(0);
    game.Option1_Click(0);
    EXPECT_EQ(game.Score, 2);
    // The recorder counts unselect calls for each button, so two clicks on the upper one must give
    // exactly 2.
    EXPECT_EQ(controls.unselectCalls[0], 2);
    // Whether this pick scores does not matter; only the lower button's count is checked.
    game.Option1_Click(1);
    EXPECT_EQ(controls.unselectCalls[1], 1);
}

TEST_F(Answering, IndicesOtherThanTheTwoButtonsAreIgnored) {
    // The values just outside 0 and 1 on either side, and the largest 16-bit index. A judged pick
    // would write the score box and start the timer, so an empty box and a stopped timer show that
    // nothing was judged.
    for (std::int16_t index : {std::int16_t{-1}, std::int16_t{2}, std::int16_t{32767}}) {
        EXPECT_EQ(game.Option1_Click(index), Outcome::Ignored) << index;
        EXPECT_EQ(scoreBox(), "") << index;
        EXPECT_FALSE(controls.timerEnabled) << index;
    }
}

TEST_F(Answering, ScoringAtTheStreakLimitEndsTheGameInsteadOfOverflowing) {
    answerScoring(); // running, timer on
    // Set directly instead of by 32767 picks. The helpers follow the field: 32767 % 20 = 7, so the
    // next scoring index is read from position 7.
    game.Streak = std::numeric_limits<std::int16_t>::max();
    game.Score = game.Streak;
    // Taken after the fields are changed, so both still hold what the first pick wrote, the box
    // "1". Equality later shows that the pick at the limit wrote neither.
    const std::string caption = frameCaption();
    const std::string box = scoreBox();
    answerScoring();
    EXPECT_EQ(game.Streak, 32767);
    EXPECT_EQ(game.Score, 32767);
    EXPECT_EQ(scoreBox(), box);
    EXPECT_EQ(frameCaption(), caption);
    EXPECT_FALSE(controls.timerEnabled);
    EXPECT_FALSE(controls.frameEnabled);
    // The ended game must still accept the new game button, which enables the frame again and
    // clears the streak.
    game.Command1_Click(2);
    EXPECT_TRUE(controls.frameEnabled);
    EXPECT_EQ(game.Streak, 0);
}

// The limit concerns scoring picks only: a losing pick sets the score to 0 and cannot overflow, so
// the game goes on with the frame enabled.
TEST_F(Answering, LosingAtTheStreakLimitStillWipesTheScore) {
    game.Streak = std::numeric_limits<std::int16_t>::max();
    game.Score = game.Streak;
    answerLosing();
    EXPECT_EQ(game.Score, 0);
    EXPECT_TRUE(controls.frameEnabled);
}

TEST_F(Answering, AWholeGameFromStartUpToTheLastTick) {
    for (int i = 0; i < 25; ++i)
        answerScoring();
    EXPECT_EQ(scoreBox(), "25");
    tick(10);
    answerLosing();
    EXPECT_EQ(scoreBox(), "0");
    // The loss wipes the score but not the clock, so 50 more ticks reach 10 + 50 = 60 and end the
    // game. The point scored in between stays in the box.
    EXPECT_EQ(game.ElapsedSeconds, 10);
    answerScoring();
    tick(50);
    EXPECT_EQ(secondsBox(), "0");
    EXPECT_FALSE(controls.timerEnabled);
    EXPECT_FALSE(controls.frameEnabled);
    EXPECT_EQ(scoreBox(), "1");
}

// Each handler hands back what its event did, so the window never works it out from the state.
struct OutcomeCase {
    // Selects the branch in act() and names the case in failure output, so the text must match
    // there exactly.
    const char* event;
    Outcome expected;
};
void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.event;
}

class EachEvent : public GameFixture, public testing::WithParamInterface<OutcomeCase> {
protected:
    // Turns the event's text into one handler call on a freshly loaded game and returns that
    // handler's outcome.
    Outcome act(const std::string& event) {
        if (event == "scoring pick")
            return game.Option1_Click(scoringIndex());
        // The two answer indices are 0 and 1, so 1 minus the scoring one is the other button.
        if (event == "losing pick")
            return game.Option1_Click(static_cast<std::int16_t>(1 - scoringIndex()));
        if (event == "scoring pick at the streak limit") {
            // Must come before scoringIndex(), which reads the key at the position the streak
            // gives.
            game.Streak = std::numeric_limits<std::int16_t>::max();
            return game.Option1_Click(scoringIndex());
        }
        if (event == "new game")
            return game.Command1_Click(kNewGameButton);
        if (event == "hint spot")
            return game.Label1_Click(kHintSpot);
        if (event == "tick")
            return game.Timer1_Timer();
        if (event == "the sixtieth tick") {
            // One second short of the full game, so the single tick below is the one that ends it.
            game.ElapsedSeconds = QuizFormState::kGameSeconds - 1;
            return game.Timer1_Timer();
        }
        // Reached by every text not matched above; in the table that is the label case, and label
        // 0 must be ignored.
        return game.Label1_Click(0);
    }
};

TEST_P(EachEvent, HandsBackWhatItDid) {
    EXPECT_EQ(act(GetParam().event), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, EachEvent,
    testing::Values(
        OutcomeCase{"scoring pick", Outcome::Scored}, OutcomeCase{"losing pick", Outcome::Wiped},
        OutcomeCase{"scoring pick at the streak limit", Outcome::StreakLimit},
        OutcomeCase{"new game", Outcome::NewGame}, OutcomeCase{"hint spot", Outcome::HintShown},
        OutcomeCase{"tick", Outcome::Ticked}, OutcomeCase{"the sixtieth tick", Outcome::TimeUp},
        OutcomeCase{"a label that is not the hint spot", Outcome::Ignored}));

// The game gives the question on screen from its own lists: what it put in the captions.
TEST_F(Answering, TheShownQuestionIsWhatTheCaptionsShow) {
    for (int pick = 0; pick < 25; ++pick) {
        // Read before the pick, so the first round checks the state left by loading.
        const ShownQuestion shown = game.shownQuestion();
        EXPECT_EQ(shown.question, frameCaption()) << pick;
        EXPECT_EQ(shown.upperAnswer, controls.caption(CaptionId::UpperAnswer)) << pick;
        EXPECT_EQ(shown.lowerAnswer, controls.caption(CaptionId::LowerAnswer)) << pick;
        // Picks 6, 13 and 20 lose and the others score, so the rounds cover positions 0 to 6 and
        // the return to 0 after a loss.
        pick % 7 == 6 ? answerLosing() : answerScoring();
    }
}
