// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// On Windows, a message reaches the screen reader as a UI Automation live region: an element of
// the game's own inside the window, a text whose live setting is assertive and whose name is the
// message, raises a live-region change each time the name becomes a new message. NVDA, JAWS and
// Narrator speak that change; the toolkit's own announcement (a UI Automation notification on
// Qt 6.8, nothing on 6.4) is not raised beside it, so each message is spoken once, the same
// way whatever the toolkit's version. UI Automation is looked up when first needed. Returns
// false, having raised nothing, where it is missing, before the window has a native window, or
// on another platform.
bool raiseUiaLiveRegion(const QWidget* window, const QString& message);
// Puts the live region into the window ahead of its first message, once the window has a native
// window: a client learns of the element as it appears, and a message raised by an element it
// has not yet seen can be lost.
void placeUiaLiveRegion(const QWidget* window);
