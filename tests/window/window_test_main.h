// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <memory>

// Each window test binary defines this: its QtTest object, which the shared main runs in an
// application set up as the game sets it up.
std::unique_ptr<QObject> makeWindowTest();
