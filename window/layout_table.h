// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/names.md lists every control, list and handler name and where it lives in the code.

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The window and every visible control as data. Positions and sizes are in twips
// (1/1440 inch) relative to the container; colours are 0x00BBGGRR.
namespace layout {

inline constexpr int kTwipsPerPixel = 15;
constexpr int toPixels(int twips) {
    return twips / kTwipsPerPixel;
}

inline constexpr int kClientWidth = 7305;
inline constexpr int kClientHeight = 5055;
inline constexpr std::uint32_t kWindowColour = 0x00FFC0C0;
inline constexpr std::string_view kCaption = "www.example.org Тарвелин";
// What assistive technology calls the window: the game's name, without the caption's address.
inline constexpr std::string_view kAccessibleName = "Тарвелин";
inline constexpr std::string_view kFontFamily = "Times New Roman";
// Named outright where Times New Roman is missing (Debian serves it through this metric-
// compatible font), so that text with no script of its own does not fall to the default font.
inline constexpr std::string_view kFallbackFontFamily = "Liberation Serif";
inline constexpr int kFontPointSize = 12;
inline constexpr int kTimerIntervalMs = 1000;

// Colours the window draws with besides the backgrounds below, fixed like them so that the
// desktop's palette changes nothing. The window tests check their contrast on the backgrounds:
// the text and the focus mark stand out, disabled text stays readable.
struct Colour {
    static constexpr std::uint32_t kText = 0x00000000;
    static constexpr std::uint32_t kFocusMark = 0x00000000;
    static constexpr std::uint32_t kDisabledText = 0x00555555;
    static constexpr std::uint32_t kHighlight = 0x00874A20;
    static constexpr std::uint32_t kDisabledHighlight = 0x006E6E6E;
};

enum class Kind { Label, CommandButton, TextBox, Frame, OptionButton, ListBox, RulesBox };
enum class Container { Window, Frame1 };

struct Control {
    std::string_view name; // control array name, or the control's own name when index < 0
    int index;
    Kind kind;
    Container container;
    int left, top, width, height;
    std::optional<std::uint32_t> backColour = std::nullopt; // none: the toolkit's ordinary colour
    std::string_view text = {};                             // text at start
    std::string_view tooltip = {};
    std::string_view accessibleName = {}; // empty: the control's own text names it
    int tabIndex;
};

// Containers come before what they contain; later rows are drawn over earlier ones. A field a
// row leaves out is empty: no colour of its own, no text, tooltip or accessible name.
inline constexpr std::array<Control, 12> kControls{{
    {.name = "Label1",
     .index = 0,
     .kind = Kind::Label,
     .container = Container::Window,
     .left = 960,
     .top = 0,
     .width = 5655,
     .height = 375,
     .backColour = 0x0080C0FF,
     .text = "Тарвелин",
     .tabIndex = 2},
    {.name = "Label1",
     .index = 3,
     .kind = Kind::Label,
     .container = Container::Window,
     .left = 6960,
     .top = 0,
     .width = 375,
     .height = 375,
     .backColour = 0x00FFC0C0,
     .tooltip = "Подсказване",
     .accessibleName = "Подсказване",
     .tabIndex = 17},
    {.name = "Command1",
     .index = 2,
     .kind = Kind::CommandButton,
     .container = Container::Window,
     .left = 0,
     .top = 480,
     .width = 1335,
     .height = 375,
     .backColour = 0x000000FF,
     .text = "Чисти",
     .tabIndex = 3},
    {.name = "Label1",
     .index = 1,
     .kind = Kind::Label,
     .container = Container::Window,
     .left = 1440,
     .top = 480,
     .width = 1335,
     .height = 375,
     .backColour = 0x000080FF,
     .text = "Интервал:",
     .tabIndex = 4},
    {.name = "Text2",
     .index = 0,
     .kind = Kind::TextBox,
     .container = Container::Window,
     .left = 2760,
     .top = 480,
     .width = 1455,
     .height = 405,
     .accessibleName = "Оставащи секунди",
     .tabIndex = 5},
    {.name = "Label1",
     .index = 2,
     .kind = Kind::Label,
     .container = Container::Window,
     .left = 4320,
     .top = 480,
     .width = 1335,
     .height = 375,
     .backColour = 0x000080FF,
     .text = "Резултат:",
     .tabIndex = 14},
    {.name = "Text2",
     .index = 1,
     .kind = Kind::TextBox,
     .container = Container::Window,
     .left = 5640,
     .top = 480,
     .width = 1455,
     .height = 405,
     .accessibleName = "Резултат",
     .tabIndex = 13},
    {.name = "Frame1",
     .index = -1,
     .kind = Kind::Frame,
     .container = Container::Window,
     .left = 120,
     .top = 1080,
     .width = 7095,
     .height = 1935,
     .backColour = 0x00FFC0C0,
     .tabIndex = 6},
    {.name = "Option1",
     .index = 0,
     .kind = Kind::OptionButton,
     .container = Container::Frame1,
     .left = 120,
     .top = 480,
     .width = 6855,
     .height = 615,
     .backColour = 0x0080FF80,
     .tabIndex = 7},
    {.name = "Option1",
     .index = 1,
     .kind = Kind::OptionButton,
     .container = Container::Frame1,
     .left = 120,
     .top = 1200,
     .width = 6855,
     .height = 615,
     .backColour = 0x00FF80FF,
     .tabIndex = 8},
    {.name = "List1",
     .index = 5,
     .kind = Kind::ListBox,
     .container = Container::Frame1,
     .left = 6600,
     .top = 0,
     .width = 495,
     .height = 1770,
     .accessibleName = "Подсказване",
     .tabIndex = 16},
    {.name = "Text1",
     .index = 0,
     .kind = Kind::RulesBox,
     .container = Container::Window,
     .left = 120,
     .top = 3120,
     .width = 7095,
     .height = 1815,
     .accessibleName = "Правила",
     .tabIndex = 0},
}};

// A colour of the table as 0xRRGGBB.
constexpr std::uint32_t rgbOf(std::uint32_t bgr) {
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

struct PixelRect {
    int x, y, width, height;
};

// Where the control stands in its container, in pixels.
constexpr PixelRect pixelsOf(const Control& control) {
    return {toPixels(control.left), toPixels(control.top), toPixels(control.width),
            toPixels(control.height)};
}

// The first row of that name and index (-1: a control of its own, not of an array), or null.
constexpr const Control* lookUp(std::string_view name, int index = -1) {
    for (const Control& control : kControls)
        if (control.name == name && control.index == index)
            return &control;
    return nullptr;
}

// The same, for a row that exists.
constexpr const Control& find(std::string_view name, int index = -1) {
    if (const Control* control = lookUp(name, index))
        return *control;
    throw "no such control"; // a compile-time error where it is evaluated as a constant
}

// The first row of that kind; such a row exists.
constexpr const Control& find(Kind kind) {
    for (const Control& control : kControls)
        if (control.kind == kind)
            return control;
    throw "no such control";
}

// What the player sees of the control, in pixels from the window's top left corner: its place
// in its container, cut to the window.
constexpr PixelRect onWindow(const Control& control) {
    PixelRect r = pixelsOf(control);
    if (control.container == Container::Frame1) {
        const PixelRect frame = pixelsOf(find("Frame1"));
        r.x += frame.x;
        r.y += frame.y;
    }
    r.width = std::min(r.width, toPixels(kClientWidth) - r.x);
    r.height = std::min(r.height, toPixels(kClientHeight) - r.y);
    return r;
}

} // namespace layout
