// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology sees of an answer button: its caption, its role and its press.

#include "accessible_answer_button.h"

#include <QAbstractButton>
#include <QVariant>

#include "carried_message.h"

AccessibleAnswerButton::AccessibleAnswerButton(QWidget* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAbstractButton* AccessibleAnswerButton::button() const {
    return static_cast<QAbstractButton*>(widget());
}

QString AccessibleAnswerButton::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    return carried::name(*widget(), widget()->accessibleName().isEmpty()
                                        ? widget()->property("caption").toString()
                                        : QAccessibleWidget::text(t));
}

// Press comes first: it is the default action that screen readers and switch access invoke.
QStringList AccessibleAnswerButton::actionNames() const {
    QStringList names;
    if (widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void AccessibleAnswerButton::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        if (widget()->isEnabled())
            button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleAnswerButton::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
