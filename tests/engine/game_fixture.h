// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "question_bank.h"
#include "quiz_form_state.h"
#include "recording_controls.h"
#include "scripted_random.h"

// A loaded game on recording controls and scripted draws, with the identity order unless a test
// draws another.
class GameFixture : public testing::Test {
protected:
    void SetUp() override { game.Form_Load(); }

    // The answer index that scores at the current cycle position, read from the bank.
    std::int16_t scoringIndex() const {
        const int row = std::stoi(controls.list(ListId::Order).entry(game.Streak % 20));
        return static_cast<std::int16_t>(std::stoi(controls.list(ListId::Key).entry(row)));
    }
    void answerScoring() { game.Option1_Click(scoringIndex()); }
    void answerLosing() { game.Option1_Click(static_cast<std::int16_t>(1 - scoringIndex())); }
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i)
            game.Timer1_Timer();
    }
    const std::string& frameCaption() const { return controls.caption(CaptionId::Question); }
    const std::string& scoreBox() const { return controls.text2[kScoreBox]; }
    const std::string& secondsBox() const { return controls.text2[kSecondsBox]; }

    RecordingControls controls;
    ScriptedRandom random;
    QuizFormState game{controls, random};
};
