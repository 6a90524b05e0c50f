// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question bank: its rows, keys and texts as the game needs them.

#include <gtest/gtest.h>

#include "question_bank.h"

// Holds the bank's rows to what the game relies on: a key of "0" or "1", a closing colon, and
// lists that carry the rows in bank order. Two rows are also checked by their exact text.
TEST(QuestionBank, EveryKeyNamesOneOfTheTwoAnswers) {
    for (const BankRow& row : kQuestionBank)
        EXPECT_TRUE(row.key == "0" || row.key == "1") << row.question;
}

TEST(QuestionBank, EveryQuestionEndsInAColon) {
    for (const BankRow& row : kQuestionBank)
        EXPECT_TRUE(row.question.ends_with(":")) << row.question;
}

TEST(QuestionBank, RowOneScoresWithTheSouthernBorder) {
    const BankRow& row = kQuestionBank[1];
    EXPECT_EQ(row.question, "Река Дунав образува част от:");
    EXPECT_EQ(row.key == "0" ? row.answer0 : row.answer1, "южната граница");
}

TEST(QuestionBank, RowNineteenEndsInLatinE) {
    const std::string_view question = kQuestionBank[19].question;
    EXPECT_EQ(question, "Най-голямата река на Балканския полуостров e:");
    // The two letters look alike on screen, so only a comparison of the encoded text tells them
    // apart.
    EXPECT_NE(question, "Най-голямата река на Балканския полуостров е:"); // Cyrillic е
    // In UTF-8 the Latin letter and the colon take one byte each, so the last two bytes are
    // exactly these.
    EXPECT_EQ(question.substr(question.size() - 2), "e:");
}

TEST(QuestionBank, BankListsCarryTheRowsInOrder) {
    const TextList questions = bankList(ListId::Question);
    const TextList answers0 = bankList(ListId::Answer0);
    const TextList answers1 = bankList(ListId::Answer1);
    const TextList keys = bankList(ListId::Key);
    // An assertion that stops the test, because the loop reads every row by index.
    ASSERT_EQ(questions.count(), kBankRows);
    for (int r = 0; r < kBankRows; ++r) {
        EXPECT_EQ(questions.entry(r), kQuestionBank[r].question);
        EXPECT_EQ(answers0.entry(r), kQuestionBank[r].answer0);
        EXPECT_EQ(answers1.entry(r), kQuestionBank[r].answer1);
        EXPECT_EQ(keys.entry(r), kQuestionBank[r].key);
    }
    EXPECT_FALSE(questions.selected().has_value());
}
