// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "cue_output.h"
#include "cue_player.h"

// Plays the game's cues beside whatever else is heard, on a thread of its own: the window's
// thread only leaves a note for it and never waits for the sound system. The sounds start on
// and nothing is saved. Until start(), and while the sounds are off, no output is open; where
// none can be opened, the game plays silent, and where that is a fault, says why once on
// standard error.
class SoundPlayer : public CuePlayer {
public:
    explicit SoundPlayer(std::unique_ptr<CueOutput> output);
    // Lets the output go and waits for its thread.
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Opens the output, off the calling thread. Called once the window has been drawn, so that
    // loading the sound system never delays it; later calls do nothing.
    void start();
    void play(Cue cue) override;
    bool toggle() override;

private:
    enum class Step { Open, Play, Close, Quit };
    struct Note {
        Step step;
        Cue cue;
    };
    void leave(Note note);
    void run();

    std::unique_ptr<CueOutput> output_;
    bool on_ = true;       // the window's thread's alone
    bool started_ = false; // likewise
    std::mutex mutex_;
    std::condition_variable noted_;
    std::deque<Note> notes_; // guarded by mutex_
    std::thread thread_;
};
