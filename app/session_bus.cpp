// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the toolkit from launching a session bus of its own where none runs.

#include "session_bus.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

void useOnlyARunningSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return;
    // The D-Bus library looks here itself before it would launch a bus.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        std::error_code error;
        if (std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", error))
            return;
    }
    // An address of no known kind: connecting fails at once, and nothing is launched.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}
