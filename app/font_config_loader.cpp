// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The font-configuration thread: started at construction, joined by wait().

#include "font_config_loader.h"

#include <fontconfig/fontconfig.h>

FontConfigLoader::FontConfigLoader() {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    // A new thread is placed on its creator's core and takes it over for a scheduler slice,
    // some 3 ms in which the main thread waits while other cores idle. Where the process has
    // other cores, the thread starts on one of them.
    const int here = sched_getcpu();
    const bool known = sched_getaffinity(0, sizeof allowed_, &allowed_) == 0;
    // On a single core a thread only takes turns with the main thread, and costs its start.
    if (known && CPU_COUNT(&allowed_) == 1) {
        pthread_attr_destroy(&attributes);
        return;
    }
    spread_ = here >= 0 && known && CPU_ISSET(here, &allowed_) && CPU_COUNT(&allowed_) > 1;
    if (spread_) {
        cpu_set_t others = allowed_;
        CPU_CLR(here, &others);
        spread_ = pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0;
    }
    // Without a thread to spare, the toolkit loads the configuration itself when it needs it.
    started_ = pthread_create(&thread_, &attributes, run, this) == 0;
    pthread_attr_destroy(&attributes);
}

FontConfigLoader::~FontConfigLoader() {
    wait();
}

void FontConfigLoader::wait() {
    if (started_)
        pthread_join(thread_, nullptr);
    started_ = false;
}

void* FontConfigLoader::run(void* loader) {
    // Once running on a core of its own, the thread may move to any core the process may use.
    const auto& self = *static_cast<const FontConfigLoader*>(loader);
    if (self.spread_)
        pthread_setaffinity_np(pthread_self(), sizeof self.allowed_, &self.allowed_);
    FcInit();
    return nullptr;
}
