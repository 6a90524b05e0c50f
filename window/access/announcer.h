// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QPointer>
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
    // Says it before anything the screen reader is reading or is about to read, cutting that
    // short: for what comes without a key of the player's (a key would have cut the reading).
    // Where the screen reader reads the focused control, the control carries the message in
    // front of its name until the focus leaves it or the next message comes, so that the
    // screen reader, reading the control again, says the message first; a focus the program has
    // just moved is read so anyway (tellFocusMove), and a focus that leaves at once hands the
    // message on to the next control. Elsewhere it is said as say() says it.
    void sayAtOnce(const QString& message);
    QString message() const { return message_; }

signals:
    // atOnce: asked for by sayAtOnce().
    void said(const QString& message, bool atOnce);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What say() sends.
    void send(const QString& message);
    // Has the focused control carry the message, if it is the window's and can; false if not.
    bool carry(QWidget* focus, const QString& message);
    void dropCarried();

    QString message_;
    QPointer<QWidget> carrier_; // the control whose name carries the last message
    QElapsedTimer carriedFor_;  // since it does
    QString handedOn_;          // a message its carrier lost before it was read, for the next
    QPointer<QWidget> movedTo_; // the control the program has given the focus in this event
};
