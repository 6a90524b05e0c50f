// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/names.md lists every control, list and handler name and where it lives in the code.

#pragma once

#include <cstdint>

// The six text lists List1(0) ... List1(5), by their index.
enum class ListId : int {
    Question = 0, // bank: question texts
    Answer0 = 1,  // bank: answers shown on Option1(0)
    Answer1 = 2,  // bank: answers shown on Option1(1)
    Key = 3,      // bank: "0" or "1", the index of the answer that scores
    Order = 4,    // bank row numbers in play order
    Hint = 5,     // key of the row asked at each order position; the only list ever shown
};

// The members of the control arrays the game logic addresses by index.
inline constexpr int kSecondsBox = 0;             // Text2(0): the seconds left
inline constexpr int kScoreBox = 1;               // Text2(1): the score
inline constexpr std::int16_t kNewGameButton = 2; // Command1(2)
inline constexpr std::int16_t kHintSpot = 3;      // Label1(3)
