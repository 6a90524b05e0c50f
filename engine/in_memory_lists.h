// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "quiz_controls.h"
#include "text_list.h"

// The six text lists held in memory, as a new window has them (the bank filled, the order and
// hint lists empty), with the list operations of QuizControls done on them. A window or test
// double derives from it and provides the other operations; one that shows a list overrides
// its operations, calls these, and mirrors the change.
class InMemoryLists : public QuizControls {
public:
    InMemoryLists();

    void listClear(ListId id) override;
    void listAppend(ListId id, std::string_view text) override;
    void listRemove(ListId id, int i) override;
    std::string listEntry(ListId id, int i) const override;
    void listSelect(ListId id, int i) override;
    // Nothing is shown here.
    void listSetVisible(ListId id, bool visible) override;

    const TextList& list(ListId id) const { return lists_[static_cast<size_t>(id)]; }

private:
    std::array<TextList, 6> lists_; // by ListId
};
