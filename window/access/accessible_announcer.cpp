// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The announcer's accessible interface: a notification whose name is the message.

#include "accessible_announcer.h"

#include "announcer.h"

AccessibleAnnouncer::AccessibleAnnouncer(QWidget* announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification) {}

QString AccessibleAnnouncer::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return static_cast<Announcer*>(widget())->message();
    return QAccessibleWidget::text(t);
}
