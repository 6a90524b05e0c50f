// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One text list: its entries and its selected entry.

#include "text_list.h"

#include <utility>

// Keeps the entries in a vector beside an optional index into it, so the calls that delete entries
// also shift or drop that index.
TextList::TextList(std::vector<std::string> entries) : entries_(std::move(entries)) {}

void TextList::clear() {
    entries_.clear();
    selected_.reset();
}

void TextList::append(std::string text) {
    entries_.push_back(std::move(text));
}

void TextList::remove(int i) {
    entries_.erase(entries_.begin() + i);
    // An empty selection equals no index. With 3 selected, removing 1 leaves 2 selected.
    if (selected_ == i)
        selected_.reset();
    else if (selected_ && *selected_ > i)
        --*selected_;
}

const std::string& TextList::entry(int i) const {
    return entries_.at(static_cast<size_t>(i));
}

int TextList::count() const {
    return static_cast<int>(entries_.size());
}

void TextList::select(int i) {
    selected_ = i;
}
