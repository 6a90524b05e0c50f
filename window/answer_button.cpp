#include "answer_button.h"

AnswerButton::AnswerButton(QWidget* parent) : QRadioButton(parent) {
    // Exclusivity would keep one answer checked; each click is judged on its own instead.
    setAutoExclusive(false);
}

bool AnswerButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}
