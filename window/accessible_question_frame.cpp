// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_question_frame.h"

#include "question_frame.h"

AccessibleQuestionFrame::AccessibleQuestionFrame(QWidget* frame)
    : QAccessibleWidget(frame, QAccessible::Grouping) {}

// A name set on the widget wins; only without one does the caption serve. The cast needs the
// wrapped widget to be a QuestionFrame.
QString AccessibleQuestionFrame::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<QuestionFrame*>(widget())->caption();
    return QAccessibleWidget::text(t);
}
