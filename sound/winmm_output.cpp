// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cues through Windows' own player for sounds in memory. It opens the sound device for each
// cue and closes it when the cue is over, so nothing stays open between cues. The library is
// loaded only when the sounds are first opened.

#include "cue_output.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <vector>

#include "cue_sounds.h"

namespace {

// mmsystem.h's values, for the calls looked up below.
constexpr DWORD kSoundAsync = 0x0001;     // SND_ASYNC
constexpr DWORD kSoundNoDefault = 0x0002; // SND_NODEFAULT: never the system's own beep instead
constexpr DWORD kSoundMemory = 0x0004;    // SND_MEMORY

using PlaySoundCall = BOOL(WINAPI*)(LPCWSTR, HMODULE, DWORD);
using DeviceCountCall = UINT(WINAPI*)();

class WinmmOutput : public CueOutput {
public:
    bool open(std::string& why) override {
        if (!library_)
            library_ = LoadLibraryW(L"winmm.dll");
        if (library_) {
            playSound_ = reinterpret_cast<PlaySoundCall>(
                reinterpret_cast<void*>(GetProcAddress(library_, "PlaySoundW")));
            deviceCount_ = reinterpret_cast<DeviceCountCall>(
                reinterpret_cast<void*>(GetProcAddress(library_, "waveOutGetNumDevs")));
        }
        if (!playSound_ || !deviceCount_) {
            why = "the system's sound player (winmm.dll) is missing";
            return false;
        }
        if (deviceCount_() == 0) {
            why = "there is no sound device";
            return false;
        }
        for (std::size_t i = 0; i < kCueCount; ++i)
            if (files_[i].empty())
                files_[i] = cue_sounds::wavFile(cue_sounds::samples(static_cast<Cue>(i)));
        return true;
    }

    void play(Cue cue) override {
        // Each cue cuts the one before it short: no two play at once.
        playSound_(reinterpret_cast<LPCWSTR>(files_[cueIndex(cue)].data()), nullptr,
                   kSoundMemory | kSoundAsync | kSoundNoDefault);
    }

    // The last cue plays on from its file, which is kept for that.
    void close() override {}

    // A cue still playing reads its file: it is stopped before the file goes.
    ~WinmmOutput() override {
        if (playSound_)
            playSound_(nullptr, nullptr, 0);
    }

private:
    HMODULE library_ = nullptr;
    PlaySoundCall playSound_ = nullptr;
    DeviceCountCall deviceCount_ = nullptr;
    std::array<std::vector<std::uint8_t>, kCueCount> files_;
};

} // namespace

std::unique_ptr<CueOutput> systemCueOutput() {
    return std::make_unique<WinmmOutput>();
}
