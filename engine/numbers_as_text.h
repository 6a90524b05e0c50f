// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Numbers kept in text lists are plain decimal digits ("0" ... "19").

// The longest leading decimal number of text; text that starts with no number (a blank,
// a letter, "inf", "nan") reads as 0. The result is always finite.
double readNumber(std::string_view text);

// Nearest whole number, a half going to the even neighbour; values beyond int's range give
// its nearest end.
int roundToIndex(double value);

std::string writeNumber(long long value);
