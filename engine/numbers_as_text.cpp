// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers_as_text.h"

#include <charconv>
#include <cmath>

double readNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return error == std::errc{} ? value : 0.0;
}

int roundToIndex(double value) {
    return static_cast<int>(std::nearbyint(value));
}

std::string writeNumber(long long value) {
    return std::to_string(value);
}
