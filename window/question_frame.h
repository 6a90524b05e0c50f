// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

// The question frame: an etched border whose top line the caption interrupts near the left,
// as on classic desktop frames. Drawn here rather than by the style, which would load every
// image plugin to draw a group box.
class QuestionFrame : public QGroupBox {
public:
    explicit QuestionFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
