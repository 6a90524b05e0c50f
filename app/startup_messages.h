// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtMessageHandler>

#include <vector>

// Holds the toolkit's messages while the application object starts. If the toolkit cannot
// start (no display, no usable platform plugin), the player sees one clear line first, then
// the toolkit's own reason (what it tried to load, what it found) indented below it, and the
// program ends with status 1 rather than aborting with a core dump. Once the start has
// succeeded, the held messages go out as usual.
class StartupMessages {
public:
    StartupMessages();
    ~StartupMessages();
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

private:
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& message);

    struct Held {
        QtMsgType type;
        QString category; // empty for the toolkit's uncategorised messages
        QString message;
    };
    static std::vector<Held> held_;
    QtMessageHandler previous_;
};
