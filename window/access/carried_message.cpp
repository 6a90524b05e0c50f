// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message a control carries in its accessible name, kept as a property of the control.

#include "carried_message.h"

#include <QObject>
#include <QVariant>

namespace carried {

namespace {

constexpr char kProperty[] = "carriedMessage";

} // namespace

QString message(const QObject& control) {
    return control.property(kProperty).toString();
}

QString name(const QObject& control, const QString& ownName) {
    const QString said = message(control);
    if (said.isEmpty())
        return ownName;
    return ownName.isEmpty() ? said : said + u' ' + ownName;
}

void carry(QObject& control, const QString& message) {
    control.setProperty(kProperty, message);
}

void drop(QObject& control) {
    control.setProperty(kProperty, QVariant());
}

} // namespace carried
