// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <pthread.h>
#include <sched.h>

// Loads the system's font configuration on a thread of its own. Reading and parsing it takes
// several milliseconds that the toolkit would otherwise spend, on the main thread, at the first
// text it lays out; started before the toolkit connects to the display, it is done by then.
// Held to one core the process starts no thread: the work could only take turns with the main
// thread there, and the toolkit loads the configuration itself.
// The configuration is the font library's shared one, so the toolkit finds it ready.
//
// Contract: while the thread runs, nothing else may call into the font library, because two
// first initialisations at once can corrupt its shared state. The toolkit's application
// constructor makes no such call (a test runs the game under gdb on Debian 12 and 13 and checks
// that the toolkit's first call comes after the join); wait() joins the thread and must be
// called before anything lays out text or asks for a font.
class FontConfigLoader {
public:
    FontConfigLoader();
    ~FontConfigLoader(); // joins the thread
    FontConfigLoader(const FontConfigLoader&) = delete;
    FontConfigLoader& operator=(const FontConfigLoader&) = delete;
    void wait();

private:
    static void* run(void* loader);

    cpu_set_t allowed_{}; // the cores the process may use, read by the thread as it starts
    bool spread_ = false; // whether the thread starts off the main thread's core
    pthread_t thread_{};
    bool started_ = false;
};
