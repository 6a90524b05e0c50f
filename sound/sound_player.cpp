// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound player's thread and the notes the window's thread leaves it.

#include "sound_player.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {

// Cues come at most a few a second; more waiting than this means the sound system has stalled,
// and a late cue would only mislead.
constexpr std::size_t kMostWaiting = 16;

} // namespace

SoundPlayer::SoundPlayer(std::unique_ptr<CueOutput> output) : output_(std::move(output)) {}

SoundPlayer::~SoundPlayer() {
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        notes_.push_back({Step::Quit, Cue::SoundsOff});
    }
    noted_.notify_one();
    thread_.join();
}

void SoundPlayer::start() {
    if (started_)
        return;
    started_ = true;
    thread_ = std::thread([this] { run(); });
    if (on_)
        leave({Step::Open, Cue::SoundsOn});
}

void SoundPlayer::play(Cue cue) {
    if (on_ && started_)
        leave({Step::Play, cue});
}

bool SoundPlayer::toggle() {
    on_ = !on_;
    start();
    if (on_) {
        leave({Step::Open, Cue::SoundsOn});
        leave({Step::Play, Cue::SoundsOn});
    } else {
        leave({Step::Play, Cue::SoundsOff});
        leave({Step::Close, Cue::SoundsOff});
    }
    return on_;
}

void SoundPlayer::leave(Note note) {
    {
        const std::lock_guard lock(mutex_);
        if (note.step == Step::Play && notes_.size() >= kMostWaiting)
            return;
        notes_.push_back(note);
    }
    noted_.notify_one();
}

void SoundPlayer::run() {
    bool open = false;
    bool told = false; // why the game plays silent, once
    for (;;) {
        Note note;
        {
            std::unique_lock lock(mutex_);
            noted_.wait(lock, [this] { return !notes_.empty(); });
            note = notes_.front();
            notes_.pop_front();
        }
        switch (note.step) {
        case Step::Open:
            if (!open) {
                std::string why;
                open = output_->open(why);
                if (!open && !told && !why.empty()) {
                    std::fprintf(stderr, "tarvelin: no sound: %s\n", why.c_str());
                    told = true;
                }
            }
            break;
        case Step::Play:
            if (open)
                output_->play(note.cue);
            break;
        case Step::Close:
        case Step::Quit:
            if (open)
                output_->close();
            open = false;
            if (note.step == Step::Quit)
                return;
            break;
        }
    }
}
