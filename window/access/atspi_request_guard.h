// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// On Linux, every request that reaches the game over the accessibility bus first passes a guard
// that lets through to the toolkit's bridge only what atspi_allow_list.h serves, with every
// argument checked; everything else is answered at once with an error. The guard takes the
// bridge's place on the bus when the bridge turns active, before the bridge serves anything or
// registers the game with the accessibility registry, so no request ever reaches the bridge
// unguarded. Does nothing elsewhere.
void guardAtSpiRequests();
