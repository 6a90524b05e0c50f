// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accessible_press_button.h"

// A command button as assistive technology sees it: a push button named by its text (or by the
// accessible name given it), after any message it carries, whose press is one click.
class AccessibleCommandButton : public AccessiblePressButton {
public:
    explicit AccessibleCommandButton(QWidget* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
};
