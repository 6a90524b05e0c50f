// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question order: the draws it takes, how they round, and the hint list it leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "question_bank.h"
#include "quiz_form_state.h"
#include "scripted_random.h"
#include "uniform_random.h"

namespace {

std::vector<std::string> numbers(std::initializer_list<int> values) {
    std::vector<std::string> texts;
    for (int v : values)
        texts.push_back(std::to_string(v));
    return texts;
}

// Draws the given values in turn, then repeats the last one.
std::function<float()> script(std::vector<float> draws) {
    return
        [draws, next = size_t{0}]() mutable { return draws[std::min(next++, draws.size() - 1)]; };
}

struct ShuffleCase {
    const char* name;
    std::vector<float> draws;
    std::vector<std::string> order;
};
void PrintTo(const ShuffleCase& c, std::ostream* out) {
    *out << c.name;
}

class ShuffleWithFixedDraws : public testing::TestWithParam<ShuffleCase> {};

} // namespace

TEST_P(ShuffleWithFixedDraws, GivesTheOrderTheDrawFormulaPredicts) {
    ScriptedRandom draws;
    draws.random = script(GetParam().draws);
    QuizFormState game(draws);
    game.Form_Load();
    EXPECT_EQ(game.List1(ListId::Order).entries(), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, ShuffleWithFixedDraws,
    testing::Values(
        ShuffleCase{
            "AlwaysZeroKeepsBankOrder", {0.0f}, numbers({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                         10, 11, 12, 13, 14, 15, 16, 17, 18, 19})},
        // 99.9 rounds to 100, so every draw takes pool entry 100 mod n.
        ShuffleCase{
            "AlmostOneTakesHundredModN", {0.999f}, numbers({0, 6, 12, 18, 5,  14, 3, 15, 8,  2,
                                                            1, 7, 13, 10, 17, 4,  9, 16, 11, 19})},
        // 0.025f * 100 is 2.5 in single precision but just above it in double precision,
        // so this case also fails if the product is not computed as a float.
        ShuffleCase{
            "TieAtTwoAndAHalfRoundsDownToEven",
            {0.025f, 0.0f},
            numbers({2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})},
        ShuffleCase{
            "TieAtThreeAndAHalfRoundsUpToEven",
            {0.035f, 0.0f},
            numbers({4, 0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})},
        // Just under a tie must not be pulled onto it by double-precision arithmetic.
        ShuffleCase{
            "LargestFloatBelowOneTakesHundredModN",
            {1.0f - 0x1p-24f},
            numbers({0, 6, 12, 18, 5, 14, 3, 15, 8, 2, 1, 7, 13, 10, 17, 4, 9, 16, 11, 19})}),
    [](const testing::TestParamInfo<ShuffleCase>& info) { return info.param.name; });

TEST(ShuffleQuestions, AnySeedGivesAPermutationWithMatchingKeys) {
    UniformRandom random;
    ScriptedRandom draws;
    draws.random = [&random] { return random.next(); };
    QuizFormState game(draws);
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        random.seed(seed);
        game.Command1_Click(2);
        std::vector<std::string> sorted = game.List1(ListId::Order).entries();
        std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            return std::stoi(a) < std::stoi(b);
        });
        ASSERT_EQ(sorted,
                  numbers({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}))
            << "seed " << seed;
        ASSERT_EQ(game.List1(ListId::Hint).count(), kBankRows);
        for (int p = 0; p < kBankRows; ++p) {
            const int row = std::stoi(game.List1(ListId::Order).entry(p));
            ASSERT_EQ(game.List1(ListId::Hint).entry(p), kQuestionBank[row].key) << "seed " << seed;
        }
        EXPECT_EQ(game.List1(ListId::Order).selected(), 0);
        EXPECT_EQ(game.List1(ListId::Hint).selected(), 0);
    }
}

TEST(ShuffleQuestions, DrawsNineteenNumbersPerGameFromOneSeed) {
    int draws = 0;
    ScriptedRandom counted;
    counted.random = [&draws] {
        ++draws;
        return 0.5f;
    };
    QuizFormState game(counted);
    game.Form_Load();
    EXPECT_EQ(draws, 19);
    game.Command1_Click(2);
    EXPECT_EQ(draws, 38);
    EXPECT_EQ(counted.seedCalls, 1);
}
