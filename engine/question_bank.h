// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "quiz_controls.h"
#include "text_list.h"

// One built-in question. key is "0" or "1": the index of the answer that scores,
// the one the bank treats as untrue.
struct BankRow {
    std::string_view question;
    std::string_view answer0;
    std::string_view answer1;
    std::string_view key;
};

inline constexpr int kBankRows = 20;

// Row 19's question ends in a Latin "e" (U+0065) before the colon, as the bank has always had it.
inline constexpr std::array<BankRow, kBankRows> kQuestionBank{{
    {"Обичаят Сурвакане е характерен за:", "Коледа", "Нова година", "0"},
    {"Река Дунав образува част от:", "южната граница", "северната граница", "0"},
    {"Филмовите награди Боливуд са:", "американски", "индийски", "0"},
    {"Житницата на България е:", "Добруджа", "Тракия", "1"},
    {"Филмовите награди Оскар са:", "американски", "индийски", "1"},
    {"Минералът корунд съдържа:", "алуминиев окис", "железен окис", "1"},
    {"По-ниската температура е 0 градуса по:", "Целзий", "Келвин", "0"},
    {"Кой от орехите е по-голям:", "гръцки орех", "кокосов орех", "0"},
    {"Разновидност на минерала берил е:", "изумруд", "сапфир", "1"},
    {"Материалът с най-висока топлопроводимост е:", "диамант", "сребро", "1"},
    {"Земята е най-близо до слънцето през:", "зимата", "лятото", "0"},
    {"Обичаят Лазаруване е свързан с:", "ергените", "момите", "0"},
    {"Коя институция има патриарх:", "прокуратура", "църква", "0"},
    {"Напояване на агрокултури се извършва през:", "лятото", "зимата", "1"},
    {"На кое от телата околните ръбове са равни:", "куб", "призма", "1"},
    {"Фасетни очи притежават:", "членестоноги", "бозайници", "1"},
    {"Родина ма мечките Панда е:", "Австралия", "Китай", "0"},
    {"Леснозапалим материал е:", "брашно", "азбест", "1"},
    {"Кръвен елемент отговарящ за кръвосъсирването:", "тромбоцити", "левкоцити", "1"},
    {"Най-голямата река на Балканския полуостров e:", "Искър", "Марица", "1"},
}};

// The initial entries of one of the four bank lists; id is Question, Answer0, Answer1 or Key.
TextList bankList(ListId id);

// List1(0) ... List1(5) as a new window has them: the bank filled, order and hint lists empty.
std::array<TextList, 6> initialLists();
