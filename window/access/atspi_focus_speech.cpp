// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Events for the screen reader about the focused control, on Qt's AT-SPI connection.

#include "atspi_focus_speech.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX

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

QString pathOf(QAccessibleInterface& object) {
    return kObjectPath + QString::number(QAccessible::uniqueId(&object));
}

// An object as AT-SPI names it: the connection that serves it and its path.
QDBusArgument reference(const QDBusConnection& bus, const QString& path) {
    QDBusArgument object;
    object.beginStructure();
    object << bus.baseService() << QDBusObjectPath(path);
    object.endStructure();
    return object;
}

// An event of the object at path, of a kind and detail, with its one datum.
QDBusMessage objectEvent(const QDBusConnection& bus, const QString& path, const QString& kind,
                         const QString& detail, const QVariant& datum) {
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), kind);
    // The event's last field names the application: its connection and its root object.
    signal << detail << 0 << 0 << QVariant::fromValue(QDBusVariant(datum))
           << QVariant::fromValue(reference(bus, kObjectPath + QStringLiteral("root")));
    return signal;
}

QDBusMessage propertyChange(const QDBusConnection& bus, const QString& path,
                            const QString& property, const QVariant& value) {
    return objectEvent(bus, path, QStringLiteral("PropertyChange"), property, value);
}

// The control's accessible interface, where assistive technology listens on the connection.
QAccessibleInterface* listened(QWidget* control) {
    if (!control || !QAccessible::isActive() || !QDBusConnection(kConnection).isConnected())
        return nullptr;
    return QAccessible::queryAccessibleInterface(control);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

// The object as its own new active descendant.
bool sendActiveDescendant(QAccessibleInterface& object) {
    QDBusConnection bus(kConnection);
    const QString path = pathOf(object);
    return bus.send(objectEvent(bus, path, QStringLiteral("ActiveDescendantChanged"), QString(),
                                QVariant::fromValue(reference(bus, path))));
}

// The message as the object's new description, then its own description back.
bool describe(QAccessibleInterface& object, const QString& message) {
    QDBusConnection bus(kConnection);
    const QString path = pathOf(object);
    const QString description = QStringLiteral("accessible-description");
    return bus.send(propertyChange(bus, path, description, message)) &&
           bus.send(propertyChange(bus, path, description, object.text(QAccessible::Description)));
}

#endif

} // namespace

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

bool speakThroughFocus(const QString& message) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        focus = QApplication::activeWindow();
    QAccessibleInterface* target = listened(focus);
    return target && describe(*target, message);
}

void tellFocusMove(QWidget& control) {
    if (QAccessibleInterface* target = listened(&control))
        sendActiveDescendant(*target);
}

void sayFirstAtFocus(QWidget& focus, const QString& message) {
    if (QAccessibleInterface* target = listened(&focus)) {
        sendActiveDescendant(*target);
        describe(*target, message);
    }
}

void forgetName(QWidget&) {}

#else

bool speakThroughFocus(const QString&) {
    return false;
}

void tellFocusMove(QWidget&) {}

void sayFirstAtFocus(QWidget& focus, const QString&) {
    if (listened(&focus)) {
        QAccessibleEvent event(&focus, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void forgetName(QWidget& control) {
    if (QAccessibleInterface* target = listened(&control)) {
        QDBusConnection bus(kConnection);
        // A number, not a text: the library keeps no name from it.
        bus.send(propertyChange(bus, pathOf(*target), QStringLiteral("accessible-name"), 0));
    }
}

#endif

#else

bool speakThroughFocus(const QString&) {
    return false;
}

void tellFocusMove(QWidget&) {}

void sayFirstAtFocus(QWidget&, const QString&) {}

void forgetName(QWidget&) {}

#endif
