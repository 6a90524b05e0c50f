// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The toolkit reads and writes text as UTF-8 only. Where the environment gives a locale of
// another encoding (none at all is "C"), the toolkit since 6.8 switches the character type to
// C.UTF-8 itself, after four lines of warning on every start; this makes the same switch
// quietly, before the toolkit starts. A locale forced with LC_ALL is left as it is.
void useUtf8CharacterTypes();
