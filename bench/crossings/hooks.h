// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keeps every instrumented call from startCounting() on; stopCounting() writes them to path,
// one "callee site" pair of program offsets a line.
void startCounting();
void stopCounting(const char* path);
