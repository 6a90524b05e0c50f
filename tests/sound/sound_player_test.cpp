// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the sound player asks of its output, and when: nothing is opened before it starts or
// while the sounds are off, and a machine without sound is told of once.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound_player.h"

namespace {

// Each call an output was made, as "open", "close" or a cue's index; shared with the test,
// which reads it once the player is gone.
struct Calls {
    std::mutex mutex;
    std::vector<std::string> made;
    std::thread::id thread;
    void add(std::string call) {
        const std::lock_guard lock(mutex);
        made.push_back(std::move(call));
        thread = std::this_thread::get_id();
    }
};

class RecordingOutput : public CueOutput {
public:
    RecordingOutput(Calls& calls, bool opens, std::string why)
        : calls_(calls), opens_(opens), why_(std::move(why)) {}
    bool open(std::string& why) override {
        calls_.add("open");
        why = why_;
        return opens_;
    }
    void play(Cue cue) override { calls_.add(std::to_string(cueIndex(cue))); }
    void close() override { calls_.add("close"); }

private:
    Calls& calls_;
    bool opens_;
    std::string why_;
};

std::string played(Cue cue) {
    return std::to_string(cueIndex(cue));
}

struct Played {
    std::vector<std::string> calls;
    std::string stderrText;
    bool offThePlayersThread = false;
};

// Plays through a player whose output opens or fails to, then lets the player go.
template <typename Play>
Played playWith(bool opens, Play steps, std::string why = "no device here") {
    Calls calls;
    testing::internal::CaptureStderr();
    {
        SoundPlayer player(std::make_unique<RecordingOutput>(calls, opens, why));
        steps(player);
    }
    Played run;
    run.stderrText = testing::internal::GetCapturedStderr();
    run.calls = calls.made;
    run.offThePlayersThread = calls.made.empty() || calls.thread != std::this_thread::get_id();
    return run;
}

using CallList = std::vector<std::string>;

TEST(SoundPlayer, OpensNothingAndPlaysNothingBeforeItStarts) {
    const Played run = playWith(true, [](SoundPlayer& p) {
        p.play(Cue::Scored);
        p.play(Cue::Wiped);
    });
    EXPECT_EQ(run.calls, CallList{});
    EXPECT_EQ(run.stderrText, "");
}

TEST(SoundPlayer, OnceStartedPlaysEachCueInOrderOffTheCallersThreadAndClosesAtTheEnd) {
    const Played run = playWith(true, [](SoundPlayer& p) {
        p.start();
        p.start();
        p.play(Cue::Scored);
        p.play(Cue::Wiped);
        p.play(Cue::GameOver);
    });
    EXPECT_EQ(run.calls, (CallList{"open", played(Cue::Scored), played(Cue::Wiped),
                                   played(Cue::GameOver), "close"}));
    EXPECT_TRUE(run.offThePlayersThread);
    EXPECT_EQ(run.stderrText, "");
}

TEST(SoundPlayer, TurnedOffItSaysSoThenClosesAndPlaysNothingUntilTurnedOnAgain) {
    std::vector<bool> on;
    const Played run = playWith(true, [&](SoundPlayer& p) {
        p.start();
        on.push_back(p.toggle());
        p.play(Cue::Scored);
        p.play(Cue::TenSecondsLeft);
        on.push_back(p.toggle());
        p.play(Cue::Wiped);
    });
    EXPECT_EQ(on, (std::vector<bool>{false, true}));
    EXPECT_EQ(run.calls, (CallList{"open", played(Cue::SoundsOff), "close", "open",
                                   played(Cue::SoundsOn), played(Cue::Wiped), "close"}));
}

TEST(SoundPlayer, TurnedOffBeforeItStartsOpensNothingAtAll) {
    const Played run = playWith(true, [](SoundPlayer& p) {
        p.toggle();
        p.start();
        p.play(Cue::Scored);
    });
    // Only the confirmation's turn: the output is opened for nothing, and closed.
    EXPECT_EQ(run.calls, CallList{});
}

TEST(SoundPlayer, WithoutSoundItPlaysSilentAndSaysWhyOnceOnly) {
    const Played run = playWith(false, [](SoundPlayer& p) {
        p.start();
        p.play(Cue::Scored);
        p.toggle();
        p.toggle();
        p.play(Cue::Wiped);
    });
    EXPECT_EQ(run.calls, (CallList{"open", "open"}));
    EXPECT_EQ(run.stderrText, "tarvelin: no sound: no device here\n");
}

TEST(SoundPlayer, WhereThereIsNoSoundAtAllItPlaysSilentWithoutAWord) {
    const Played run = playWith(
        false,
        [](SoundPlayer& p) {
            p.start();
            p.play(Cue::Scored);
        },
        "");
    EXPECT_EQ(run.calls, CallList{"open"});
    EXPECT_EQ(run.stderrText, "");
}

} // namespace
