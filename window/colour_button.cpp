// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The red new-game button, drawn in its palette colour, with its focus frame inside its edge.

#include "colour_button.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

ColourButton::ColourButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // Enter presses it as Space does; outside a dialog only an auto-default button takes Enter.
    setAutoDefault(true);
}

void ColourButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), palette(), isDown(), &face);
    const QRect textArea = isDown() ? rect().translated(1, 1) : rect();
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    if (focus.state & QStyle::State_HasFocus) {
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
