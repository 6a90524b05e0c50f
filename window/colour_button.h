// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A command button whose whole face is its palette's Button colour, with a classic raised
// bevel. Desktop styles tint or ignore a button's colour; this one shows it as given.
class ColourButton : public QPushButton {
public:
    ColourButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
