// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game serves over the AT-SPI bus, as data, and the check of each call against it.

#include "atspi_allow_list.h"

#include <QAccessible>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QVariant>

#include <algorithm>
#include <array>
#include <iterator>

#include "atspi_bridge_names.h"

namespace atspi_allow_list {
namespace {

using namespace Qt::StringLiterals;

constexpr auto kAccessible = "org.a11y.atspi.Accessible"_L1;
constexpr auto kApplication = "org.a11y.atspi.Application"_L1;
constexpr auto kComponent = "org.a11y.atspi.Component"_L1;
constexpr auto kAction = "org.a11y.atspi.Action"_L1;
constexpr auto kText = "org.a11y.atspi.Text"_L1;
constexpr auto kProperties = "org.freedesktop.DBus.Properties"_L1;
constexpr auto kIntrospectable = "org.freedesktop.DBus.Introspectable"_L1;

// How one argument is checked against the object it is sent to.
enum class Check {
    Any,            // any value of its type
    Child,          // an index of one of the object's children
    Action,         // an index of one of the object's actions
    Offset,         // an offset in the object's text, 0 ... its length
    End,            // the end of a range that starts at the argument before, up to the length
    EndOrAll,       // the same, or -1 for the end of the text, where the method reads it so
    Selection,      // an index of one of the text's selections
    Coordinate,     // a point on any screen the display server can address
    CoordinateType, // screen, window or parent (AT-SPI's enum)
    Boundary,       // character ... line end (AT-SPI's text boundary enum)
    Granularity,    // character ... paragraph (AT-SPI's text granularity enum)
    ScrollType,     // top left ... anywhere (AT-SPI's scroll type enum)
    LocaleType,     // messages ... all (AT-SPI's locale type enum)
    Name,           // a short name, as of a text attribute
};

struct Method {
    QLatin1StringView interface;
    QLatin1StringView name;
    QLatin1StringView signature;
    std::array<Check, 3> arguments;
};

using enum Check;

// Every method the game serves. Anything the toolkit's bridge answers that is not here (edits,
// moving or resizing the window, text ranges by area, tables, selections of children) is not
// served: the window is fixed and its boxes are read-only.
constexpr std::array kMethods{
    Method{kAccessible, "GetChildAtIndex"_L1, "i"_L1, {Child}},
    Method{kAccessible, "GetChildren"_L1, ""_L1, {}},
    Method{kAccessible, "GetIndexInParent"_L1, ""_L1, {}},
    Method{kAccessible, "GetRelationSet"_L1, ""_L1, {}},
    Method{kAccessible, "GetRole"_L1, ""_L1, {}},
    Method{kAccessible, "GetRoleName"_L1, ""_L1, {}},
    Method{kAccessible, "GetLocalizedRoleName"_L1, ""_L1, {}},
    Method{kAccessible, "GetState"_L1, ""_L1, {}},
    Method{kAccessible, "GetAttributes"_L1, ""_L1, {}},
    Method{kAccessible, "GetApplication"_L1, ""_L1, {}},
    Method{kAccessible, "GetInterfaces"_L1, ""_L1, {}},
    Method{kApplication, "GetLocale"_L1, "u"_L1, {LocaleType}},
    Method{kComponent, "Contains"_L1, "iiu"_L1, {Coordinate, Coordinate, CoordinateType}},
    Method{
        kComponent, "GetAccessibleAtPoint"_L1, "iiu"_L1, {Coordinate, Coordinate, CoordinateType}},
    Method{kComponent, "GetExtents"_L1, "u"_L1, {CoordinateType}},
    Method{kComponent, "GetPosition"_L1, "u"_L1, {CoordinateType}},
    Method{kComponent, "GetSize"_L1, ""_L1, {}},
    Method{kComponent, "GetLayer"_L1, ""_L1, {}},
    Method{kComponent, "GetMDIZOrder"_L1, ""_L1, {}},
    Method{kComponent, "GetAlpha"_L1, ""_L1, {}},
    Method{kComponent, "GrabFocus"_L1, ""_L1, {}},
    Method{kAction, "GetActions"_L1, ""_L1, {}},
    Method{kAction, "GetName"_L1, "i"_L1, {Action}},
    Method{kAction, "GetDescription"_L1, "i"_L1, {Action}},
    Method{kAction, "GetKeyBinding"_L1, "i"_L1, {Action}},
    Method{kAction, "DoAction"_L1, "i"_L1, {Action}},
    Method{kText, "GetText"_L1, "ii"_L1, {Offset, EndOrAll}},
    Method{kText, "GetTextAtOffset"_L1, "iu"_L1, {Offset, Boundary}},
    Method{kText, "GetTextBeforeOffset"_L1, "iu"_L1, {Offset, Boundary}},
    Method{kText, "GetTextAfterOffset"_L1, "iu"_L1, {Offset, Boundary}},
    Method{kText, "GetStringAtOffset"_L1, "iu"_L1, {Offset, Granularity}},
    Method{kText, "GetCharacterAtOffset"_L1, "i"_L1, {Offset}},
    Method{kText, "GetCharacterExtents"_L1, "iu"_L1, {Offset, CoordinateType}},
    Method{kText, "GetRangeExtents"_L1, "iiu"_L1, {Offset, EndOrAll, CoordinateType}},
    Method{kText, "GetOffsetAtPoint"_L1, "iiu"_L1, {Coordinate, Coordinate, CoordinateType}},
    Method{kText, "GetAttributes"_L1, "i"_L1, {Offset}},
    Method{kText, "GetAttributeRun"_L1, "ib"_L1, {Offset, Any}},
    Method{kText, "GetAttributeValue"_L1, "is"_L1, {Offset, Name}},
    Method{kText, "GetDefaultAttributes"_L1, ""_L1, {}},
    Method{kText, "GetDefaultAttributeSet"_L1, ""_L1, {}},
    Method{kText, "SetCaretOffset"_L1, "i"_L1, {Offset}},
    Method{kText, "GetNSelections"_L1, ""_L1, {}},
    Method{kText, "GetSelection"_L1, "i"_L1, {Selection}},
    Method{kText, "AddSelection"_L1, "ii"_L1, {Offset, End}},
    Method{kText, "SetSelection"_L1, "iii"_L1, {Selection, Offset, End}},
    Method{kText, "RemoveSelection"_L1, "i"_L1, {Selection}},
    Method{kText, "ScrollSubstringTo"_L1, "iiu"_L1, {Offset, End, ScrollType}},
};

struct Property {
    QLatin1StringView interface;
    QLatin1StringView name;
};

// The properties that may be read, one at a time.
constexpr std::array kReadable{
    Property{kAccessible, "Name"_L1},         Property{kAccessible, "Description"_L1},
    Property{kAccessible, "Parent"_L1},       Property{kAccessible, "ChildCount"_L1},
    Property{kAccessible, "HelpText"_L1},     Property{kAccessible, "AccessibleId"_L1},
    Property{kApplication, "ToolkitName"_L1}, Property{kApplication, "Version"_L1},
    Property{kApplication, "Id"_L1},          Property{kAction, "NActions"_L1},
    Property{kText, "CharacterCount"_L1},     Property{kText, "CaretOffset"_L1},
};
// The one property that may be written: the id the accessibility registry gives the game, a
// 32-bit integer.
constexpr Property kWritable{kApplication, "Id"_L1};

// The largest values of AT-SPI's enums that the arguments name.
constexpr uint kLastCoordinateType = 2; // ATSPI_COORD_TYPE_PARENT
constexpr uint kLastBoundary = 6;       // ATSPI_TEXT_BOUNDARY_LINE_END
constexpr uint kLastGranularity = 4;    // ATSPI_TEXT_GRANULARITY_PARAGRAPH
constexpr uint kLastScrollType = 6;     // ATSPI_SCROLL_ANYWHERE
constexpr uint kLastLocaleType = 5;     // ATSPI_LOCALE_TYPE_ALL
// X11 addresses 16-bit signed coordinates; a point beyond can be on no screen, and moving it
// into a window's coordinates could overflow.
constexpr int kFarthestCoordinate = 32767;
constexpr qsizetype kLongestName = 256;

bool isApplicationPath(const QString& path) {
    return path == atspi_bridge::kObjectsPath + "/root"_L1;
}

int actionCount(QAccessibleInterface* object) {
    QAccessibleActionInterface* actions = object->actionInterface();
    return actions ? int(actions->actionNames().size()) : 0;
}

// Why the argument at index does not pass its check, or nothing when it does.
QString argumentRefusal(Check check, const QList<QVariant>& arguments, qsizetype index,
                        QAccessibleInterface* object) {
    const QVariant& argument = arguments.at(index);
    const auto within = [&](long long value, long long first, long long last,
                            QLatin1StringView what) -> QString {
        if (value >= first && value <= last)
            return {};
        return "argument %1 (%2) is not %3 %4 ... %5"_L1.arg(
            QString::number(index + 1), QString::number(value), what, QString::number(first),
            QString::number(last));
    };
    QAccessibleTextInterface* text = object->textInterface();
    const int length = text ? text->characterCount() : 0;
    switch (check) {
    case Any:
        return {};
    case Child:
        return within(argument.toInt(), 0, object->childCount() - 1, "a child index"_L1);
    case Action:
        return within(argument.toInt(), 0, actionCount(object) - 1, "an action index"_L1);
    case Offset:
        return within(argument.toInt(), 0, length, "an offset"_L1);
    case EndOrAll:
        if (argument.toInt() == -1)
            return {};
        [[fallthrough]];
    case End:
        return within(argument.toInt(), arguments.at(index - 1).toInt(), length, "a range end"_L1);
    case Selection:
        return within(argument.toInt(), 0, (text ? text->selectionCount() : 0) - 1,
                      "a selection index"_L1);
    case Coordinate:
        return within(argument.toInt(), -kFarthestCoordinate - 1, kFarthestCoordinate,
                      "a coordinate"_L1);
    case CoordinateType:
        return within(argument.toUInt(), 0, kLastCoordinateType, "a coordinate type"_L1);
    case Boundary:
        return within(argument.toUInt(), 0, kLastBoundary, "a text boundary"_L1);
    case Granularity:
        return within(argument.toUInt(), 0, kLastGranularity, "a text granularity"_L1);
    case ScrollType:
        return within(argument.toUInt(), 0, kLastScrollType, "a scroll type"_L1);
    case LocaleType:
        return within(argument.toUInt(), 0, kLastLocaleType, "a locale type"_L1);
    case Name:
        return within(argument.toString().size(), 1, kLongestName, "a name's length"_L1);
    }
    return "argument %1 has no check"_L1.arg(QString::number(index + 1));
}

bool serves(QAccessibleInterface* object, const QString& path, const QString& interface) {
    return servedInterfaces(object, isApplicationPath(path)).contains(interface);
}

QString propertyRefusal(const Call& call, QAccessibleInterface* object) {
    const QList<QVariant>& arguments = call.arguments;
    const QString& member = call.member;
    const QString& signature = call.signature;
    const bool get = member == "Get"_L1 && signature == "ss"_L1;
    const bool set = member == "Set"_L1 && signature == "ssv"_L1;
    if (!get && !set)
        return "only Get(ss) of a served property and Set(ssv) of the application's id are "
               "served"_L1;
    const QString interface = arguments.at(0).toString();
    const QString name = arguments.at(1).toString();
    if (!serves(object, call.path, interface))
        return "this object does not serve %1"_L1.arg(interface);
    if (set) {
        if (interface != kWritable.interface || name != kWritable.name)
            return "%1.%2 cannot be written"_L1.arg(interface, name);
        const QVariant value = arguments.at(2).value<QDBusVariant>().variant();
        if (value.metaType() != QMetaType::fromType<int>())
            return "%1.%2 takes an int32"_L1.arg(interface, name);
        return {};
    }
    const bool readable = std::any_of(kReadable.begin(), kReadable.end(), [&](const Property& p) {
        return interface == p.interface && name == p.name;
    });
    return readable ? QString() : "%1.%2 is not served"_L1.arg(interface, name);
}

} // namespace

QAccessibleInterface* objectAt(const QString& path) {
    QAccessibleInterface* object = nullptr;
    if (isApplicationPath(path)) {
        object = QAccessible::queryAccessibleInterface(qApp);
    } else if (path.startsWith(atspi_bridge::kObjectsPath + u'/')) {
        const QString id = path.mid(atspi_bridge::kObjectsPath.size() + 1);
        bool isNumber = false;
        const QAccessible::Id number = id.toUInt(&isNumber);
        // Only the bridge's own spelling of an id: no sign, no leading zeros.
        if (isNumber && QString::number(number) == id)
            object = QAccessible::accessibleInterface(number);
    }
    return object && object->isValid() ? object : nullptr;
}

QStringList servedInterfaces(QAccessibleInterface* object, bool isApplication) {
    QStringList served{kAccessible};
    if (isApplication) {
        served << kApplication;
        return served;
    }
    // As the bridge tells a client which interfaces each object has.
    if (!object->rect().isEmpty() || (object->object() && object->object()->isWidgetType()) ||
        object->role() == QAccessible::ListItem)
        served << kComponent;
    if (object->actionInterface())
        served << kAction;
    if (object->textInterface())
        served << kText;
    return served;
}

QString refusal(const Call& call) {
    const QString& interface = call.interface;
    const QString& member = call.member;
    const QString& signature = call.signature;
    if (interface == kIntrospectable)
        return member == "Introspect"_L1 && signature.isEmpty()
                   ? QString()
                   : "only Introspect() is served of %1"_L1.arg(interface);
    QAccessibleInterface* object = objectAt(call.path);
    if (!object)
        return "no object at %1"_L1.arg(call.path);
    if (interface.isEmpty())
        return "a call must name its interface"_L1;
    if (interface == kProperties)
        return propertyRefusal(call, object);
    const auto method = std::find_if(kMethods.begin(), kMethods.end(), [&](const Method& m) {
        return interface == m.interface && member == m.name;
    });
    if (method == kMethods.end())
        return "%1.%2 is not served"_L1.arg(interface, member);
    if (!serves(object, call.path, QString(method->interface)))
        return "this object does not serve %1"_L1.arg(interface);
    if (signature != method->signature)
        return "%1.%2 takes (%3)"_L1.arg(interface, member, method->signature);
    const QList<QVariant>& arguments = call.arguments;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString why = argumentRefusal(method->arguments.at(i), arguments, i, object);
        if (!why.isEmpty())
            return "%1.%2: %3"_L1.arg(interface, member, why);
    }
    return {};
}

} // namespace atspi_allow_list
