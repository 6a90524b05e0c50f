// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An answer button that draws its own caption.

#include "answer_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

AnswerButton::AnswerButton(QWidget* parent) : QRadioButton(parent) {
    // Exclusivity would keep one answer selected; each click is judged on its own instead.
    setAutoExclusive(false);
}

bool AnswerButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

// The handler clears the selection at once anyway; not setting it spares assistive
// technology a "checked, not checked" pair after every answer.
void AnswerButton::nextCheckState() {}

void AnswerButton::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

// As the toolkit draws an option button, with the caption as its text.
void AnswerButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = caption_;
    painter.drawControl(QStyle::CE_RadioButton, option);
}

void AnswerButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const auto answers =
            parentWidget()->findChildren<AnswerButton*>(Qt::FindDirectChildrenOnly);
        const auto at = answers.indexOf(this);
        const bool back = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
        const auto next = (at + (back ? answers.size() - 1 : 1)) % answers.size();
        answers[next]->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        event->accept();
        return;
    }
    default:
        QRadioButton::keyPressEvent(event);
    }
}
