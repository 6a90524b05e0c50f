// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Building the window and its controls from the layout table, and the controls it hands back.

#pragma once

#include <array>
#include <utility>
#include <vector>

#include "layout_table.h"

class AnswerButton;
class HintView;
class QLabel;
class QLineEdit;
class QPushButton;
class QuestionFrame;
class QWidget;

// The controls the game changes or tells apart after building, by role; the rest are only
// children of the window.
struct FormControls {
    std::array<QLabel*, 4> labels{};         // by label index; the hint spot is 3
    std::array<QLineEdit*, 2> numberBoxes{}; // kSecondsBox, kScoreBox
    QPushButton* newGameButton = nullptr;
    QuestionFrame* questionFrame = nullptr;
    std::array<AnswerButton*, 2> answers{}; // upper, lower
};

// Dresses the window and builds its controls from the layout table: each one named, placed,
// coloured and entered in the tab order from its row. It connects nothing; the window routes
// the controls' events itself.
class ControlBuilder {
public:
    // window must outlive the builder.
    explicit ControlBuilder(QWidget& window);

    // Every control but the hint list, which many games never show. The focus starts on the
    // first control in tab order.
    FormControls buildControls();
    // The hint list, inside the question frame built by buildControls(); at most once.
    HintView* buildHintView(QuestionFrame& frame);

private:
    QWidget* createControl(const layout::Control& control, QWidget& container, FormControls& built);
    void placeControl(QWidget& widget, const layout::Control& control);

    QWidget& window_;
    std::vector<std::pair<int, QWidget*>> tabOrder_; // focusable controls by tab index
};
