// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology sees of a command button: its text, its role and its press.

#include "accessible_command_button.h"

#include <QAbstractButton>

#include "carried_message.h"

AccessibleCommandButton::AccessibleCommandButton(QWidget* button) : AccessiblePressButton(button) {}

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
