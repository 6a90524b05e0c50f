// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

#include <optional>

#include "text_pieces.h"

// A text box that the player only reads, as assistive technology sees it: its text read by
// character, word, sentence, line or paragraph at any offset, with an answer for each, and its
// caret and selection; it has no editing interface, so no client can change the text. What
// differs between a one-line box and the rules box is left to the two subclasses.
class AccessibleTextBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleTextBox(QWidget* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    // An end of -1 means the end of the text; offsets outside the text are brought inside it.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    // Offsets outside 0 ... characterCount() get an empty answer and -1, -1.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The box's one caret and at most one selection; offsets are brought inside the text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;

protected:
    using Piece = text_pieces::Piece;
    // The whole text, with one character between lines, as offsets count it.
    virtual QString content() const = 0;
    // The line and the paragraph that hold the character at offset (0 <= offset < count).
    virtual Piece lineAround(int offset) const = 0;
    virtual Piece paragraphAround(int offset) const = 0;
    // The caret, the selection (empty when there is none), and a new selection from anchor to
    // caret (none when they are the same), with offsets inside the text.
    virtual int caret() const = 0;
    virtual Piece selected() const = 0;
    virtual void select(int anchor, int caret) = 0;
    // An offset brought into 0 ... characterCount().
    int clamped(int offset) const;

private:
    // The piece of that kind holding the character at offset; 0 <= offset < count.
    Piece pieceAround(const QString& text, int offset, QAccessible::TextBoundaryType type) const;
    // What a query at offset is about: the piece holding the character there; at the end of
    // the text, nothing for a character and the last piece for anything longer, as a caret
    // after the last word reads that word. Null for an offset outside the text.
    std::optional<Piece> pieceAt(const QString& text, int offset,
                                 QAccessible::TextBoundaryType type) const;
};
