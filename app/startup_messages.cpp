// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup_messages.h"

#include <cstdio>
#include <cstdlib>

std::vector<StartupMessages::Held> StartupMessages::held_;

StartupMessages::StartupMessages() : previous_(qInstallMessageHandler(&StartupMessages::hold)) {}

StartupMessages::~StartupMessages() {
    qInstallMessageHandler(previous_);
    for (const Held& message : held_) {
        switch (message.type) {
        case QtDebugMsg:
            qDebug("%s", qUtf8Printable(message.message));
            break;
        case QtInfoMsg:
            qInfo("%s", qUtf8Printable(message.message));
            break;
        default:
            qWarning("%s", qUtf8Printable(message.message));
            break;
        }
    }
    held_.clear();
}

void StartupMessages::hold(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        held_.push_back({type, message});
        return;
    }
    std::fputs("tarvelin: играта се нуждае от графична среда (X11 или Wayland) / "
               "the game needs a graphical session (X11 or Wayland)\n",
               stderr);
    std::_Exit(EXIT_FAILURE);
}
