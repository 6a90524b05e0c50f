// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QObject;

// A message that a control carries at the front of its accessible name, for the screen reader to
// say first when it next reads that control (Announcer::sayAtOnce). Every accessible interface of
// the game's focusable controls names its control through name().
namespace carried {

// The name to give the control: the message it carries, if any, then its own name.
QString name(const QObject& control, const QString& ownName);
QString message(const QObject& control);
void carry(QObject& control, const QString& message);
void drop(QObject& control);

} // namespace carried
