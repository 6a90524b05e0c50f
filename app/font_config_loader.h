// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// Loads the system's font configuration on a thread of its own. Reading and parsing it takes
// several milliseconds that the toolkit would otherwise spend, on the main thread, at the first
// text it lays out; started before the toolkit connects to the display, it is done by then.
// wait() must be called before anything else may use the font configuration; after it, only
// the calling thread does. The configuration is the library's shared one, so the toolkit finds
// it loaded.
class FontConfigLoader {
public:
    FontConfigLoader();
    void wait();

private:
    std::jthread thread_;
};
