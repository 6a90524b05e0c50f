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
#include <QRect>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>

#include "atspi_bridge_names.h"

namespace {

using atspi_bridge::kConnection;
using atspi_bridge::kObjectsPath;
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// AT-SPI's coordinates relative to the object's window (ATSPI_COORD_TYPE_WINDOW).
constexpr uint kWindowCoordinates = 1;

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
        if (answerRangeOutsideTheText(message, connection))
            return true;
        const bool handled = bridge_->handleMessage(message, connection);
        // The bridge takes the application's id without a word; the registry waits for one.
        if (handled && message.interface() == kProperties && message.member() == u"Set" &&
            message.arguments().at(0).toString() == u"org.a11y.atspi.Application" &&
            message.arguments().at(1).toString() == u"Id" && message.isReplyRequired())
            connection.send(message.createReply());
        return handled;
    }

private:
    // The bridge measures a range one offset after another, however far past the text it
    // reaches: a range to the largest offset held the game for minutes. A range that leaves the
    // text is answered here for the part inside it, as the bridge answers a range inside.
    static bool answerRangeOutsideTheText(const QDBusMessage& message,
                                          const QDBusConnection& connection) {
        if (message.interface() != u"org.a11y.atspi.Text" ||
            message.member() != u"GetRangeExtents" || message.signature() != u"iiu")
            return false;
        const QString id = message.path().section(u'/', -1);
        bool isNumber = false;
        QAccessibleInterface* target = QAccessible::accessibleInterface(id.toUInt(&isNumber));
        QAccessibleTextInterface* text =
            isNumber && target && target->isValid() ? target->textInterface() : nullptr;
        if (!text)
            return false;
        const QList<QVariant> arguments = message.arguments();
        const int count = text->characterCount();
        const int start = arguments.at(0).toInt();
        const int end = arguments.at(1).toInt() == -1 ? count : arguments.at(1).toInt();
        if (start >= 0 && end <= count)
            return false;
        const int first = std::clamp(start, 0, count);
        const int last = std::clamp(end, 0, count);
        QRect rect;
        for (int offset = first; offset < last; ++offset)
            rect |= text->characterRect(offset);
        if (last <= first)
            rect = QRect(-1, -1, 0, 0);
        else if (arguments.at(2).toUInt() == kWindowCoordinates)
            rect.translate(-windowOrigin(target));
        if (message.isReplyRequired())
            connection.send(message.createReply(
                QList<QVariant>{rect.x(), rect.y(), rect.width(), rect.height()}));
        return true;
    }

    // Where the window that holds the object lies on the screen.
    static QPoint windowOrigin(QAccessibleInterface* object) {
        QAccessibleInterface* window = object;
        while (window && window->role() != QAccessible::Window &&
               window->role() != QAccessible::Dialog && window->parent())
            window = window->parent();
        return window ? window->rect().topLeft() : QPoint();
    }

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
