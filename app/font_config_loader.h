// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// Loads the system's font configuration on a thread of its own. Reading and parsing it takes
// several milliseconds that the toolkit would otherwise spend, on the main thread, at the first
// text it lays out; started before the toolkit connects to the display, it is done by then.
// The configuration is the font library's shared one, so the toolkit finds it ready. wait()
// returns once it is loaded; call it before the first text is laid out, or the toolkit would
// load a copy of its own meanwhile (safe, but the work would be done twice).
class FontConfigLoader {
public:
    FontConfigLoader();
    void wait();

private:
    std::jthread thread_;
};
