// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

// The shown hint list. Its highlight follows the question on screen by selection alone while
// the list has no focus: moving the list's current entry would also move the screen reader's
// attention onto the list after every answer. The current entry catches up when the list
// takes the focus.
class HintView : public QListWidget {
    Q_OBJECT

public:
    explicit HintView(QWidget* parent);

    // row lies in [0, count()).
    void highlight(int row);
    // The highlighted row, or -1 while none is.
    int highlightedRow() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
};
