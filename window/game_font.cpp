// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's one font.

#include "game_font.h"

#include <QStringList>

#include "layout_table.h"
#include "qt_text.h"

QFont gameFont() {
    QFont font(qText(layout::kFontFamily), layout::kFontPointSize);
    font.setFamilies({qText(layout::kFontFamily), qText(layout::kFallbackFontFamily)});
    return font;
}
