// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tests share: finding a control by its documented name, clicking as the mouse
// does, and a base for tests of one window, with what they read off it and do to it.

#pragma once

#include <QLineEdit>
#include <QObject>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <cstdint>
#include <memory>

#include "answer_button.h"
#include "hint_view.h"
#include "qt_text.h"
#include "question_bank.h"
#include "question_frame.h"
#include "quiz_form.h"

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

// A press and release of the left button, at the widget's centre unless told.
inline void click(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}
inline void click(QWidget* widget) {
    click(widget, widget->rect().center());
}

// A test of one window at a time: the test's init() makes form, which stays until the next
// test's init() replaces it.
class FormTest : public QObject {
protected:
    // Makes the window with that seed for its question order.
    void createForm(std::uint64_t seed) {
        form.reset(); // one window at a time, even while the next one is made
        form = std::make_unique<QuizForm>([seed] { return seed; });
    }
    // Shows it and waits until the window system has shown it.
    void showForm() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void showNewForm(std::uint64_t seed) {
        createForm(seed);
        showForm();
    }
    void activate() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename T = QWidget> T* get(const char* name) const {
        return control<T>(*form, name);
    }
    const BankRow& shownRow() const { return rowOnScreen(*form); }
    QString frameTitle() const { return get<QuestionFrame>("Frame1")->caption(); }
    QString secondsBox() const { return get<QLineEdit>("Text2(0)")->text(); }
    QString scoreBox() const { return get<QLineEdit>("Text2(1)")->text(); }
    QTimer* timer() const { return get<QTimer>("Timer1"); }
    // The hint list, or null while it has never been shown.
    HintView* hint() const { return form->findChild<HintView*>(QStringLiteral("List1(5)")); }
    // The answer that the bank's key names for the question on screen, or the other one.
    QRadioButton* answer(bool scoring) const {
        const bool upperScores = shownRow().key == "0";
        return get<QRadioButton>(upperScores == scoring ? "Option1(0)" : "Option1(1)");
    }
    // Seconds of the countdown, as the timer would deliver them.
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i)
            form->Timer1_Timer();
    }

    std::unique_ptr<QuizForm> form;
};
