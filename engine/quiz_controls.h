// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// Controls whose caption the engine sets: the question frame Frame1 and the answer buttons
// Option1(0) and Option1(1).
enum class CaptionId { Question, UpperAnswer, LowerAnswer };

// Everything the game logic does to the window goes through this.
// List indices passed in lie within the list at the time; text box and option indices are 0
// or 1.
class QuizControls {
public:
    virtual ~QuizControls() = default;

    virtual void listClear(ListId id) = 0;
    virtual void listAppend(ListId id, std::string_view text) = 0;
    virtual void listRemove(ListId id, int i) = 0;
    virtual std::string listEntry(ListId id, int i) const = 0;
    virtual void listSelect(ListId id, int i) = 0;
    virtual void listSetVisible(ListId id, bool visible) = 0;

    virtual void setCaption(CaptionId id, std::string_view text) = 0;
    // index is kSecondsBox or kScoreBox.
    virtual void setText2(int index, std::string_view text) = 0;
    virtual void setText2ReadOnly(int index, bool readOnly) = 0;
    virtual void setOption1Unselected(int index) = 0;
    // A disabled frame lets no click reach its answer buttons.
    virtual void setFrame1Enabled(bool enabled) = 0;
    // Enabling a running timer leaves its current period alone.
    virtual void setTimer1Enabled(bool enabled) = 0;
};
