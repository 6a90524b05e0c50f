// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// How an answer button looks to assistive technology: an option button named by its answer
// (the button's "caption" property), never selected, whose press or toggle action answers
// exactly as one click does.
class AccessibleAnswerButton : public QAccessibleWidget {
public:
    explicit AccessibleAnswerButton(QWidget* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QAbstractButton* button() const;
};
