// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "question_bank.h"
#include "quiz_form_state.h"
#include "scripted_random.h"

// A loaded game on scripted draws, with the identity order unless a test draws another. Events
// go through the fixture, which keeps what the game handed back last, as the window shows it.
class GameFixture : public testing::Test {
protected:
    void SetUp() override { last = game.Form_Load(); }

    // The answer index that scores at the current cycle position, read from the bank.
    std::int16_t scoringIndex() const {
        const int row = std::stoi(game.List1(ListId::Order).entry(game.Streak % 20));
        return static_cast<std::int16_t>(std::stoi(game.List1(ListId::Key).entry(row)));
    }
    const EventResult& pick(std::int16_t index) {
        last = game.Option1_Click(index);
        if (last.changed.unselectedOption)
            ++unselectCalls.at(static_cast<size_t>(*last.changed.unselectedOption));
        return last;
    }
    const EventResult& answerScoring() { return pick(scoringIndex()); }
    const EventResult& answerLosing() {
        return pick(static_cast<std::int16_t>(1 - scoringIndex()));
    }
    const EventResult& command1(std::int16_t index = kNewGameButton) {
        return last = game.Command1_Click(index);
    }
    const EventResult& label1(std::int16_t index = kHintSpot) {
        return last = game.Label1_Click(index);
    }
    const EventResult& tick(int times = 1) {
        for (int i = 0; i < times; ++i)
            last = game.Timer1_Timer();
        return last;
    }

    const QuizScreen& screen() const { return last.screen; }
    const std::string& frameCaption() const { return screen().question.question; }
    const std::string& scoreBox() const { return screen().text2[kScoreBox]; }
    const std::string& secondsBox() const { return screen().text2[kSecondsBox]; }

    ScriptedRandom random;
    QuizFormState game{random};
    EventResult last;                   // what the last event handed back
    std::array<int, 2> unselectCalls{}; // times each answer button was set back to not selected
};
