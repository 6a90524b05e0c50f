#pragma once

#include <QRadioButton>

// An option button that answers to a click anywhere on its coloured area, not only on its
// indicator and text, and that never stays selected across clicks (the handler clears it).
class AnswerButton : public QRadioButton {
public:
    explicit AnswerButton(QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override;
};
