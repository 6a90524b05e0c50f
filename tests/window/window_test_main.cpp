// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of every window test program: an application set up as the game sets it up.

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include "application_setup.h"
#include "window_test_main.h"

int main(int argc, char* argv[]) {
    // Without a session's runtime folder the toolkit makes one of its own in the temporary
    // folder and leaves it there; a test run gets one that goes with it.
    std::optional<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir.emplace();
        qputenv("XDG_RUNTIME_DIR", runtimeDir->path().toLocal8Bit());
    }
    QApplication application(argc, argv);
    setUpApplication(application);
    const std::unique_ptr<QObject> test = makeWindowTest();
    return QTest::qExec(test.get(), argc, argv);
}
