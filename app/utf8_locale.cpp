// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The character-type locale made UTF-8 before the toolkit starts.

#include "utf8_locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

#include <langinfo.h>

void useUtf8CharacterTypes() {
    const char* forced = std::getenv("LC_ALL");
    if (forced && *forced)
        return;
    std::setlocale(LC_CTYPE, "");
    const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_CTYPE, "C");
    if (!utf8)
        setenv("LC_CTYPE", "C.UTF-8", 1);
}
