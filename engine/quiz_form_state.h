// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "quiz_controls.h"
#include "uniform_random.h"

// The game logic of the quiz window: its state fields, its procedures and the bodies of
// its event handlers. It acts only through the controls and the random source passed in, which
// must outlive it.
// Names of the form Control_Event and the capitalised fields and procedures are the game's
// documented names; the project's own names are camelCase and never take that shape.
// Where a game stands: waiting for its first answer, counting down, or over (the time is up or
// the streak reached its limit); answers are taken until it is over.
enum class GamePhase { Waiting, Running, Over };

// What an event did, as each handler hands it back: nothing (an index it does not serve), a new
// game, the hint list shown, a scoring pick, a pick that wiped the score, a scoring pick that
// ended the game at the streak's limit, a tick, or the tick that ended the game.
enum class Outcome { Ignored, NewGame, HintShown, Scored, Wiped, StreakLimit, Ticked, TimeUp };

// The question on screen and its two answers, as the game put them there.
struct ShownQuestion {
    std::string question;
    std::string upperAnswer;
    std::string lowerAnswer;
};

class QuizFormState {
public:
    static constexpr int kGameSeconds = 60;

    QuizFormState(QuizControls& controls, RandomSource& random);

    // Once, before the window is first shown.
    void Form_Load();
    // Array handlers receive the index of the control that raised the event and ignore the
    // indices they do not serve (Outcome::Ignored): Command1 serves kNewGameButton, Label1
    // kHintSpot, Option1 0 and 1. Each hands back what the event did.
    Outcome Command1_Click(std::int16_t index);
    Outcome Label1_Click(std::int16_t index);
    Outcome Option1_Click(std::int16_t index);
    // Once per second while Timer1 is enabled.
    Outcome Timer1_Timer();

    // Only the handlers change these; tests may set them to reach rare states directly.
    int ElapsedSeconds = 0;  // 0 ... kGameSeconds
    std::int64_t Score = 0;  // what the score box shows; moves together with Streak
    std::int16_t Streak = 0; // scoring picks in a row; Streak mod 20 is the cycle position

    GamePhase phase() const { return phase_; }
    int secondsLeft() const { return kGameSeconds - ElapsedSeconds; }
    ShownQuestion shownQuestion() const;

private:
    void NewGame();
    void ShuffleQuestions();
    void ShowQuestion();
    void stopAnswering();
    int cyclePosition() const;
    int readListNumber(ListId id, int i) const;

    QuizControls& controls_;
    RandomSource& random_;
    GamePhase phase_ = GamePhase::Waiting;
};
