// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// For start-up benchmarks only. Once the window's first frame has been painted and handed to
// the window system, writes the CLOCK_MONOTONIC time in nanoseconds as one line to standard
// output; if BENCH_EXIT_AFTER_FIRST_FRAME is set, the application then quits.
void installFirstPaintProbe(QWidget& window);
