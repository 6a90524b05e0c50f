// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The accessible interfaces of the game's own widget classes, for QAccessible::installFactory;
// null for every other class, which the toolkit then serves itself. Install it only once the
// application object exists: installed earlier, the interfaces come out nameless.
QAccessibleInterface* gameAccessibleInterface(const QString& className, QObject* object);
