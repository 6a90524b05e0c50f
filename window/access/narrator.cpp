// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screen reader is told of each event, and when the countdown speaks.

#include "narrator.h"

#include <algorithm>
#include <utility>

#include "announcer.h"
#include "quiz_form_state.h"

// Turns game events into spoken texts and hands them to the announcer, either queued through say()
// or put first through sayAtOnce(). Verdicts and countdown ticks share nextMoment_, so a time told
// by one is not told again by the other. newGame() rewinds that index and ended() runs it out.
Narrator::Narrator(Announcer& announcer) : announcer_(announcer) {}

void Narrator::say(const QString& message) {
    announcer_.say(message);
}

void Narrator::opened() {
    say(spoken::howToAnswer());
}

void Narrator::helpAsked(const QString& question) {
    say(spoken::help(question));
}

void Narrator::soundsTurned(bool on) {
    say(spoken::sounds(on));
}

void Narrator::newGame(const QString& question) {
    // A game without an answer has no score to move, so the earlier last score stays.
    if (gameScore_)
        lastGameScore_ = std::exchange(gameScore_, std::nullopt);
    nextMoment_ = 0;
    say(spoken::newGame(question));
}

std::optional<int> Narrator::takeMomentNear(int secondsLeft, int msToNextTick) {
    if (nextMoment_ >= kMoments.size())
        return std::nullopt;
    const int moment = kMoments[nextMoment_];
    // The current second is partly spent: 33 seconds left with 700 ms to the tick gives 32700,
    // just near enough for 30, while 800 ms gives 32800, too early.
    const int msLeft = (secondsLeft - 1) * 1000 + std::clamp(msToNextTick, 0, 1000);
    if (msLeft > moment * 1000 + kCarriedBeforeMs || msLeft <= moment * 1000)
        return std::nullopt;
    ++nextMoment_;
    // Said before the moment, it is heard about when the moment comes.
    return moment;
}

void Narrator::answered(bool scored, std::int64_t score, int secondsLeft, int msToNextTick,
                        const QString& nextQuestion) {
    gameScore_ = score;
    const std::optional<int> moment = takeMomentNear(secondsLeft, msToNextTick);
    if (secondsLeft <= kLastSeconds)
        say(spoken::lastAnswer(scored, moment));
    else
        say(spoken::afterAnswer(scored, score, moment, nextQuestion));
}

void Narrator::secondsLeft(int seconds) {
    // If a verdict at 32 took the 30, the tick at 30 is compared with 10 and stays silent.
    if (nextMoment_ >= kMoments.size() || seconds > kMoments[nextMoment_])
        return;
    ++nextMoment_;
    announcer_.sayAtOnce(spoken::secondsLeft(seconds));
}

void Narrator::ended(spoken::Ending ending, std::int64_t score) {
    gameScore_ = score;
    // Past the end of kMoments, neither a verdict nor a tick can tell a time until newGame().
    nextMoment_ = kMoments.size();
    announcer_.sayAtOnce(spoken::gameOver(ending, score));
}

void Narrator::statusAsked(GamePhase phase, int secondsLeft, std::int64_t score) {
    say(spoken::status(phase, secondsLeft, score,
                       phase == GamePhase::Waiting ? lastGameScore_ : std::nullopt));
}
