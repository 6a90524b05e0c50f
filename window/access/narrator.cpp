// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screen reader is told of each event, and when it keeps quiet.

#include "narrator.h"

#include <utility>

#include "announcer.h"

Narrator::Narrator(Announcer& announcer) : announcer_(announcer) {}

void Narrator::say(const QString& message) {
    announcer_.say(message);
    secondsSinceLastMessage_ = 0;
}

void Narrator::opened(const QString& question) {
    say(spoken::opened(question));
}

void Narrator::newGame(const QString& question) {
    if (gameScore_)
        lastGameScore_ = std::exchange(gameScore_, std::nullopt);
    say(spoken::newGame(question));
}

void Narrator::answered(bool scored, std::int64_t score, const QString& nextQuestion) {
    gameScore_ = score;
    say(spoken::afterAnswer(scored, score, nextQuestion));
}

// Few and short: each one is over long before the next, so none falls behind its moment.
bool Narrator::speaksAt(int secondsLeft) {
    return secondsLeft == 30 || secondsLeft == 10 || secondsLeft == 5;
}

void Narrator::secondsLeft(int seconds) {
    ++secondsSinceLastMessage_;
    if (speaksAt(seconds) && secondsSinceLastMessage_ > kQuietSeconds)
        say(spoken::secondsLeft(seconds));
}

void Narrator::ended(spoken::Ending ending, std::int64_t score) {
    gameScore_ = score;
    say(spoken::gameOver(ending, score));
}

void Narrator::statusAsked(GamePhase phase, int secondsLeft, std::int64_t score) {
    say(spoken::status(phase, secondsLeft, score,
                       phase == GamePhase::Waiting ? lastGameScore_ : std::nullopt));
}
