// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The guard in front of the toolkit's AT-SPI bridge: only what the allow-list serves reaches it.

#include "atspi_request_guard.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "atspi_allow_list.h"
#include "atspi_bridge_names.h"

namespace {

using namespace Qt::StringLiterals;
using atspi_bridge::kConnection;
using atspi_bridge::kObjectsPath;

// Where the bridge registers itself (it serves the device event controller's adaptor there)
// just before it creates the object that serves the tree.
const QString kBridgePath = u"/org/a11y/atspi/registry/deviceeventcontroller"_s;

// Keeps from the bridge's description of an object the interfaces the object serves.
QString servedPart(const QString& description, const QStringList& served) {
    QXmlStreamReader reader(u"<node>"_s + description + u"</node>"_s);
    QString kept;
    QXmlStreamWriter writer(&kept);
    int skipping = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"node")
            continue;
        if (reader.isEndElement() && reader.name() == u"node")
            continue;
        if (reader.isStartElement() &&
            (skipping > 0 || (reader.name() == u"interface" &&
                              !served.contains(reader.attributes().value(u"name"_s).toString())))) {
            ++skipping;
            continue;
        }
        if (reader.isEndElement() && skipping > 0) {
            --skipping;
            continue;
        }
        if (skipping == 0 && !reader.isStartDocument() && !reader.isEndDocument())
            writer.writeCurrentToken(reader);
    }
    return kept;
}

class RequestGuard : public QDBusVirtualObject {
public:
    // In front of the bridge, or, when it does not serve yet, in its place: the bridge is then
    // looked for at the first request, which can come only once it has set itself up.
    explicit RequestGuard(QDBusVirtualObject* bridge, QObject* parent)
        : QDBusVirtualObject(parent), bridge_(bridge) {}

    QString introspect(const QString& path) const override {
        QDBusVirtualObject* bridge = served();
        QAccessibleInterface* object = atspi_allow_list::objectAt(path);
        if (!bridge || !object)
            return {};
        return servedPart(bridge->introspect(path), atspi_allow_list::servedInterfaces(
                                                        object, path == kObjectsPath + u"/root"_s));
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return true;
        QDBusVirtualObject* bridge = served();
        QString refusal =
            bridge
                ? atspi_allow_list::refusal({message.path(), message.interface(), message.member(),
                                             message.signature(), message.arguments()})
                : u"the accessible objects are not served yet"_s;
        if (refusal.isEmpty() && message.interface() == u"org.freedesktop.DBus.Introspectable")
            return false; // the bus library describes the object from introspect() above
        if (refusal.isEmpty() && !bridge->handleMessage(message, connection))
            refusal = u"%1.%2 is not answered here"_s.arg(message.interface(), message.member());
        if (!refusal.isEmpty()) {
            if (message.isReplyRequired())
                connection.send(message.createErrorReply(QDBusError::NotSupported, refusal));
            return true;
        }
        // The bridge takes the application's id without a word; the registry waits for one.
        if (message.interface() == u"org.freedesktop.DBus.Properties" &&
            message.member() == u"Set" && message.isReplyRequired())
            connection.send(message.createReply());
        return true;
    }

private:
    QDBusVirtualObject* served() const {
        if (!bridge_) {
            QObject* bridge = QDBusConnection(kConnection).objectRegisteredAt(kBridgePath);
            if (bridge)
                bridge_ =
                    bridge->findChild<QDBusVirtualObject*>(QString(), Qt::FindDirectChildrenOnly);
        }
        return bridge_;
    }

    mutable QPointer<QDBusVirtualObject> bridge_;
};

// Takes the path of the bridge's objects before the bridge does, so that no request can reach
// the bridge unguarded; or, if the bridge got there first, puts the guard in front of it.
void placeGuard() {
    QDBusConnection bus(kConnection);
    if (!bus.isConnected())
        return;
    QObject* there = bus.objectRegisteredAt(kObjectsPath);
    if (dynamic_cast<RequestGuard*>(there))
        return;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(there);
    if (there && !bridge)
        return;
    auto* guard = new RequestGuard(bridge, QCoreApplication::instance());
    if (bridge)
        bus.unregisterObject(kObjectsPath, QDBusConnection::UnregisterTree);
    if (!bus.registerVirtualObject(kObjectsPath, guard, QDBusConnection::SubPath)) {
        delete guard;
        if (bridge)
            bus.registerVirtualObject(kObjectsPath, bridge, QDBusConnection::SubPath);
    }
}

// The bridge tells that it turns active after it has connected to the accessibility bus and
// before it serves anything there; on the next turn of the event loop it is checked again.
class GuardPlacer : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (!active)
            return;
        placeGuard();
        QTimer::singleShot(0, placeGuard);
    }
};

} // namespace

void guardAtSpiRequests() {
    static GuardPlacer placer;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&placer);
        return true;
    }();
    Q_UNUSED(installed);
    if (QAccessible::isActive())
        placeGuard();
}

#else

void guardAtSpiRequests() {}

#endif
