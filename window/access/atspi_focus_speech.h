// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// On Linux with Qt before 6.8, a message reaches the screen reader as a description change of
// the focused control, carrying the message as its new text: Orca 43 speaks such a change as it
// stands, where a notification costs the word "notification" ("известяване", over a second)
// before every message. The toolkit's own description-change event carries a reference instead
// of the text, so the event is sent here, on the toolkit's own accessibility connection and with
// the object path the toolkit gave the control, followed by a second one that puts back the
// control's own description, so that nothing reads the message again when it next meets the
// control. Returns false, having sent nothing, where that connection is not there (no accessibility
// bus, no assistive technology listening, another platform); the caller then uses another way.
bool speakThroughFocus(const QString& message);
