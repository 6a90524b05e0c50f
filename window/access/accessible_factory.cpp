// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Picks the game's own accessible interfaces for its controls, by class name.

#include "accessible_factory.h"

#include <QString>
#include <QWidget>

#include "accessible_announcer.h"
#include "accessible_answer_button.h"
#include "accessible_command_button.h"
#include "accessible_hint_list.h"
#include "accessible_number_box.h"
#include "accessible_question_frame.h"
#include "accessible_rules_box.h"

QAccessibleInterface* gameAccessibleInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == u"AnswerButton")
        return new AccessibleAnswerButton(widget);
    // The toolkit's own interface of a command button names it without a message it carries.
    if (className == u"QPushButton")
        return new AccessibleCommandButton(widget);
    // The toolkit's own text interfaces let any client edit a read-only box, and a word or
    // sentence asked for at the end of a one-line box never comes back.
    if (className == u"QLineEdit")
        return new AccessibleNumberBox(widget);
    if (className == u"QPlainTextEdit")
        return new AccessibleRulesBox(widget);
    if (className == u"HintView")
        return new AccessibleHintList(widget);
    if (className == u"QuestionFrame")
        return new AccessibleQuestionFrame(widget);
    if (className == u"Announcer")
        return new AccessibleAnnouncer(widget);
    // The toolkit's value interface of a scroll bar reads an argument that a call to set the
    // value does not carry; nothing needs a screen reader to move the game's scroll bars.
    if (className == u"QScrollBar")
        return new QAccessibleWidget(widget, QAccessible::ScrollBar);
    // A plain top-level widget counts as a filler; screen readers look for a frame.
    if (className == u"QuizForm")
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}
