// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bank's four lists, built from the question rows.

#include "question_bank.h"

#include <string>
#include <vector>

// Turns the constant question rows into text lists, one column per list. bankList copies the
// column its id selects, keeping row order, so the same index in each bank list belongs to the
// same question.
TextList bankList(ListId id) {
    std::vector<std::string> entries;
    entries.reserve(kBankRows);
    for (const BankRow& row : kQuestionBank) {
        switch (id) {
        case ListId::Question:
            entries.emplace_back(row.question);
            break;
        case ListId::Answer0:
            entries.emplace_back(row.answer0);
            break;
        case ListId::Answer1:
            entries.emplace_back(row.answer1);
            break;
        case ListId::Key:
        case ListId::Order:
        case ListId::Hint:
            entries.emplace_back(row.key);
            break;
        }
    }
    return TextList(std::move(entries));
}

// The positions must follow the values of ListId, because InMemoryLists uses those values as
// indices; swapping two entries would mix up the columns.
std::array<TextList, 6> initialLists() {
    return {bankList(ListId::Question),
            bankList(ListId::Answer0),
            bankList(ListId::Answer1),
            bankList(ListId::Key),
            TextList(),
            TextList()};
}
