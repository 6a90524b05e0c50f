// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_button.h"

AnswerButton::AnswerButton(QWidget* parent) : QRadioButton(parent) {
    // Exclusivity would keep one answer selected; each click is judged on its own instead.
    setAutoExclusive(false);
}

bool AnswerButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

// The handler clears the selection at once anyway; not setting it spares assistive
// technology a "checked, not checked" pair after every answer.
void AnswerButton::nextCheckState() {}
