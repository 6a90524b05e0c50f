// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;
class SoundPlayer;

// Starts the game's sounds a moment after the window is first painted: loading the sound system
// then takes nothing from the start, and it is ready long before a player's first answer.
class SoundStart : public QObject {
public:
    SoundStart(QWidget& window, SoundPlayer& sounds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SoundPlayer& sounds_;
};
