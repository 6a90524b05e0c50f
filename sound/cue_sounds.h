// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cue.h"

// The cues' sounds are made when the sounds are first opened, from the table below: nothing is
// read from a file.
namespace cue_sounds {

inline constexpr int kSampleRate = 44100; // mono, 16 bits
inline constexpr int kLongestMs = 250;    // no cue outlasts a quick player's next key

// A note: a steady pitch, or a glide from one pitch to another.
struct Note {
    double fromHz;
    double toHz;
    int ms;
};

// Each cue is one or two notes. Every cue opens with a steady note of its own pitch, so that
// two cues are told apart from their first moment.
struct CueSound {
    Note first;
    Note second;     // ms 0: none
    double overtone; // the second harmonic's share, for a rougher sound
    double level;    // peak, as a share of full scale: well under the screen reader's voice
};

inline constexpr std::array<CueSound, kCueCount> kSounds{{
    {{880, 880, 60}, {1320, 1320, 80}, 0.1, 0.30}, // Scored: a quick step up
    {{247, 247, 90}, {247, 165, 130}, 0.45, 0.35}, // Wiped: a low buzz that sinks
    {{660, 660, 120}, {0, 0, 0}, 0.1, 0.30},       // TenSecondsLeft
    {{1047, 1047, 120}, {0, 0, 0}, 0.1, 0.30},     // FiveSecondsLeft
    {{523, 523, 100}, {262, 262, 150}, 0.2, 0.35}, // GameOver: a step down an octave
    {{587, 587, 60}, {1175, 1175, 90}, 0.1, 0.30}, // NewGame: a step up an octave
    {{1320, 1320, 80}, {0, 0, 0}, 0.1, 0.25},      // SoundsOn
    {{440, 440, 60}, {294, 294, 80}, 0.1, 0.25},   // SoundsOff
}};

// The cue's samples at kSampleRate: faded in and out, so that no cue clicks.
std::vector<std::int16_t> samples(Cue cue);

// The same samples as the bytes of a WAV file, for players that take a file in memory.
std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples);

} // namespace cue_sounds
