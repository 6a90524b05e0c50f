// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "in_memory_lists.h"

// Controls that record what the engine did, for tests to assert on; the six lists are the
// engine's own in-memory lists.
class RecordingControls : public InMemoryLists {
public:
    // Each records its last effect below.
    void setTimer1Enabled(bool enabled) override;
    void setFrame1Enabled(bool enabled) override;
    void listSetVisible(ListId id, bool visible) override;
    void setOption1Unselected(int index) override;
    void setCaption(CaptionId id, std::string_view text) override;
    void setText2(int index, std::string_view text) override;
    void setText2ReadOnly(int index, bool readOnly) override;

    const std::string& caption(CaptionId id) const { return captions[static_cast<size_t>(id)]; }

    bool hintVisible = false;
    std::array<std::string, 3> captions; // by CaptionId
    std::array<std::string, 2> text2;
    std::array<bool, 2> text2ReadOnly{};
    std::array<int, 2> unselectCalls{};
    bool frameEnabled = true;
    bool timerEnabled = false;
};
