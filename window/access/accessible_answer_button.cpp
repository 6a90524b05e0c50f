// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology sees of an answer button: its caption, its role and its press.

#include "accessible_answer_button.h"

#include <QVariant>
#include <QWidget>

#include "carried_message.h"

AccessibleAnswerButton::AccessibleAnswerButton(QWidget* button) : AccessiblePressButton(button) {}

QString AccessibleAnswerButton::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    return carried::name(*widget(), widget()->accessibleName().isEmpty()
                                        ? widget()->property("caption").toString()
                                        : QAccessibleWidget::text(t));
}

QStringList AccessibleAnswerButton::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
