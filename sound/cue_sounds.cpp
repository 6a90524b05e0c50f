// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cues' samples, synthesised from their notes.

#include "cue_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cue_sounds {

namespace {

// Turns a cue's row in the table into 16-bit samples and can wrap them as a WAV file. The notes
// are first appended to one wave of doubles, sharing a running phase; the fade and the level are
// applied afterwards over the whole wave, so the join between two notes is not faded. The file is
// a 44-byte header followed by the samples, low byte first.
constexpr double kFadeMs = 5;

int sampleCount(int ms) {
    return ms * kSampleRate / 1000;
}

// Appends a note, its phase carried on from the last, so that two notes join without a click.
void appendNote(std::vector<double>& out, const Note& note, double overtone, double& phase) {
    const int count = sampleCount(note.ms);
    for (int i = 0; i < count; ++i) {
        // Goes from 0 at the first sample to 1 at the last, so a glide ends exactly on toHz; a
        // single sample would otherwise divide by zero.
        const double along = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        const double hz = note.fromHz + (note.toHz - note.fromHz) * along;
        phase += 2 * std::numbers::pi * hz / kSampleRate;
        // The division keeps the sum of both sines within -1 and 1, whatever the overtone's share.
        out.push_back((std::sin(phase) + overtone * std::sin(2 * phase)) / (1 + overtone));
    }
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

std::vector<std::int16_t> samples(Cue cue) {
    const CueSound& sound = kSounds[cueIndex(cue)];
    std::vector<double> wave;
    double phase = 0;
    appendNote(wave, sound.first, sound.overtone, phase);
    if (sound.second.ms > 0)
        appendNote(wave, sound.second, sound.overtone, phase);
    // 5 ms is 220 samples, as the half sample is cut off.
    const double fade = sampleCount(static_cast<int>(kFadeMs));
    const double last = static_cast<double>(wave.size()) - 1;
    std::vector<std::int16_t> out;
    out.reserve(wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double at = static_cast<double>(i);
        // The first and last samples come out as 0, and sample 110 is at half strength.
        const double envelope = std::min({1.0, at / fade, (last - at) / fade});
        out.push_back(
            static_cast<std::int16_t>(std::lround(wave[i] * envelope * sound.level * 32767)));
    }
    return out;
}

std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : {'R', 'I', 'F', 'F'})
        out.push_back(static_cast<std::uint8_t>(c));
    // This size leaves out the 8 bytes up to and including itself, hence 36 and not 44: an 80 ms
    // cue has 3528 samples, or 7056 data bytes, and gives 7092.
    put32(out, 36 + dataBytes);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
        out.push_back(static_cast<std::uint8_t>(c));
    put32(out, 16);              // the format chunk's size
    put16(out, 1);               // PCM
    put16(out, 1);               // one channel
    put32(out, kSampleRate);     // samples a second
    put32(out, kSampleRate * 2); // bytes a second
    put16(out, 2);               // bytes a sample
    put16(out, 16);              // bits a sample
    for (char c : {'d', 'a', 't', 'a'})
        out.push_back(static_cast<std::uint8_t>(c));
    put32(out, dataBytes);
    for (std::int16_t s : samples)
        put16(out, static_cast<std::uint16_t>(s));
    return out;
}

} // namespace cue_sounds
