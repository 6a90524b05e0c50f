// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cue.h"

// What the window plays its cues through. Neither call waits for the sound system.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    // Nothing while the sounds are off.
    virtual void play(Cue cue) = 0;
    // Turns the sounds off or back on, and plays the cue that says which; true when they are
    // now on.
    virtual bool toggle() = 0;
};
