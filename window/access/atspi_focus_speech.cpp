// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A message spoken as a description change of the focused control, on Qt's AT-SPI connection.

#include "atspi_focus_speech.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX) && QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

#include "atspi_bridge_names.h"

namespace {

using atspi_bridge::kConnection;
// An object's path: this, then its unique id.
const QString kObjectPath = atspi_bridge::kObjectsPath + u'/';

QDBusMessage descriptionChange(const QDBusConnection& bus, const QString& path,
                               const QString& text) {
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    // The event's last field names the application: its connection and its root object.
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(kObjectPath + QStringLiteral("root"));
    application.endStructure();
    signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(text)) << QVariant::fromValue(application);
    return signal;
}

} // namespace

bool speakThroughFocus(const QString& message) {
    if (!QAccessible::isActive())
        return false;
    QDBusConnection bus(kConnection);
    if (!bus.isConnected())
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        focus = QApplication::activeWindow();
    QAccessibleInterface* target = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    if (!target)
        return false;
    const QString path = kObjectPath + QString::number(QAccessible::uniqueId(target));
    return bus.send(descriptionChange(bus, path, message)) &&
           bus.send(descriptionChange(bus, path, target->text(QAccessible::Description)));
}

#else

bool speakThroughFocus(const QString&) {
    return false;
}

#endif
