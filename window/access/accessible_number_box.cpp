// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number boxes' text interface: the box's one line.

#include "accessible_number_box.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

AccessibleNumberBox::AccessibleNumberBox(QWidget* box) : AccessibleTextBox(box) {}

QLineEdit* AccessibleNumberBox::box() const {
    return static_cast<QLineEdit*>(widget());
}

QString AccessibleNumberBox::content() const {
    return box()->text();
}

AccessibleTextBox::Piece AccessibleNumberBox::lineAround(int) const {
    return {0, characterCount()};
}

AccessibleTextBox::Piece AccessibleNumberBox::paragraphAround(int) const {
    return {0, characterCount()};
}

int AccessibleNumberBox::caret() const {
    return box()->cursorPosition();
}

AccessibleTextBox::Piece AccessibleNumberBox::selected() const {
    if (!box()->hasSelectedText())
        return {};
    return {box()->selectionStart(), box()->selectionEnd()};
}

void AccessibleNumberBox::select(int anchor, int caret) {
    if (anchor == caret)
        box()->setCursorPosition(caret); // which also ends any selection
    else
        box()->setSelection(anchor, caret - anchor);
}

// Where the character is drawn on the screen: the box lays its text out in one font, aligned
// as the box says, inside its margins.
QRect AccessibleNumberBox::characterRect(int offset) const {
    const QString all = content();
    if (offset < 0 || offset >= all.size())
        return {};
    const QFontMetrics metrics(box()->font());
    const QRect inside = box()->contentsRect().marginsRemoved(box()->textMargins());
    const QRect line =
        QStyle::alignedRect(box()->layoutDirection(), box()->alignment(),
                            QSize(metrics.horizontalAdvance(all), metrics.height()), inside);
    const QRect glyph(line.left() + metrics.horizontalAdvance(all.left(offset)), line.top(),
                      metrics.horizontalAdvance(all.mid(offset, 1)), line.height());
    return QRect(box()->mapToGlobal(glyph.topLeft()), glyph.size());
}

int AccessibleNumberBox::offsetAtPoint(const QPoint& point) const {
    const QPoint local = box()->mapFromGlobal(point);
    return box()->rect().contains(local) ? box()->cursorPositionAt(local) : -1;
}
