// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// Makes the application draw controls in their palette colours (the red button, the
// coloured answers) the same way on every desktop, in the game's font, with the toolkit's own
// words in Bulgarian and the game's controls known to assistive technology. Call once, after
// the application object exists and before QuizForm is created.
void setUpApplication(QApplication& application);
