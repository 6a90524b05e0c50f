// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// On Linux, every request that reaches the game over the accessibility bus first passes a guard
// that answers with an error, without the toolkit seeing it, each call whose arguments are not
// the ones its method declares in the toolkit's own description of the object (a call with too
// few arguments has the toolkit's bridge read past them, which crashes the game), and each
// property request of a kind the bridge cannot take (all properties at once). Calls the bridge
// leaves without a reply get one. Everything else goes to the toolkit as before. Installed once
// the toolkit's bridge serves the bus, and again whenever it starts to; does nothing elsewhere.
void guardAtSpiRequests();
