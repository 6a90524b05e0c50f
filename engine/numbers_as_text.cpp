// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers as the lists and boxes hold them: written in decimal, read only from digits.

#include "numbers_as_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

double readNumber(std::string_view text) {
    // Only digits (after an optional minus, with an optional leading point) start a decimal
    // number; from_chars alone would also read "inf" and "nan".
    std::string_view rest = text.substr(!text.empty() && text.front() == '-' ? 1 : 0);
    if (!rest.empty() && rest.front() == '.')
        rest.remove_prefix(1);
    if (rest.empty() || !isDigit(rest.front()))
        return 0.0;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return error == std::errc{} ? value : 0.0;
}

int roundToIndex(double value) {
    // Beyond int's range the conversion would be undefined; such values stop at its ends.
    const double rounded = std::nearbyint(value);
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

std::string writeNumber(long long value) {
    return std::to_string(value);
}
