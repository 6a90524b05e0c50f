// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, from the layout table, one spot of each coloured control and of the window itself,
// for a check of a real screenshot: "x y r,g,b what", in pixels from the window's top left
// corner. The spot lies 4 pixels inside the control's top left corner, clear of its text.
// With --size it prints the window's size instead: "WIDTHxHEIGHT"; with --centre NAME INDEX,
// the centre of that control: "x y".

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "layout_table.h"

namespace {

void print(int x, int y, std::uint32_t bgr, const char* what) {
    const std::uint32_t rgb = layout::rgbOf(bgr);
    std::printf("%d %d %u,%u,%u %s\n", x, y, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF, what);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--size") == 0) {
        std::printf("%dx%d\n", layout::toPixels(layout::kClientWidth),
                    layout::toPixels(layout::kClientHeight));
        return 0;
    }
    if (argc > 3 && std::strcmp(argv[1], "--centre") == 0) {
        const int index = std::atoi(argv[3]);
        if (const layout::Control* control = layout::lookUp(argv[2], index)) {
            const layout::PixelRect r = layout::onWindow(*control);
            std::printf("%d %d\n", r.x + r.width / 2, r.y + r.height / 2);
            return 0;
        }
        std::fprintf(stderr, "layout_spots: no control %s(%d)\n", argv[2], index);
        return 1;
    }
    print(5, 5, layout::kWindowColour, "window");
    for (const layout::Control& control : layout::kControls) {
        if (!control.backColour || control.kind == layout::Kind::Frame)
            continue; // the frame's caption runs along its top
        const layout::PixelRect r = layout::onWindow(control);
        char what[32];
        std::snprintf(what, sizeof what, "%.*s(%d)", static_cast<int>(control.name.size()),
                      control.name.data(), control.index);
        print(r.x + 4, r.y + 4, *control.backColour, what);
    }
}
