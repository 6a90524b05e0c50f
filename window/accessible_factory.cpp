// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_factory.h"

#include <QString>
#include <QWidget>

#include "accessible_announcer.h"
#include "accessible_answer_button.h"

QAccessibleInterface* gameAccessibleInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == u"AnswerButton")
        return new AccessibleAnswerButton(widget);
    if (className == u"Announcer")
        return new AccessibleAnnouncer(widget);
    // A plain top-level widget counts as a filler; screen readers look for a frame.
    if (className == u"QuizForm")
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}
