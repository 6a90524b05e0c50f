// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "answer_button.h"
#include "qt_text.h"
#include "question_bank.h"
#include "question_frame.h"

// The form's control of that documented name ("Option1(0)", "Frame1"); a test without it
// cannot go on, so it stops there.
template <typename T = QWidget> T* control(const QWidget& form, const char* name) {
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control named %s", name);
    return widget;
}

// The bank row whose question the frame shows.
inline const BankRow& rowOnScreen(const QWidget& form) {
    const QString title = control<QuestionFrame>(form, "Frame1")->caption();
    for (const BankRow& row : kQuestionBank)
        if (qText(row.question) == title)
            return row;
    qFatal("the frame shows no bank question");
}
