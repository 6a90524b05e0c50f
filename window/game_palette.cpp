// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's fixed palette, the same under any desktop theme.

#include "game_palette.h"

#include "layout_table.h"

// Turns 0x00BBGGRR numbers into toolkit colours and builds the whole palette from them. Red comes
// from the lowest byte, so 0x00874A20 becomes red 0x20, green 0x4A and blue 0x87; the top byte is
// ignored. The palette is filled in two passes, a shared table for all three groups and then the
// disabled exceptions, and the second must follow the first or be overwritten.
QColor fromBgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QPalette gamePalette() {
    using layout::Colour;
    struct RoleColour {
        QPalette::ColorRole role;
        std::uint32_t bgr;
    };
    // Text, bevel and selection colours of a classic light desktop.
    static constexpr RoleColour kColours[] = {
        {QPalette::WindowText, Colour::kText},
        {QPalette::Text, Colour::kText},
        {QPalette::ButtonText, Colour::kText},
        {QPalette::BrightText, 0x00FFFFFF},
        {QPalette::Window, layout::kWindowColour},
        {QPalette::Base, 0x00FFFFFF},
        {QPalette::AlternateBase, 0x00F7F7F7},
        {QPalette::Button, 0x00EFEFEF},
        {QPalette::Light, 0x00FFFFFF},
        {QPalette::Midlight, 0x00E3E3E3},
        {QPalette::Mid, 0x00B8B8B8},
        {QPalette::Dark, 0x00A0A0A0},
        {QPalette::Shadow, 0x00696969},
        {QPalette::Highlight, Colour::kHighlight},
        {QPalette::HighlightedText, 0x00FFFFFF},
        {QPalette::Link, 0x00FF0000},
        {QPalette::LinkVisited, 0x00800080},
        {QPalette::ToolTipBase, 0x00DCFFFF},
        {QPalette::ToolTipText, Colour::kText},
        {QPalette::PlaceholderText, 0x00808080},
    };
    QPalette palette;
    // A role without a row in kColours is set in no group here, so its colour would not be fixed.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const RoleColour& entry : kColours)
            palette.setColor(group, entry.role, fromBgr(entry.bgr));
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, fromBgr(Colour::kDisabledText));
    // Disabled HighlightedText keeps the table's white, so this grey must stay dark enough to read
    // it on.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, fromBgr(Colour::kDisabledHighlight));
    return palette;
}
