// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/names.md lists every control, list and handler name and where it lives in the code.

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quiz_controls.h"
#include "text_list.h"
#include "uniform_random.h"

// Where a game stands: waiting for its first answer, counting down, or over (the time is up or
// the streak reached its limit); answers are taken until it is over.
enum class GamePhase { Waiting, Running, Over };

// What an event did, as each handler hands it back: nothing (an index it does not serve), a new
// game, the hint list shown, a scoring pick, a pick that wiped the score, a scoring pick that
// ended the game at the streak's limit, a tick, or the tick that ended the game.
enum class Outcome { Ignored, NewGame, HintShown, Scored, Wiped, StreakLimit, Ticked, TimeUp };

// The question on screen and its two answers: the captions of Frame1, Option1(0) and Option1(1).
struct ShownQuestion {
    std::string question;
    std::string upperAnswer;
    std::string lowerAnswer;
};

// What the game has put on the window's controls.
struct QuizScreen {
    ShownQuestion question;
    std::array<std::string, 2> text2; // Text2(0) and Text2(1), by kSecondsBox and kScoreBox
    bool secondsBoxReadOnly = false;  // Text2(0)
    bool frame1Enabled = true;        // a disabled frame lets no click reach its answer buttons
    bool timer1Enabled = false;       // 1000 ms ticks while enabled
    bool hintVisible = false;         // List1(5), once the hint spot has been clicked
};

// What one event set on the window's controls; everything else stands as before it.
struct ScreenChanges {
    std::optional<std::int16_t> unselectedOption; // the Option1 button set back to not selected
    std::array<bool, 2> text2Set{};               // by kSecondsBox and kScoreBox
    bool questionShown = false; // ShowQuestion ran: the captions and the hint list's selection
    std::vector<int> hintRowsChanged; // rows of List1(5) with a new text, in ascending order
};

// What one event did and what the window shows after it, so that the window and its narrator
// need ask the game nothing back.
struct EventResult {
    Outcome outcome = Outcome::Ignored;
    GamePhase phase = GamePhase::Waiting;
    std::int64_t score = 0; // Score
    int secondsLeft = 0;    // of the countdown, whether or not it is running
    QuizScreen screen;
    std::vector<std::string> hint;   // List1(5)'s entries
    std::optional<int> hintSelected; // and its selected entry
    ScreenChanges changed;
};

// The game logic of the quiz window: its state fields, its six lists, its procedures and the
// bodies of its event handlers. It owns the game's whole state and calls nothing outside itself
// but the random source; each handler hands back what the window shows after the event. Names
// of the form Control_Event and the capitalised fields and procedures are the game's documented
// names; the project's own names are camelCase and never take that shape.
class QuizFormState {
public:
    static constexpr int kGameSeconds = 60;

    // random must outlive the game.
    explicit QuizFormState(RandomSource& random);

    // Once, before the window is first shown.
    EventResult Form_Load();
    // Array handlers receive the index of the control that raised the event and ignore the
    // indices they do not serve (Outcome::Ignored): Command1 serves kNewGameButton, Label1
    // kHintSpot, Option1 0 and 1.
    EventResult Command1_Click(std::int16_t index);
    EventResult Label1_Click(std::int16_t index);
    EventResult Option1_Click(std::int16_t index);
    // Once per second while Timer1 is enabled.
    EventResult Timer1_Timer();

    // Only the handlers change these; tests may set them to reach rare states directly.
    int ElapsedSeconds = 0;  // 0 ... kGameSeconds
    std::int64_t Score = 0;  // what the score box shows; moves together with Streak
    std::int16_t Streak = 0; // scoring picks in a row; Streak mod 20 is the cycle position

    // List1(0) ... List1(5): the bank, the order list and the hint list.
    const TextList& List1(ListId id) const { return lists_[static_cast<size_t>(id)]; }

private:
    void NewGame();
    void ShuffleQuestions();
    void ShowQuestion();
    void setText2(int index, std::string text);
    void stopAnswering();
    // What the event did, with everything shown now; the next event starts with no changes.
    EventResult handedBack(Outcome outcome);
    TextList& list(ListId id) { return lists_[static_cast<size_t>(id)]; }
    int cyclePosition() const;
    int readListNumber(ListId id, int i) const;

    RandomSource& random_;
    std::array<TextList, 6> lists_; // by ListId
    GamePhase phase_ = GamePhase::Waiting;
    QuizScreen screen_;
    ScreenChanges changes_; // what the event being handled has set so far
};
