// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which event sounds which cue.

#include "cue.h"

// Picks at most one cue for an outcome; secondsLeft matters only for a tick, where exactly 10 or 5
// gives a warning.
std::optional<Cue> cueFor(Outcome outcome, int secondsLeft) {
    switch (outcome) {
    case Outcome::Scored:
        return Cue::Scored;
    case Outcome::Wiped:
        return Cue::Wiped;
    case Outcome::StreakLimit:
    case Outcome::TimeUp:
        return Cue::GameOver;
    case Outcome::NewGame:
        return Cue::NewGame;
    // The tick that reaches 0 comes as TimeUp, so it sounds GameOver instead.
    case Outcome::Ticked:
        if (secondsLeft == 10)
            return Cue::TenSecondsLeft;
        if (secondsLeft == 5)
            return Cue::FiveSecondsLeft;
        return std::nullopt;
    case Outcome::Ignored:
    case Outcome::HintShown:
        return std::nullopt;
    }
    return std::nullopt;
}
