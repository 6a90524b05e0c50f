// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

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

// The screen reader queues what it reads of a new focus behind what it is still reading, unless
// the move cuts that short: Orca 48 cuts it at every focus move, Orca 43 only at a key or at a new
// active descendant. Beside Qt before 6.8 this tells Orca 43, just before the toolkit tells of the
// focus, that the control is the active descendant of itself, so that it stops reading and reads
// the control, with the name the control has by then. Beside Qt 6.8 it sends nothing.
void tellFocusMove(QWidget& control);

// Has the screen reader stop reading and say the message first, where the focused control's
// accessible name now starts with it. Beside Qt 6.8, a name change of the focus, at which Orca 48
// reads the focus again and cuts what it read. Before 6.8, the control as its own new active
// descendant, at which Orca 43 cuts what it reads when the control's name differs from the one it
// last read there (the message in front makes it differ), and then the message as a description
// change: Orca 43 does not read the control again.
void sayFirstAtFocus(QWidget& focus, const QString& message);

// Once a control no longer carries a message in its name: beside Qt 6.8, a name change without a
// text, at which the accessibility library drops the name it keeps and Orca 48 forgets the last
// name it saw, so that the same message carried again is read as new; Orca 48 reads nothing for
// it. Before 6.8 nothing: Orca 43 asks for a name each time it reads one, and a name change would
// replace the one it compares the next with.
void forgetName(QWidget& control);
