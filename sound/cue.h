// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>

#include "quiz_form_state.h"

// The game's sounds: one for each event a player should hear at once, whatever the screen
// reader is saying.
enum class Cue {
    Scored,          // a pick that scored
    Wiped,           // a pick that wiped the score
    TenSecondsLeft,  // the countdown's warnings
    FiveSecondsLeft, //
    GameOver,        // the time is up, or the streak reached its limit
    NewGame,         // "Чисти" started a new game
    SoundsOn,        // the player turned the sounds on, or off
    SoundsOff,       //
};

inline constexpr std::size_t kCueCount = 8;

constexpr std::size_t cueIndex(Cue cue) {
    return static_cast<std::size_t>(cue);
}

// The sound of what an event did, with the seconds left after it; none for an event that makes
// none (the hint list, most ticks, an ignored index).
std::optional<Cue> cueFor(Outcome outcome, int secondsLeft);
