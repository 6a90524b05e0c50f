// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of every window test program: an application set up as the game sets it up.

#include <QApplication>
#include <QtTest>

#include "application_setup.h"
#include "window_test_main.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    setUpApplication(application);
    const std::unique_ptr<QObject> test = makeWindowTest();
    return QTest::qExec(test.get(), argc, argv);
}
