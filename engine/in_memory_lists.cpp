// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The six lists in memory and the list operations done on them.

#include "in_memory_lists.h"

#include "question_bank.h"

InMemoryLists::InMemoryLists() : lists_(initialLists()) {}

void InMemoryLists::listClear(ListId id) {
    lists_[static_cast<size_t>(id)].clear();
}

void InMemoryLists::listAppend(ListId id, std::string_view text) {
    lists_[static_cast<size_t>(id)].append(std::string(text));
}

void InMemoryLists::listRemove(ListId id, int i) {
    lists_[static_cast<size_t>(id)].remove(i);
}

std::string InMemoryLists::listEntry(ListId id, int i) const {
    return list(id).entry(i);
}

void InMemoryLists::listSelect(ListId id, int i) {
    lists_[static_cast<size_t>(id)].select(i);
}

void InMemoryLists::listSetVisible(ListId, bool) {}
