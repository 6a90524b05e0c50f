// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// How the toolkit's AT-SPI bridge (Qt 6.4 and 6.8) names what it serves: its connection to the
// accessibility bus, and the object path under which every accessible object lies, as
// kObjectsPath + "/" + its unique id, or + "/root" for the application.
namespace atspi_bridge {

inline const QString kConnection = QStringLiteral("a11y");
inline const QString kObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");

} // namespace atspi_bridge
