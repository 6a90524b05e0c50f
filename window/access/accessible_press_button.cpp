// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press that every button of the game offers assistive technology.

#include "accessible_press_button.h"

#include <QAbstractButton>

AccessiblePressButton::AccessiblePressButton(QWidget* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAbstractButton* AccessiblePressButton::button() const {
    return static_cast<QAbstractButton*>(widget());
}

// Press comes first: it is the default action that screen readers and switch access invoke.
QStringList AccessiblePressButton::actionNames() const {
    QStringList names;
    if (widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void AccessiblePressButton::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        if (widget()->isEnabled())
            button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
