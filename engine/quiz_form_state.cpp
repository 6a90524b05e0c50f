// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's rules: a new game, the shuffle, answering, the countdown and its end.

#include "quiz_form_state.h"

#include <cmath>
#include <limits>
#include <utility>

#include "numbers_as_text.h"
#include "question_bank.h"

// Holds the rules of one game. A handler changes the counters, the lists and the screen record,
// then returns through handedBack, which copies the state out and empties the record of changes.
// Streak drives what is shown: its remainder by 20 is a position in the order list, and the entry
// there is the bank row to show. The hint list holds the keys for the same positions, so a pick is
// checked against it and not against the bank. NewGame must therefore reset Streak before
// ShowQuestion runs.
QuizFormState::QuizFormState(RandomSource& random) : random_(random), lists_(initialLists()) {}

EventResult QuizFormState::Form_Load() {
    random_.seedRandomFromClock();
    NewGame();
    return handedBack(Outcome::NewGame);
}

EventResult QuizFormState::Command1_Click(std::int16_t index) {
    if (index != kNewGameButton)
        return handedBack(Outcome::Ignored);
    NewGame();
    return handedBack(Outcome::NewGame);
}

EventResult QuizFormState::Label1_Click(std::int16_t index) {
    if (index != kHintSpot)
        return handedBack(Outcome::Ignored);
    screen_.hintVisible = true;
    return handedBack(Outcome::HintShown);
}

EventResult QuizFormState::Option1_Click(std::int16_t index) {
    if (index != 0 && index != 1)
        return handedBack(Outcome::Ignored);
    changes_.unselectedOption = index;
    // Streak is also 0 after a wrong pick, so this can run again in mid-game; ElapsedSeconds is
    // left alone, and the countdown goes on from where it was.
    if (Streak == 0) {
        screen_.timer1Enabled = true;
        phase_ = GamePhase::Running;
    }
    // Read before Streak changes, since cyclePosition depends on it and would otherwise point at
    // the next question.
    const double key = readNumber(List1(ListId::Hint).entry(cyclePosition()));
    const bool scored = key == index;
    if (scored) {
        // The streak is a 16-bit count; at its limit the game ends instead of wrapping.
        if (Streak == std::numeric_limits<std::int16_t>::max()) {
            stopAnswering();
            return handedBack(Outcome::StreakLimit);
        }
        ++Streak;
        ++Score;
    } else {
        Streak = 0;
        Score = 0;
    }
    setText2(kScoreBox, writeNumber(Score));
    ShowQuestion();
    return handedBack(scored ? Outcome::Scored : Outcome::Wiped);
}

EventResult QuizFormState::Timer1_Timer() {
    ++ElapsedSeconds;
    setText2(kSecondsBox, writeNumber(kGameSeconds - ElapsedSeconds));
    // The 60th tick has already written "0" to the seconds box when the game ends here.
    if (ElapsedSeconds == kGameSeconds) {
        stopAnswering();
        return handedBack(Outcome::TimeUp);
    }
    return handedBack(Outcome::Ticked);
}

void QuizFormState::NewGame() {
    screen_.timer1Enabled = false;
    screen_.frame1Enabled = true;
    phase_ = GamePhase::Waiting;
    ElapsedSeconds = 0;
    Streak = 0;
    Score = 0;
    setText2(kSecondsBox, "");
    screen_.secondsBoxReadOnly = true;
    // A copy, not a reference, because ShuffleQuestions clears this list and refills it. At
    // Form_Load it is still empty, so all 20 rows count as changed.
    const std::vector<std::string> hintBefore = List1(ListId::Hint).entries();
    ShuffleQuestions();
    const std::vector<std::string>& hint = List1(ListId::Hint).entries();
    for (size_t row = 0; row < hint.size(); ++row)
        if (row >= hintBefore.size() || hint[row] != hintBefore[row])
            changes_.hintRowsChanged.push_back(static_cast<int>(row));
    ShowQuestion();
}

// The hint list serves first as the draw pool of row numbers, then holds the keys in play order.
void QuizFormState::ShuffleQuestions() {
    TextList& order = list(ListId::Order);
    TextList& hint = list(ListId::Hint);
    order.clear();
    hint.clear();
    for (int i = 0; i < kBankRows; ++i)
        hint.append(writeNumber(i));
    int n = kBankRows;
    for (int draw = 0; draw < kBankRows - 1; ++draw) {
        // Single precision on purpose: the order depends on how u * 100 rounds as a float.
        const float x = random_.nextRandom() * 100.0f;
        // The remainder keeps r within the n entries left. A draw of 0.437 gives 43.7, which
        // rounds to 44, and 44 % 20 is 4: row 4 is taken, the later rows move up, and index 4
        // holds row 5 for the next draw, made with n at 19.
        const int r = static_cast<int>(std::nearbyint(x)) % n;
        order.append(writeNumber(readListNumber(ListId::Hint, r)));
        --n;
        hint.remove(r);
    }
    // After 19 draws a single row is left, at index 0.
    order.append(writeNumber(readListNumber(ListId::Hint, 0)));
    hint.clear();
    for (int p = 0; p < kBankRows; ++p) {
        const int row = readListNumber(ListId::Order, p);
        hint.append(writeNumber(readListNumber(ListId::Key, row)));
    }
}

void QuizFormState::ShowQuestion() {
    const int p = cyclePosition();
    const int row = readListNumber(ListId::Order, p);
    list(ListId::Order).select(p);
    list(ListId::Hint).select(p);
    screen_.question = {List1(ListId::Question).entry(row), List1(ListId::Answer0).entry(row),
                        List1(ListId::Answer1).entry(row)};
    changes_.questionShown = true;
}

void QuizFormState::setText2(int index, std::string text) {
    screen_.text2.at(static_cast<size_t>(index)) = std::move(text);
    changes_.text2Set.at(static_cast<size_t>(index)) = true;
}

// Answering stops: the timer stands still and the frame takes no more clicks until NewGame.
void QuizFormState::stopAnswering() {
    screen_.timer1Enabled = false;
    screen_.frame1Enabled = false;
    phase_ = GamePhase::Over;
}

EventResult QuizFormState::handedBack(Outcome outcome) {
    return {outcome,
            phase_,
            Score,
            kGameSeconds - ElapsedSeconds,
            screen_,
            List1(ListId::Hint).entries(),
            List1(ListId::Hint).selected(),
            std::exchange(changes_, {})};
}

// After 20 scoring picks in a row the position is 0 again and the same order repeats; a wrong pick
// also leads back to 0.
int QuizFormState::cyclePosition() const {
    return Streak % kBankRows;
}

int QuizFormState::readListNumber(ListId id, int i) const {
    return roundToIndex(readNumber(List1(id).entry(i)));
}
