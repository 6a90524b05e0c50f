// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accessible_text_box.h"

class QLineEdit;

// A one-line box that shows a number (the seconds left, the score), read-only to assistive
// technology: one line and one paragraph, with its caret and selection.
class AccessibleNumberBox : public AccessibleTextBox {
public:
    explicit AccessibleNumberBox(QWidget* box);

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    // The whole number always fits in the box.
    void scrollToSubstring(int, int) override {}

protected:
    QString content() const override;
    Piece lineAround(int offset) const override;
    Piece paragraphAround(int offset) const override;
    int caret() const override;
    Piece selected() const override;
    void select(int anchor, int caret) override;

private:
    QLineEdit* box() const;
};
