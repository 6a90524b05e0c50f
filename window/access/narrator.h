// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "spoken_texts.h"

class Announcer;

// Decides what the screen reader is told, and when. The window tells it what happened; it
// chooses the words and whether to speak at all. The verdict of an answer always comes, and so
// does the end of a game; the countdown speaks only at a few moments, and keeps quiet when the
// player is still hearing something else, which the time message would cut off.
class Narrator {
public:
    explicit Narrator(Announcer& announcer);

    // The question, the answers and the keys: once when the window is first active, and at
    // each new game.
    void opened(const QString& question);
    void newGame(const QString& question);
    void answered(bool scored, std::int64_t score, const QString& nextQuestion);
    // Each second of the countdown, with the seconds now left (more than 0).
    void secondsLeft(int seconds);
    void ended(spoken::Ending ending, std::int64_t score);
    // While a new game waits, the status also gives the score of the last game that had an
    // answer.
    void statusAsked(GamePhase phase, int secondsLeft, std::int64_t score);

    // The seconds left at which the countdown speaks.
    static bool speaksAt(int secondsLeft);
    // For how many seconds of the countdown after another message a time message keeps quiet.
    static constexpr int kQuietSeconds = 3;

private:
    void say(const QString& message);

    Announcer& announcer_;
    int secondsSinceLastMessage_ = 0;           // counted by the countdown's ticks
    std::optional<std::int64_t> gameScore_;     // of the game being played, once it has an answer
    std::optional<std::int64_t> lastGameScore_; // of the last game that had an answer
};
