// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// Speaks short messages through the screen reader without moving focus, also a message
// identical to the last. It is an invisible child of the window that assistive technology sees
// as a notification.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Say it last, after the controls have changed: a later change would cut the message off.
    void say(const QString& message);
    QString message() const { return message_; }

signals:
    void said(const QString& message);

private:
    QString message_;
};
