// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which event sounds which cue, and what the cues are made of.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "cue.h"
#include "cue_sounds.h"

namespace {

// Checks which cue belongs to which game outcome, then the sound of each cue and its WAV form. The
// first suite compares the optional cue that cueFor returns with the expected one. The second runs
// once per cue on its samples: length and loudness are read straight from them, the opening pitch
// is found by correlation with a range of trial pitches, and the file bytes are matched against
// the samples they were built from.
struct EventCase {
    Outcome outcome;
    int secondsLeft;
    std::optional<Cue> cue;
};

class EveryEventAPlayerMustHearHasItsCue : public testing::TestWithParam<EventCase> {};

TEST_P(EveryEventAPlayerMustHearHasItsCue, AndNoOtherEventHasOne) {
    EXPECT_EQ(cueFor(GetParam().outcome, GetParam().secondsLeft), GetParam().cue);
}

// The seconds matter for ticks alone here: Scored at 10 keeps its own cue, while Ticked warns at
// 10 and at 5 and is silent at the other values listed.
INSTANTIATE_TEST_SUITE_P(Events, EveryEventAPlayerMustHearHasItsCue,
                         testing::Values(EventCase{Outcome::Scored, 40, Cue::Scored},
                                         EventCase{Outcome::Wiped, 40, Cue::Wiped},
                                         EventCase{Outcome::Scored, 10, Cue::Scored},
                                         EventCase{Outcome::Ticked, 10, Cue::TenSecondsLeft},
                                         EventCase{Outcome::Ticked, 5, Cue::FiveSecondsLeft},
                                         EventCase{Outcome::Ticked, 30, std::nullopt},
                                         EventCase{Outcome::Ticked, 59, std::nullopt},
                                         EventCase{Outcome::Ticked, 4, std::nullopt},
                                         EventCase{Outcome::Ticked, 1, std::nullopt},
                                         EventCase{Outcome::TimeUp, 0, Cue::GameOver},
                                         EventCase{Outcome::StreakLimit, 20, Cue::GameOver},
                                         EventCase{Outcome::NewGame, 60, Cue::NewGame},
                                         EventCase{Outcome::HintShown, 60, std::nullopt},
                                         EventCase{Outcome::Ignored, 60, std::nullopt}));

// The strength of one pitch in the samples, by correlation.
double strengthAt(const std::vector<std::int16_t>& samples, double hz) {
    // Correlating with both cosine and sine makes the result independent of the tone's phase. The
    // sums are not divided by the sample count, so strengths compare only between runs of equal
    // length.
    double re = 0, im = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase =
            2 * std::numbers::pi * hz * static_cast<double>(i) / cue_sounds::kSampleRate;
        re += samples[i] * std::cos(phase);
        im += samples[i] * std::sin(phase);
    }
    return std::hypot(re, im);
}

// The strongest pitch of the cue's first 40 ms, in steps of 5 Hz from 100 Hz to 2 kHz.
double openingPitch(Cue cue) {
    std::vector<std::int16_t> samples = cue_sounds::samples(cue);
    // Cuts a longer cue and pads a shorter one with zeros, so the window is the same for each; at
    // 8000 Hz it would be 320 samples.
    samples.resize(static_cast<std::size_t>(cue_sounds::kSampleRate * 40 / 1000));
    double best = 0, bestHz = 0;
    for (double hz = 100; hz <= 2000; hz += 5) {
        const double strength = strengthAt(samples, hz);
        // Strictly greater, so the lowest pitch wins a tie and pure silence returns 0.
        if (strength > best) {
            best = strength;
            bestHz = hz;
        }
    }
    return bestHz;
}

class EachCue : public testing::TestWithParam<Cue> {};

std::string cueName(const testing::TestParamInfo<Cue>& cue) {
    // Indexed by cueIndex, so the order must follow it. A cue added without a name leaves a null
    // pointer, from which no std::string may be built.
    constexpr const char* kNames[kCueCount] = {"Scored",          "Wiped",    "TenSecondsLeft",
                                               "FiveSecondsLeft", "GameOver", "NewGame",
                                               "SoundsOn",        "SoundsOff"};
    return kNames[cueIndex(cue.param)];
}

TEST_P(EachCue, IsShortLoudEnoughAndStartsAndEndsInSilence) {
    const std::vector<std::int16_t> samples = cue_sounds::samples(GetParam());
    ASSERT_FALSE(samples.empty());
    // Multiplying instead of dividing keeps fractions of a millisecond: at 8000 Hz, 801 samples
    // last 100.125 ms and would pass a 100 ms limit if rounded down.
    EXPECT_LE(samples.size() * 1000,
              static_cast<std::size_t>(cue_sounds::kSampleRate) * cue_sounds::kLongestMs);
    // No click at either end.
    EXPECT_LE(std::abs(samples.front()), 200);
    EXPECT_LE(std::abs(samples.back()), 200);
    const int peak = std::abs(*std::max_element(
        samples.begin(), samples.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); }));
    // Heard, yet well under full scale, beside a screen reader's voice.
    EXPECT_GE(peak, 32767 / 8);
    EXPECT_LE(peak, 32767 / 2);
}

TEST_P(EachCue, OpensOnAPitchNoOtherCueOpensOn) {
    const double pitch = openingPitch(GetParam());
    for (std::size_t other = 0; other < kCueCount; ++other) {
        if (static_cast<Cue>(other) == GetParam())
            continue;
        // Pitches come in steps of 5 Hz, so more than 40 apart means at least 45: 440 and 480
        // would fail, 440 and 485 pass.
        EXPECT_GT(std::abs(openingPitch(static_cast<Cue>(other)) - pitch), 40)
            << "cues " << cueIndex(GetParam()) << " and " << other;
    }
}

TEST_P(EachCue, AsAWavFileHoldsExactlyItsSamples) {
    const std::vector<std::int16_t> samples = cue_sounds::samples(GetParam());
    const std::vector<std::uint8_t> file = cue_sounds::wavFile(samples);
    ASSERT_EQ(file.size(), 44 + samples.size() * 2);
    EXPECT_EQ(std::memcmp(file.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(file.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(std::memcmp(file.data() + 36, "data", 4), 0);
    // Builds the number from its highest byte down, whatever the host's byte order: the bytes 10
    // 00 in hex give 16.
    const auto little = [&](std::size_t at, int bytes) {
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = v << 8 | file[at + static_cast<std::size_t>(i)];
        return v;
    };
    // The RIFF size leaves out its own tag and size field, 8 bytes: 100 samples make a 244-byte
    // file, a size of 236 and 200 bytes of data.
    EXPECT_EQ(little(4, 4), file.size() - 8);
    EXPECT_EQ(little(20, 2), 1u); // PCM
    EXPECT_EQ(little(22, 2), 1u); // mono
    EXPECT_EQ(little(24, 4), static_cast<std::uint32_t>(cue_sounds::kSampleRate));
    EXPECT_EQ(little(34, 2), 16u);
    EXPECT_EQ(little(40, 4), samples.size() * 2);
    // Compares raw memory, so it expects a host that stores 16-bit numbers low byte first, as WAV
    // does.
    EXPECT_EQ(std::memcmp(file.data() + 44, samples.data(), samples.size() * 2), 0);
}

INSTANTIATE_TEST_SUITE_P(Cues, EachCue,
                         testing::Values(Cue::Scored, Cue::Wiped, Cue::TenSecondsLeft,
                                         Cue::FiveSecondsLeft, Cue::GameOver, Cue::NewGame,
                                         Cue::SoundsOn, Cue::SoundsOff),
                         cueName);

} // namespace
