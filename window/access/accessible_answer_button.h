// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accessible_press_button.h"

// How an answer button looks to assistive technology: a push button named by its answer (the
// button's "caption" property), whose press answers exactly as one click does. On screen it is
// an option button, but it never stays selected, and an option button's role would have every
// screen reader say "not selected" each time an answer gets the focus.
class AccessibleAnswerButton : public AccessiblePressButton {
public:
    explicit AccessibleAnswerButton(QWidget* button);

    QString text(QAccessible::Text t) const override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
};
