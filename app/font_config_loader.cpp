// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The font-configuration thread: started at construction, joined by wait().

#include "font_config_loader.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

FontConfigLoader::FontConfigLoader() {
    try {
        thread_ = std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit loads the configuration itself when it needs it.
    }
}

void FontConfigLoader::wait() {
    if (thread_.joinable())
        thread_.join();
}
