// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

// An ordered list of text entries numbered from 0, with at most one selected entry.
// Indices passed in must lie in [0, count()); the engine never passes others.
class TextList {
public:
    TextList() = default;
    explicit TextList(std::vector<std::string> entries);

    void clear();
    void append(std::string text);
    // Later entries move up by one; the selection follows its entry or becomes none.
    void remove(int i);
    const std::string& entry(int i) const;
    int count() const;
    void select(int i);
    std::optional<int> selected() const { return selected_; }
    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
    std::optional<int> selected_;
};
