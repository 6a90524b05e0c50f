// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds the toolkit's messages while it starts, to print them under one clear line if it fails.

#include "startup_messages.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The constructor puts hold() in as Qt's message handler, hold() queues into this static list, and
// the destructor restores the earlier handler and replays the list. A fatal message ends the
// process inside hold(), so no replay follows it. The list is static because Qt's handler is a
// plain function with no object to reach.
std::vector<StartupMessages::Held> StartupMessages::held_;

StartupMessages::StartupMessages() : previous_(qInstallMessageHandler(&StartupMessages::hold)) {}

StartupMessages::~StartupMessages() {
    // Must come before the loop: replayed through hold(), the messages would be pushed back onto
    // held_ while it is being iterated.
    qInstallMessageHandler(previous_);
    for (const Held& message : held_) {
        switch (message.type) {
        case QtDebugMsg:
            qDebug("%s", qUtf8Printable(message.message));
            break;
        case QtInfoMsg:
            qInfo("%s", qUtf8Printable(message.message));
            break;
        // Warnings and critical messages; hold() never queues a fatal one.
        default:
            qWarning("%s", qUtf8Printable(message.message));
            break;
        }
    }
    held_.clear();
}

namespace {

// One message, each of its lines indented under the clear line, without the blank ones.
void printIndented(const QString& category, const QString& message) {
    const QString prefix = category.isEmpty() ? QString() : category + QStringLiteral(": ");
    bool first = true;
    for (const QString& line : message.split(u'\n')) {
        if (line.trimmed().isEmpty())
            continue;
        // With category "a.b", the text "x\n\ny" prints as "a.b: x", then "y".
        std::fprintf(stderr, "  %s\n", qUtf8Printable(first ? prefix + line : line));
        first = false;
    }
}

} // namespace

void StartupMessages::hold(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    const QString category = context.category && std::strcmp(context.category, "default") != 0
                                 ? QString::fromUtf8(context.category)
                                 : QString();
    if (type != QtFatalMsg) {
        held_.push_back({type, category, message});
        return;
    }
    std::fputs("tarvelin: играта се нуждае от графична среда (X11 или Wayland) / "
               "the game needs a graphical session (X11 or Wayland)\n",
               stderr);
    for (const Held& held : held_)
        printIndented(held.category, held.message);
    printIndented(category, message);
    // Returning from a fatal message would let Qt abort. _Exit skips destructors and exit
    // handlers; stderr is unbuffered, so the lines above are already out.
    std::_Exit(EXIT_FAILURE);
}
