// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "cue.h"

// One platform's way to play the cues. The sound player calls it from its own thread only, one
// call at a time, so an output may block for as long as its sound system takes to answer.
class CueOutput {
public:
    virtual ~CueOutput() = default;
    // Reaches the sound system and hands it the cues' sounds; false when there is none to reach,
    // with why when that is a fault (left empty on a machine without sound, which is no news).
    // Called again after close() when the sounds are turned back on.
    virtual bool open(std::string& why) = 0;
    // Starts a cue and returns; a cue may still be playing when the next starts.
    virtual void play(Cue cue) = 0;
    // Lets go of the sound system; a cue already started still plays to its end.
    virtual void close() = 0;
};

// This platform's output: PulseAudio (also as PipeWire serves it) on Linux, the system's own
// player on Windows. Nothing is loaded or opened before open().
std::unique_ptr<CueOutput> systemCueOutput();
