// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The read-only text interface shared by the boxes: every query answered from one walk of the text.

#include "accessible_text_box.h"

#include <QWidget>

#include <algorithm>
#include <optional>

#include "carried_message.h"

namespace {

// Turns a piece into the reply the text interface expects: the substring as the result, its bounds
// through the two pointers, which must not be null. With no piece both bounds become -1, while an
// empty piece such as {5, 5} also gives an empty string but keeps its real position.
QString answer(const QString& text, std::optional<text_pieces::Piece> piece, int* startOffset,
               int* endOffset) {
    *startOffset = piece ? piece->start : -1;
    *endOffset = piece ? piece->end : -1;
    return piece ? text.mid(piece->start, piece->end - piece->start) : QString();
}

} // namespace

AccessibleTextBox::AccessibleTextBox(QWidget* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType type) {
    // The cast comes before the conversion to void*: with two base classes the text interface part
    // lies at its own address, and a plain this would be read as the wrong type.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTextBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // The role is editable text, so these flags are what tells a client that it can select here
    // but not type.
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
}

QString AccessibleTextBox::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return content();
    if (t == QAccessible::Name)
        return carried::name(*widget(), QAccessibleWidget::text(t));
    return QAccessibleWidget::text(t);
}

QString AccessibleTextBox::text(int startOffset, int endOffset) const {
    const QString all = content();
    const int size = static_cast<int>(all.size());
    // With "12345", (2, -1) gives "345", (3, 99) gives "45", and a reversed range such as (4, 2)
    // gives an empty string.
    const int start = std::clamp(startOffset, 0, size);
    const int end = endOffset < 0 ? size : std::clamp(endOffset, 0, size);
    return start < end ? all.mid(start, end - start) : QString();
}

int AccessibleTextBox::characterCount() const {
    return static_cast<int>(content().size());
}

int AccessibleTextBox::clamped(int offset) const {
    // Goes through the virtual characterCount(), so a subclass with a cheaper count is used here
    // too.
    return std::clamp(offset, 0, characterCount());
}

AccessibleTextBox::Piece AccessibleTextBox::pieceAround(const QString& text, int offset,
                                                        QAccessible::TextBoundaryType type) const {
    // Characters, words and sentences are found in the text alone; lines and paragraphs depend on
    // the box, so the subclass finds them.
    switch (type) {
    case QAccessible::CharBoundary:
        return text_pieces::around(QTextBoundaryFinder::Grapheme, text, offset);
    case QAccessible::WordBoundary:
        return text_pieces::around(QTextBoundaryFinder::Word, text, offset);
    case QAccessible::SentenceBoundary:
        return text_pieces::around(QTextBoundaryFinder::Sentence, text, offset);
    case QAccessible::LineBoundary:
        return lineAround(offset);
    case QAccessible::ParagraphBoundary:
        return paragraphAround(offset);
    case QAccessible::NoBoundary:
        break;
    }
    return {0, static_cast<int>(text.size())};
}

std::optional<AccessibleTextBox::Piece>
AccessibleTextBox::pieceAt(const QString& text, int offset,
                           QAccessible::TextBoundaryType type) const {
    const int size = static_cast<int>(text.size());
    if (offset < 0 || offset > size)
        return std::nullopt;
    // An offset equal to the size passes the range check but has no character, so it must not
    // reach pieceAround().
    if (offset < size)
        return pieceAround(text, offset, type);
    if (size == 0 || type == QAccessible::CharBoundary)
        return Piece{size, size};
    // In a one-line box holding "12345", a line asked for at offset 5 is looked up at 4 and comes
    // back as {0, 5}.
    return pieceAround(text, size - 1, type);
}

QString AccessibleTextBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    const QString all = content();
    return answer(all, pieceAt(all, offset, boundaryType), startOffset, endOffset);
}

QString AccessibleTextBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    const QString all = content();
    // Finds the piece at offset first, then the one holding the character just before its start.
    // For "12345" by character, offset 5 gives {5, 5} and so {4, 5}, the "5"; offset 0 has nothing
    // before it and gives {0, 0}.
    std::optional<Piece> piece = pieceAt(all, offset, boundaryType);
    if (piece)
        piece = piece->start > 0 ? pieceAround(all, piece->start - 1, boundaryType) : Piece{0, 0};
    return answer(all, piece, startOffset, endOffset);
}

QString AccessibleTextBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    const QString all = content();
    const int size = static_cast<int>(all.size());
    // The end of a piece is exclusive, so it is already the offset of the next piece's first
    // character. When the piece reaches the end of the text, the reply is empty and placed at the
    // size, not at -1.
    std::optional<Piece> piece = pieceAt(all, offset, boundaryType);
    if (piece)
        piece = piece->end < size ? pieceAround(all, piece->end, boundaryType) : Piece{size, size};
    return answer(all, piece, startOffset, endOffset);
}

// Plain text: one font and colour throughout, which the screen reader knows from the window.
QString AccessibleTextBox::attributes(int offset, int* startOffset, int* endOffset) const {
    const bool inside = offset >= 0 && offset <= characterCount();
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? characterCount() : -1;
    return QString();
}

void AccessibleTextBox::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const Piece piece = selectionIndex == 0 ? selected() : Piece{};
    *startOffset = piece.start;
    *endOffset = piece.end;
}

int AccessibleTextBox::selectionCount() const {
    const Piece piece = selected();
    return piece.start < piece.end ? 1 : 0;
}

// The box holds at most one selection, so adding one replaces it.
void AccessibleTextBox::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextBox::removeSelection(int selectionIndex) {
    // An anchor equal to the caret means no selection, so this drops the selection and leaves the
    // caret in place.
    if (selectionIndex == 0)
        select(caret(), caret());
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // The start becomes the anchor and the end the caret, unsorted, so a start after the end
    // selects backwards. Both are clamped because select() expects offsets inside the text.
    if (selectionIndex == 0)
        select(clamped(startOffset), clamped(endOffset));
}

int AccessibleTextBox::cursorPosition() const {
    return caret();
}

void AccessibleTextBox::setCursorPosition(int position) {
    select(clamped(position), clamped(position));
}
