// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

#include <cstdint>

// The window's colours, the same on every desktop: every role of every colour group is set,
// so a dark or high-contrast desktop palette changes nothing in the window. Disabled text
// stays readable (at least 3:1 on the game's pastel backgrounds) while plainly greyed.
QPalette gamePalette();

// The colour 0x00BBGGRR as the layout table writes it.
QColor fromBgr(std::uint32_t bgr);
