// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number boxes, which take the focus without selecting.

#include "number_box.h"

#include <QFocusEvent>

void NumberBox::focusInEvent(QFocusEvent* event) {
    // Any reason but Tab, Backtab or a shortcut: the box neither selects all nor moves its caret.
    QFocusEvent unselecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselecting);
}
