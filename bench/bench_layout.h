// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "layout_table.h"

// Where the bench watches for the question to change, in pixels from the window's top left
// corner: the frame's caption, a line of text along the frame's top where the answers begin, as
// wide as the frame less the hint list and 18 pixels high (a line of the game's font).
inline constexpr layout::PixelRect kQuestionCaption{
    layout::onWindow(layout::find("Option1", 0)).x, layout::onWindow(layout::find("Frame1")).y,
    layout::onWindow(layout::find("Frame1")).width -
        layout::onWindow(layout::find(layout::Kind::ListBox)).width,
    18};

// Where the baseline window shows its one label: where the game's question stands, with room
// for the label's margins, so the runner watches the same place in both windows.
inline constexpr layout::PixelRect kBaselineLabel{kQuestionCaption.x, kQuestionCaption.y,
                                                  kQuestionCaption.width, 25};
