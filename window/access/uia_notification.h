// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// On Windows, a message reaches the screen reader as a UI Automation notification raised on the
// window's own element, which Narrator and NVDA speak as it stands; the toolkit before 6.8 raises
// nothing for its notification event there. The call is looked up when first needed (Windows 10
// 1709 and later have it). Returns false, having raised nothing, where it is missing, no client
// is listening, or on another platform; the caller then uses another way.
bool raiseUiaNotification(const QWidget* window, const QString& message);
