// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <string>

#include "quiz_controls.h"
#include "text_list.h"

// In-memory controls that record what the engine did, for tests to assert on.
// The bank lists start with the built-in bank; random draws come from `random`.
class RecordingControls : public QuizControls {
public:
    RecordingControls();

    void listClear(ListId id) override;
    void listAppend(ListId id, std::string_view text) override;
    void listRemove(ListId id, int i) override;
    std::string listEntry(ListId id, int i) const override;
    int listCount(ListId id) const override;
    void listSelect(ListId id, int i) override;
    void listSetVisible(ListId id, bool visible) override;
    void setCaption(CaptionId id, std::string_view text) override;
    void setText2(int index, std::string_view text) override;
    void setText2ReadOnly(int index, bool readOnly) override;
    void setOption1Unselected(int index) override;
    void setFrame1Enabled(bool enabled) override;
    void setTimer1Enabled(bool enabled) override;
    float nextRandom() override;
    void seedRandomFromClock() override;

    TextList& list(ListId id) { return lists[static_cast<size_t>(id)]; }

    std::array<TextList, 6> lists;
    bool hintVisible = false;
    std::array<std::string, 3> captions; // by CaptionId
    std::array<std::string, 2> text2;
    std::array<bool, 2> text2ReadOnly{};
    std::array<int, 2> unselectCalls{};
    bool frameEnabled = true;
    bool timerEnabled = false;
    int seedCalls = 0;
    std::function<float()> random = [] { return 0.0f; };
};
