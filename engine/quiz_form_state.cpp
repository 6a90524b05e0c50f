// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's rules: a new game, the shuffle, answering, the countdown and its end.

#include "quiz_form_state.h"

#include <cmath>
#include <limits>

#include "numbers_as_text.h"
#include "question_bank.h"

QuizFormState::QuizFormState(QuizControls& controls, RandomSource& random)
    : controls_(controls), random_(random) {}

void QuizFormState::Form_Load() {
    random_.seedRandomFromClock();
    NewGame();
}

Outcome QuizFormState::Command1_Click(std::int16_t index) {
    if (index != kNewGameButton)
        return Outcome::Ignored;
    NewGame();
    return Outcome::NewGame;
}

Outcome QuizFormState::Label1_Click(std::int16_t index) {
    if (index != kHintSpot)
        return Outcome::Ignored;
    controls_.listSetVisible(ListId::Hint, true);
    return Outcome::HintShown;
}

Outcome QuizFormState::Option1_Click(std::int16_t index) {
    if (index != 0 && index != 1)
        return Outcome::Ignored;
    controls_.setOption1Unselected(index);
    if (Streak == 0) {
        controls_.setTimer1Enabled(true);
        phase_ = GamePhase::Running;
    }
    const double key = readNumber(controls_.listEntry(ListId::Hint, cyclePosition()));
    const bool scored = key == index;
    if (scored) {
        // The streak is a 16-bit count; at its limit the game ends instead of wrapping.
        if (Streak == std::numeric_limits<std::int16_t>::max()) {
            stopAnswering();
            return Outcome::StreakLimit;
        }
        ++Streak;
        ++Score;
    } else {
        Streak = 0;
        Score = 0;
    }
    controls_.setText2(kScoreBox, writeNumber(Score));
    ShowQuestion();
    return scored ? Outcome::Scored : Outcome::Wiped;
}

Outcome QuizFormState::Timer1_Timer() {
    ++ElapsedSeconds;
    controls_.setText2(kSecondsBox, writeNumber(secondsLeft()));
    if (ElapsedSeconds == kGameSeconds) {
        stopAnswering();
        return Outcome::TimeUp;
    }
    return Outcome::Ticked;
}

void QuizFormState::NewGame() {
    controls_.setTimer1Enabled(false);
    controls_.setFrame1Enabled(true);
    phase_ = GamePhase::Waiting;
    ElapsedSeconds = 0;
    Streak = 0;
    Score = 0;
    controls_.setText2(kSecondsBox, "");
    controls_.setText2ReadOnly(kSecondsBox, true);
    ShuffleQuestions();
    ShowQuestion();
}

// The hint list serves first as the draw pool of row numbers, then holds the keys in play order.
void QuizFormState::ShuffleQuestions() {
    controls_.listClear(ListId::Order);
    controls_.listClear(ListId::Hint);
    for (int i = 0; i < kBankRows; ++i)
        controls_.listAppend(ListId::Hint, writeNumber(i));
    int n = kBankRows;
    for (int draw = 0; draw < kBankRows - 1; ++draw) {
        // Single precision on purpose: the order depends on how u * 100 rounds as a float.
        const float x = random_.nextRandom() * 100.0f;
        const int r = static_cast<int>(std::nearbyint(x)) % n;
        controls_.listAppend(ListId::Order, writeNumber(readListNumber(ListId::Hint, r)));
        --n;
        controls_.listRemove(ListId::Hint, r);
    }
    controls_.listAppend(ListId::Order, writeNumber(readListNumber(ListId::Hint, 0)));
    controls_.listClear(ListId::Hint);
    for (int p = 0; p < kBankRows; ++p) {
        const int row = readListNumber(ListId::Order, p);
        controls_.listAppend(ListId::Hint, writeNumber(readListNumber(ListId::Key, row)));
    }
}

void QuizFormState::ShowQuestion() {
    const int p = cyclePosition();
    const int row = readListNumber(ListId::Order, p);
    controls_.listSelect(ListId::Order, p);
    controls_.listSelect(ListId::Hint, p);
    controls_.setCaption(CaptionId::Question, controls_.listEntry(ListId::Question, row));
    controls_.setCaption(CaptionId::UpperAnswer, controls_.listEntry(ListId::Answer0, row));
    controls_.setCaption(CaptionId::LowerAnswer, controls_.listEntry(ListId::Answer1, row));
}

ShownQuestion QuizFormState::shownQuestion() const {
    const int row = readListNumber(ListId::Order, cyclePosition());
    return {controls_.listEntry(ListId::Question, row), controls_.listEntry(ListId::Answer0, row),
            controls_.listEntry(ListId::Answer1, row)};
}

// Answering stops: the timer stands still and the frame takes no more clicks until NewGame.
void QuizFormState::stopAnswering() {
    controls_.setTimer1Enabled(false);
    controls_.setFrame1Enabled(false);
    phase_ = GamePhase::Over;
}

int QuizFormState::cyclePosition() const {
    return Streak % kBankRows;
}

int QuizFormState::readListNumber(ListId id, int i) const {
    return roundToIndex(readNumber(controls_.listEntry(id, i)));
}
