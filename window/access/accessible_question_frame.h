// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

// The question frame as assistive technology sees it: the group that holds the two answers,
// named by the question (the frame's "caption" property).
class AccessibleQuestionFrame : public QAccessibleWidget {
public:
    explicit AccessibleQuestionFrame(QWidget* frame);

    QString text(QAccessible::Text t) const override;
};
