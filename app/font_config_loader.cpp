// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_config_loader.h"

#include <fontconfig/fontconfig.h>

FontConfigLoader::FontConfigLoader() : thread_([] { FcInit(); }) {}

void FontConfigLoader::wait() {
    if (thread_.joinable())
        thread_.join();
}
