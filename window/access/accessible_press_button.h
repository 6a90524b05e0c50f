// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// A button of the game as assistive technology sees it: a push button whose press, offered
// while it is enabled, is exactly one click. What names it is left to each kind.
class AccessiblePressButton : public QAccessibleWidget {
public:
    explicit AccessiblePressButton(QWidget* button);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

protected:
    QAbstractButton* button() const;
};
