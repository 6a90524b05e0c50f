// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The announcer: a hidden widget through which messages reach the screen reader.

#include "announcer.h"

#include <QAccessible>

#include "atspi_focus_speech.h"
#include "uia_notification.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    // Never shown: a visible notification is spoken once and then no more.
    hide();
}

// Qt 6.8 has an event made for this, which the screen reader of the same distribution (Orca 48
// beside Qt 6.8) speaks as it is. Beside Qt 6.4 (Orca 43) the message is the focused control's
// new description, which Orca speaks with no word before it; where that cannot be sent, the
// notification's reappearance, which Orca 43 speaks after its role word. On Windows the toolkit
// before 6.8 raises nothing for either, so the message is raised as a UI Automation notification
// of the window. Only one is ever sent.
void Announcer::say(const QString& message) {
    message_ = message;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, message);
    // The news of an answer matters more than what is still being read (Orca 48 queues it
    // behind all the same: only the player's keys cut its speech short).
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    if (!speakThroughFocus(message) && !raiseUiaNotification(this, message)) {
        QAccessibleEvent event(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
#endif
    emit said(message);
}
