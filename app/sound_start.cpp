// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sounds' start, after the window's first paint.

#include "sound_start.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "sound_player.h"

namespace {

// After the first paint the toolkit still sends the frame to the display server; this leaves
// it that, also on a slow machine.
constexpr int kAfterFirstPaintMs = 250;

} // namespace

SoundStart::SoundStart(QWidget& window, SoundPlayer& sounds) : QObject(&window), sounds_(sounds) {
    window.installEventFilter(this);
}

bool SoundStart::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(kAfterFirstPaintMs, this, [this] { sounds_.start(); });
    }
    return false;
}
