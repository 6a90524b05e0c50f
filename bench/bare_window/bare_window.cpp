// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the game is measured against: a window of the game's size that shows one label
// in the game's font. With --timer it also runs a one-second timer, like a game counting down.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstring>

#include "first_paint_probe.h"

int main(int argc, char* argv[]) {
    const bool withTimer = argc > 1 && std::strcmp(argv[1], "--timer") == 0;
    QApplication application(argc, argv);
    QFont font(QStringLiteral("Times New Roman"), 12);
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    QApplication::setFont(font);
    QWidget window;
    window.setFixedSize(487, 337);
    QLabel label(QStringLiteral("Тарвелин"), &window);
    label.setGeometry(64, 0, 377, 25);
    QTimer timer;
    timer.setInterval(1000);
    timer.setTimerType(Qt::PreciseTimer);
    if (withTimer)
        timer.start();
    installFirstPaintProbe(window);
    window.show();
    return QApplication::exec();
}
