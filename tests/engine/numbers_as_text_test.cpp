// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers as text: what is read as a number, how it rounds, and how numbers are written.

#include <gtest/gtest.h>

#include <limits>

#include "numbers_as_text.h"

// Pins the conversions between text and numbers with tables of cases: reading a number from the
// front of a text, rounding a double to an int index, and writing a number back as digits.
struct ReadCase {
    const char* text;
    double value;
};
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ReadNumber : public testing::TestWithParam<ReadCase> {};

// Reading stops at the first character that cannot continue the number, so "12abc" gives 12 and
// "1e5" gives 1. With no number at the very front the result is 0, even for " 5".
TEST_P(ReadNumber, TakesTheLongestLeadingDecimalNumber) {
    EXPECT_EQ(readNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadNumber,
                         testing::Values(ReadCase{"0", 0}, ReadCase{"19", 19}, ReadCase{"7", 7},
                                         ReadCase{"12abc", 12}, ReadCase{"2.5", 2.5},
                                         ReadCase{"", 0}, ReadCase{"abc", 0}, ReadCase{" 5", 0},
                                         ReadCase{"inf", 0}, ReadCase{"-inf", 0},
                                         ReadCase{"infinity", 0}, ReadCase{"nan", 0},
                                         ReadCase{"NaN", 0}, ReadCase{"1e5", 1},
                                         ReadCase{".5", 0.5}, ReadCase{"-", 0}, ReadCase{".", 0}));

struct RoundCase {
    double value;
    int index;
};
void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.value;
}

class RoundToIndex : public testing::TestWithParam<RoundCase> {};

// Ties go to the even side: 0.5 gives 0, while 1.5 and 2.5 both give 2. Values beyond int, such as
// 1e300, stop at its limits, since a plain cast of them would be undefined.
TEST_P(RoundToIndex, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(roundToIndex(GetParam().value), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToIndex,
                         testing::Values(RoundCase{0, 0}, RoundCase{0.5, 0}, RoundCase{1.5, 2},
                                         RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{99.9, 100},
                                         RoundCase{2.4999, 2}, RoundCase{2.5001, 3},
                                         RoundCase{1e300, std::numeric_limits<int>::max()},
                                         RoundCase{-1e300, std::numeric_limits<int>::min()}));

TEST(WriteNumber, GivesShortestDecimalDigits) {
    EXPECT_EQ(writeNumber(0), "0");
    EXPECT_EQ(writeNumber(19), "19");
    EXPECT_EQ(writeNumber(32767), "32767");
}
