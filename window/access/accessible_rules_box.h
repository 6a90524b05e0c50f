// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accessible_text_box.h"

class QPlainTextEdit;
class QTextCursor;

// The scrollable rules box, read-only to assistive technology: its lines as they are drawn,
// its paragraphs as written, its caret and selection, and scrolling to a part of it.
class AccessibleRulesBox : public AccessibleTextBox {
public:
    explicit AccessibleRulesBox(QWidget* box);

    QAccessible::State state() const override;

    // From the document's own count, without building the text.
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

protected:
    QString content() const override;
    Piece lineAround(int offset) const override;
    Piece paragraphAround(int offset) const override;
    int caret() const override;
    Piece selected() const override;
    void select(int anchor, int caret) override;

private:
    QPlainTextEdit* box() const;
    QTextCursor cursorAt(int offset) const;
};
