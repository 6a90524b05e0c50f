// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Splitting a text into characters, words, sentences, lines and paragraphs, for the text
// interfaces.

#include "text_pieces.h"

namespace text_pieces {

Piece around(QTextBoundaryFinder::BoundaryType type, const QString& text, int offset) {
    const int size = static_cast<int>(text.size());
    QTextBoundaryFinder finder(type, text);
    int start = 0;
    for (int next = finder.toNextBoundary(); next > start && next < size;
         next = finder.toNextBoundary()) {
        if (!(finder.boundaryReasons() &
              (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)))
            continue;
        if (next > offset)
            return {start, next};
        start = next;
    }
    return {start, size};
}

} // namespace text_pieces
