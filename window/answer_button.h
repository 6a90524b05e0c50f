// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRadioButton>

// An option button that answers to a click anywhere on its coloured area, not only on its
// indicator and text. A click is reported but never leaves the button selected, so every
// click, also on the same button twice, is a new answer and nothing "checked" is announced.
class AnswerButton : public QRadioButton {
    Q_OBJECT

public:
    explicit AnswerButton(QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;
};
