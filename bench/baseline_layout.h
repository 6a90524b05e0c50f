// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "layout_table.h"

// Where the baseline window shows its one label: where the game's question stands, a line of
// the game's font high, so the runner watches the same place in both windows.
inline constexpr layout::PixelRect kBaselineLabel{
    layout::onWindow(layout::find("Option1", 0)).x, layout::onWindow(layout::find("Frame1")).y,
    layout::onWindow(layout::find("Frame1")).width -
        layout::onWindow(layout::find(layout::Kind::ListBox)).width,
    25};
