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
    // Every character the window shows is in the font, Liberation Serif as Times New Roman, so
    // the toolkit need not work out from the whole font list which fonts it would borrow missing
    // characters from: some 4 million instructions at start, an eighth of the main thread's.
    // Text in a script the font lacks would still get a font that has the script; a single
    // missing character would be a box.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
