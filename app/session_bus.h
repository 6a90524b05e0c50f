// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keeps the accessibility bridge to a session bus that already runs. Without one, the D-Bus
// library would launch a bus of its own for the game: a daemon that outlives it and a file in
// the player's home folder. A bus named by DBUS_SESSION_BUS_ADDRESS, or the user's bus in the
// runtime folder, is used as before, so a screen reader reaches the game whenever it can.
// Call it before the application object exists.
void useOnlyARunningSessionBus();
