// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology sees of a command button: its text, its role and its press.

#include "accessible_command_button.h"

#include <QAbstractButton>

#include "carried_message.h"

AccessibleCommandButton::AccessibleCommandButton(QWidget* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAbstractButton* AccessibleCommandButton::button() const {
    return static_cast<QAbstractButton*>(widget());
}

QString AccessibleCommandButton::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    QString own = widget()->accessibleName();
    if (own.isEmpty()) {
        // "&&" shows one ampersand; a single one marks the mnemonic and is not read.
        own = button()->text();
        own.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        own.remove(u'&');
        own.replace(u'\x01', u'&');
    }
    return carried::name(*widget(), own);
}

QAccessible::State AccessibleCommandButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (button()->isDown())
        state.pressed = true;
    return state;
}

// Press is the default action that screen readers and switch access invoke.
QStringList AccessibleCommandButton::actionNames() const {
    QStringList names;
    if (widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void AccessibleCommandButton::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        if (widget()->isEnabled())
            button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
