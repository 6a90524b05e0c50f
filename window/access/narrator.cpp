// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narrator.h"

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
    say(spoken::newGame(question));
}

void Narrator::answered(bool scored, std::int64_t score, const QString& nextQuestion) {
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
    say(spoken::gameOver(ending, score));
}

void Narrator::statusAsked(spoken::Phase phase, int secondsLeft, std::int64_t score,
                           std::optional<std::int64_t> lastGameScore) {
    say(spoken::status(phase, secondsLeft, score, lastGameScore));
}
