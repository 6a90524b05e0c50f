// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTextBoundaryFinder>

// Characters, words and sentences of a text as a screen reader asks for them. Each answer
// walks the text once from its start, so it comes in time linear in the text's length at any
// offset; the toolkit's own walk never ends when asked at the end of a text.
namespace text_pieces {

// Offsets [start, end) of a piece of text.
struct Piece {
    int start = 0;
    int end = 0;
    bool operator==(const Piece&) const = default;
};

// The piece of that kind which holds the character at offset (0 <= offset < text.size()).
// Pieces end where an item of that kind starts or ends, so the blanks and punctuation
// between two words make one piece.
Piece around(QTextBoundaryFinder::BoundaryType type, const QString& text, int offset);

} // namespace text_pieces
