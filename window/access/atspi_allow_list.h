// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAccessibleInterface;

// What the game serves over the AT-SPI bus (Linux), as a list of what is allowed rather than
// of what is not: for each object the interfaces its kind needs, for each method its arguments'
// signature and each argument checked against the object as it stands now. The game's boxes are
// read-only, so no object offers editable text. Every request outside this list is answered
// with an error before the toolkit's bridge sees it.
namespace atspi_allow_list {

// The object a path under the bridge's objects path names, or null when it names none.
QAccessibleInterface* objectAt(const QString& path);

// The interfaces the object serves ("org.a11y.atspi.Accessible", ...).
QStringList servedInterfaces(QAccessibleInterface* object, bool isApplication);

// A method call to a path under the bridge's objects path, as it came over the bus: the
// arguments are of the types the signature names, a variant as a QDBusVariant.
struct Call {
    QString path;
    QString interface;
    QString member;
    QString signature;
    QList<QVariant> arguments;
};

// Why the call may not reach the bridge, or an empty string when it may.
QString refusal(const Call& call);

} // namespace atspi_allow_list
