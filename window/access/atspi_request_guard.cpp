// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The guard in front of the toolkit's AT-SPI bridge: malformed requests are answered here.

#include "atspi_request_guard.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

// The toolkit's bridge: its connection to the accessibility bus, and the object path under
// which it serves every accessible object.
const QString kConnection = QStringLiteral("a11y");
const QString kObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// What each method of each interface takes, as the bridge itself describes it: interface, then
// method, then the signature of its arguments.
using Signatures = QHash<QString, QHash<QString, QString>>;

void readSignatures(const QString& xml, Signatures& into) {
    // The bridge describes its interfaces one after another, without the node around them.
    QXmlStreamReader reader(QStringLiteral("<node>") + xml + QStringLiteral("</node>"));
    QString interface, method, arguments;
    bool inMethod = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (reader.name() == u"interface") {
                interface = reader.attributes().value(QLatin1String("name")).toString();
            } else if (reader.name() == u"method") {
                method = reader.attributes().value(QLatin1String("name")).toString();
                arguments.clear();
                inMethod = true;
            } else if (reader.name() == u"arg" && inMethod &&
                       reader.attributes().value(QLatin1String("direction")) != u"out") {
                arguments += reader.attributes().value(QLatin1String("type"));
            }
            break;
        case QXmlStreamReader::EndElement:
            if (reader.name() == u"method" && inMethod) {
                into[interface].insert(method, arguments);
                inMethod = false;
            }
            break;
        default:
            break;
        }
    }
}

class RequestGuard : public QDBusVirtualObject {
public:
    explicit RequestGuard(QDBusVirtualObject* bridge) : bridge_(bridge) {}

    QDBusVirtualObject* bridge() const { return bridge_; }

    QString introspect(const QString& path) const override {
        return bridge_ ? bridge_->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (!bridge_)
            return false;
        const QString refusal = refuse(message);
        if (!refusal.isEmpty()) {
            if (!message.isReplyRequired())
                return true;
            return connection.send(message.createErrorReply(QDBusError::InvalidArgs, refusal));
        }
        const bool handled = bridge_->handleMessage(message, connection);
        // The bridge takes the application's id without a word; the registry waits for one.
        if (handled && message.interface() == kProperties && message.member() == u"Set" &&
            message.isReplyRequired())
            connection.send(message.createReply());
        return handled;
    }

private:
    // Why the call is refused, or nothing when the bridge may have it.
    QString refuse(const QDBusMessage& message) {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return {};
        const QString& interface = message.interface();
        const QString& member = message.member();
        const QString signature = message.signature();
        if (interface == kProperties) {
            if (member == u"Get" && signature == u"ss")
                return {};
            if (member == u"Set" && signature == u"ssv")
                return {};
            return QStringLiteral("only Get(ss) and Set(ssv) of one property are served");
        }
        if (interface.isEmpty())
            return QStringLiteral("a call must name its interface");
        // The bridge has no text ranges by area to give, and sends nothing back.
        if (interface == u"org.a11y.atspi.Text" && member == u"GetBoundedRanges")
            return QStringLiteral("text ranges by area are not served");
        if (!signatures_.contains(interface))
            readSignatures(bridge_->introspect(message.path()), signatures_);
        const auto methods = signatures_.constFind(interface);
        if (methods == signatures_.constEnd())
            return {}; // the bridge answers that it has no such interface
        const auto expected = methods->constFind(member);
        if (expected == methods->constEnd() || *expected == signature)
            return {};
        return QStringLiteral("%1.%2 takes (%3)").arg(interface, member, *expected);
    }

    QPointer<QDBusVirtualObject> bridge_;
    Signatures signatures_;
};

// Puts the guard in front of the bridge, if the bridge serves the bus and is not guarded yet.
void placeGuard() {
    QDBusConnection bus(kConnection);
    if (!bus.isConnected())
        return;
    auto* served = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjectsPath));
    if (!served || dynamic_cast<RequestGuard*>(served))
        return;
    auto* guard = new RequestGuard(served);
    // Owned by the bridge: it goes when the bridge does.
    guard->setParent(served);
    bus.unregisterObject(kObjectsPath, QDBusConnection::UnregisterTree);
    if (!bus.registerVirtualObject(kObjectsPath, guard, QDBusConnection::SubPath))
        bus.registerVirtualObject(kObjectsPath, served, QDBusConnection::SubPath);
}

// The bridge turns active first and starts serving right after, in the same turn of the event
// loop: the guard is placed on the next.
class GuardPlacer : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (active)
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
        QTimer::singleShot(0, placeGuard);
}

#else

void guardAtSpiRequests() {}

#endif
