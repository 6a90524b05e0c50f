// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology sees of the question frame: its caption as its name.

#include "accessible_question_frame.h"

#include <QVariant>
#include <QWidget>

AccessibleQuestionFrame::AccessibleQuestionFrame(QWidget* frame)
    : QAccessibleWidget(frame, QAccessible::Grouping) {}

QString AccessibleQuestionFrame::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return widget()->property("caption").toString();
    return QAccessibleWidget::text(t);
}
