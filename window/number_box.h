// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// A read-only number box (the seconds left, the score) that keeps its caret and selection when
// it gets the focus. A line edit selects all its text when tabbed into, and the selection and
// caret events it sends then reach a screen reader before the focus does: Orca 43 reads
// "selected" and the text, or, for an empty box, nothing at all.
class NumberBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};
