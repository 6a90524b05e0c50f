// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game serves over the accessibility bus: which requests may reach the toolkit's
// bridge, judged against the window as it stands, and which are refused before it.

#include <QAccessible>
#include <QDBusVariant>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include <climits>
#include <memory>

#include "atspi_allow_list.h"
#include "atspi_bridge_names.h"
#include "hint_view.h"
#include "quiz_controls.h"
#include "window_test_main.h"
#include "window_test_support.h"

namespace {

// An argument counted from the end of what the method indexes: the text's length, the
// object's children or its actions, plus the number given.
struct FromCount {
    // Zero stands for the count itself, so with 5 children end(-1) gives 4, the last valid index,
    // and end(1) gives 6.
    int plus = 0;
};

} // namespace

Q_DECLARE_METATYPE(FromCount)

namespace {

constexpr auto kEditable = "org.a11y.atspi.EditableText";
constexpr auto kText = "org.a11y.atspi.Text";
constexpr auto kAccessible = "org.a11y.atspi.Accessible";
constexpr auto kComponent = "org.a11y.atspi.Component";
constexpr auto kAction = "org.a11y.atspi.Action";
constexpr auto kApplication = "org.a11y.atspi.Application";
constexpr auto kProperties = "org.freedesktop.DBus.Properties";

// Rows are built before init() has made the window they run against, so a count cannot be read
// yet. This leaves a placeholder in the argument list, and judge() swaps it for a number once the
// object exists.
QVariant end(int plus = 0) {
    return QVariant::fromValue(FromCount{plus});
}
// The value of a property write has the D-Bus type "v", which Qt holds as a QDBusVariant, so the
// plain value is wrapped in one first.
QVariant variant(const QVariant& value) {
    return QVariant::fromValue(QDBusVariant(value));
}

// The objects a row may name: the application, the window, the window's controls by their
// documented names, and an entry of the hint list.
const QString kApplicationObject = QStringLiteral("the application");
const QString kWindow = QStringLiteral("the window");
const QString kHintEntry = QStringLiteral("a hint entry");
const QString kScrollBar = QStringLiteral("the rules' scroll bar");

} // namespace

// Each row is data only. judge() turns it into a call against the live window and asks the allow
// list directly, so no message crosses a bus. An empty answer means the request may pass;
// otherwise the answer is the reason for refusing it.
class AtSpiAllowListTest : public FormTest {
    Q_OBJECT

    QAccessibleInterface* objectNamed(const QString& name) const {
        // Returns null where Qt has no interface for the object, and judge() stops the program on
        // that. A name that fits none of the four cases is taken as a control's, and get() stops
        // the program if the window lacks it.
        if (name == kApplicationObject)
            return QAccessible::queryAccessibleInterface(qApp);
        if (name == kWindow)
            return QAccessible::queryAccessibleInterface(form.get());
        // The entry is reached as the first child of the list's accessible object. The list is
        // there to be found because init() clicks the hint spot before each row.
        if (name == kHintEntry) {
            QAccessibleInterface* list =
                QAccessible::queryAccessibleInterface(form->findChild<HintView*>());
            return list ? list->child(0) : nullptr;
        }
        if (name == kScrollBar)
            return QAccessible::queryAccessibleInterface(
                get<QPlainTextEdit>("Text1(0)")->verticalScrollBar());
        return QAccessible::queryAccessibleInterface(get(qPrintable(name)));
    }

    static QString pathOf(QAccessibleInterface* object, const QString& name) {
        // The application is addressed by the fixed word root instead of a number. Only the name
        // decides this, so a caller that passes an empty name gets the numbered form, as the test
        // of the growing score box does.
        if (name == kApplicationObject)
            return atspi_bridge::kObjectsPath + QStringLiteral("/root");
        return atspi_bridge::kObjectsPath + u'/' + QString::number(QAccessible::uniqueId(object));
    }

    // What FromCount counts for the method.
    static int countFor(QAccessibleInterface* object, const QString& interface) {
        // DoAction and GetName take an action's index, GetChildAtIndex a child's, and the text
        // methods an offset. An object without actions or text counts as 0, so a placeholder still
        // becomes a number there.
        if (interface == QLatin1String(kAction))
            return object->actionInterface() ? int(object->actionInterface()->actionNames().size())
                                             : 0;
        if (interface == QLatin1String(kAccessible))
            return object->childCount();
        return object->textInterface() ? object->textInterface()->characterCount() : 0;
    }

    // The object is resolved first because both the path and the placeholders depend on it. The
    // allow list's answer is passed back unchanged for the two tests to judge.
    QString judge() {
        QFETCH(QString, object);
        QFETCH(QString, interface);
        QFETCH(QString, member);
        QFETCH(QString, signature);
        QFETCH(QVariantList, arguments);
        QAccessibleInterface* target = objectNamed(object);
        if (!target)
            qFatal("no accessible object for %s", qPrintable(object));
        // The sum is an int, so the filled-in argument has the type that "i" in the signature
        // promises. For a text of 120 characters end(1) becomes 121. Other arguments stay as the
        // row wrote them.
        for (QVariant& argument : arguments)
            if (argument.metaType() == QMetaType::fromType<FromCount>())
                argument = countFor(target, interface) + argument.value<FromCount>().plus;
        return atspi_allow_list::refusal(
            {pathOf(target, object), interface, member, signature, arguments});
    }

    static void columns() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QVariantList>("arguments");
    }

    static void row(const char* tag, const QString& object, const char* interface,
                    const char* member, const char* signature, const QVariantList& arguments) {
        QTest::newRow(tag) << object << QString::fromLatin1(interface)
                           << QString::fromLatin1(member) << QString::fromLatin1(signature)
                           << arguments;
    }

private slots:
    // QtTest calls this before every data row, so each row is judged against a fresh window. The
    // click shows the hint list, without which the rows on a hint entry would find no object.
    void init() {
        showNewForm(11);
        form->Label1_Click(kHintSpot);
    }

    // What a screen reader asks, at the edges of what is there, reaches the bridge.
    void servedRequestsWithArgumentsWithinTheObjectReachTheBridge_data() {
        columns();
        const QString rules = QStringLiteral("Text1(0)");
        const QString seconds = QStringLiteral("Text2(0)");
        row("the whole rules text", rules, kText, "GetText", "ii", {0, -1});
        // An offset equal to the length is allowed, because it names the place behind the last
        // character. The rows with end(1) further down are refused, so the two together pin the
        // limit from both sides.
        row("an empty range at the end", rules, kText, "GetText", "ii", {end(), end()});
        row("a word at the end of the text", rules, kText, "GetTextAtOffset", "iu", {end(), 2u});
        // 6 is the last boundary value accepted and 4 the last granularity; 7 and 5 are refused in
        // the other table. The u suffix matters, since it makes the argument unsigned like the "u"
        // in the signature.
        row("a line end before the start", seconds, kText, "GetTextBeforeOffset", "iu", {0, 6u});
        row("a paragraph at the start", rules, kText, "GetStringAtOffset", "iu", {0, 4u});
        row("the extents of the whole text", rules, kText, "GetRangeExtents", "iiu",
            {0, end(), 1u});
        // These are the ends of the signed 16-bit range. A coordinate of 32768, one further, is
        // refused in the other table.
        row("the offset at the farthest point", rules, kText, "GetOffsetAtPoint", "iiu",
            {-32768, 32767, 0u});
        row("the caret to the end", rules, kText, "SetCaretOffset", "i", {end()});
        row("a selection of the whole text", rules, kText, "AddSelection", "ii", {0, end()});
        row("an attribute by name", rules, kText, "GetAttributeValue", "is",
            {3, QStringLiteral("font-family")});
        row("the text's length", seconds, kProperties, "Get", "ss",
            {QString::fromLatin1(kText), QStringLiteral("CharacterCount")});
        // Children are counted from 0, so the last one has the index childCount() - 1. The count
        // itself is already outside, unlike a text offset.
        row("the last child of the window", kWindow, kAccessible, "GetChildAtIndex", "i",
            {end(-1)});
        row("a hint entry's name", kHintEntry, kProperties, "Get", "ss",
            {QString::fromLatin1(kAccessible), QStringLiteral("Name")});
        row("a hint entry's place", kHintEntry, kComponent, "GetExtents", "u", {0u});
        row("the answer's press", QStringLiteral("Option1(0)"), kAction, "DoAction", "i", {0});
        row("the last action's name", QStringLiteral("Option1(1)"), kAction, "GetName", "i",
            {end(-1)});
        row("the application's locale", kApplicationObject, kApplication, "GetLocale", "u", {5u});
        // This is the one property write in the table of served requests. The value has to be an
        // integer: the same property with the string "7" is refused below.
        row("the registry's id for the game", kApplicationObject, kProperties, "Set", "ssv",
            {QString::fromLatin1(kApplication), QStringLiteral("Id"), variant(7)});
        row("the description of the game", kApplicationObject,
            "org.freedesktop.DBus.Introspectable", "Introspect", "", {});
    }
    void servedRequestsWithArgumentsWithinTheObjectReachTheBridge() {
        // Comparing with an empty string, not just testing for emptiness, makes a failure print
        // the reason the allow list gave.
        QCOMPARE(judge(), QString());
    }

    // Everything else is refused, with a reason, before the bridge sees it.
    void everyOtherRequestIsRefusedBeforeTheBridge_data() {
        columns();
        const QString rules = QStringLiteral("Text1(0)");
        const QString score = QStringLiteral("Text2(1)");
        const QString answer = QStringLiteral("Option1(0)");
        // No object offers editing: each edit, well formed, on each kind of object.
        for (const QString& object : {rules, score, answer, kWindow, kHintEntry, kScrollBar,
                                      kApplicationObject, QStringLiteral("Frame1")}) {
            const QByteArray on = object.toUtf8();
            row(("set the text of " + on).constData(), object, kEditable, "SetTextContents", "s",
                {QStringLiteral("x")});
            row(("insert into " + on).constData(), object, kEditable, "InsertText", "isi",
                {0, QStringLiteral("x"), 1});
            row(("copy from " + on).constData(), object, kEditable, "CopyText", "ii", {0, 1});
            // The arguments include -2 and INT_MAX, and the last row has none, so refusing an edit
            // must not depend on a plausible range.
            row(("cut from " + on).constData(), object, kEditable, "CutText", "ii", {0, -2});
            row(("delete from " + on).constData(), object, kEditable, "DeleteText", "ii",
                {0, INT_MAX});
            row(("paste into " + on).constData(), object, kEditable, "PasteText", "i", {0});
            row(("no arguments to " + on).constData(), object, kEditable, "DeleteText", "", {});
        }
        // Offsets and ranges outside the text.
        row("an offset before the text", rules, kText, "GetTextAtOffset", "iu", {-1, 0u});
        row("an offset past the end", rules, kText, "GetTextAfterOffset", "iu", {end(1), 0u});
        row("the largest offset", score, kText, "GetCharacterAtOffset", "i", {INT_MAX});
        row("a range past the end", rules, kText, "GetText", "ii", {0, end(1)});
        row("a range that ends before it starts", rules, kText, "GetText", "ii", {5, 4});
        // The length of this range, INT_MAX - INT_MIN, does not fit in an int, so the two ends
        // have to be judged one by one.
        row("a range from the smallest to the largest", rules, kText, "GetRangeExtents", "iiu",
            {INT_MIN, INT_MAX, 0u});
        row("a range ending at -2", rules, kText, "GetRangeExtents", "iiu", {0, -2, 0u});
        row("the caret past the end", score, kText, "SetCaretOffset", "i", {end(1)});
        row("a selection that is not there", rules, kText, "GetSelection", "i", {0});
        row("a negative selection", rules, kText, "RemoveSelection", "i", {-1});
        // Only a text query and its extents read -1 as the end of the text.
        row("a selection to -1", rules, kText, "AddSelection", "ii", {10, -1});
        row("scrolling to -1", rules, kText, "ScrollSubstringTo", "iiu", {0, -1, 0u});
        row("scrolling past the end", rules, kText, "ScrollSubstringTo", "iiu", {0, end(1), 0u});
        // Values outside their enums, points off every screen, names out of bounds.
        row("a boundary past line end", rules, kText, "GetTextAtOffset", "iu", {0, 7u});
        row("a granularity past paragraph", rules, kText, "GetStringAtOffset", "iu", {0, 5u});
        row("a coordinate type past parent", rules, kText, "GetCharacterExtents", "iu", {0, 3u});
        // Converted to a signed int this value becomes -1, which would pass a check for an upper
        // limit alone.
        row("the largest coordinate type", answer, kComponent, "GetExtents", "u", {UINT_MAX});
        row("a point past the right edge", answer, kComponent, "Contains", "iiu", {32768, 0, 0u});
        row("a point at the smallest coordinate", kWindow, kComponent, "GetAccessibleAtPoint",
            "iiu", {INT_MIN, 0, 1u});
        row("a scroll type past anywhere", rules, kText, "ScrollSubstringTo", "iiu", {0, 1, 7u});
        row("a locale type past all", kApplicationObject, kApplication, "GetLocale", "u", {6u});
        row("an empty attribute name", rules, kText, "GetAttributeValue", "is", {0, QString()});
        row("a long attribute name", rules, kText, "GetAttributeValue", "is",
            {0, QString(257, u'a')});
        // Children and actions that are not there.
        row("a child past the last", kWindow, kAccessible, "GetChildAtIndex", "i", {end()});
        row("a negative child", kHintEntry, kAccessible, "GetChildAtIndex", "i", {-1});
        row("a child of an object without any", score, kAccessible, "GetChildAtIndex", "i", {0});
        row("an action past the last", answer, kAction, "DoAction", "i", {end()});
        row("a negative action", answer, kAction, "GetDescription", "i", {-1});
        // Arguments that are not the method's.
        row("a text query without arguments", rules, kText, "GetText", "", {});
        row("a text query with a string", rules, kText, "GetText", "s", {QStringLiteral("x")});
        row("a child by an unsigned index", kWindow, kAccessible, "GetChildAtIndex", "u", {0u});
        // Interfaces the object does not serve, and interfaces no object serves.
        row("text of an answer", answer, kText, "GetText", "ii", {0, -1});
        row("actions of the application", kApplicationObject, kAction, "GetActions", "", {});
        row("a locale from the window", kWindow, kApplication, "GetLocale", "u", {0u});
        row("the place of the application", kApplicationObject, kComponent, "GetExtents", "u",
            {0u});
        row("a cell of the hint list", kHintEntry, "org.a11y.atspi.Table", "GetAccessibleAt", "ii",
            {0, 0});
        row("selecting every hint", kHintEntry, "org.a11y.atspi.Selection", "SelectAll", "", {});
        row("a scroll bar's value", kScrollBar, "org.a11y.atspi.Value", "SetCurrentValue", "d",
            {1e300});
        row("a collection's matches", kWindow, "org.a11y.atspi.Collection", "GetMatches",
            "(aiia{ss}iaiiasib)uib", {});
        row("a made-up interface", kWindow, "org.example.Nothing", "Do", "", {});
        row("no interface", kWindow, "", "GetRole", "", {});
        // Methods that would move, resize or scan the window, which is fixed.
        row("moving the window", kWindow, kComponent, "SetPosition", "iiu", {0, 0, 0u});
        row("resizing the window", kWindow, kComponent, "SetSize", "ii", {10, 10});
        row("moving and resizing", kWindow, kComponent, "SetExtents", "iiiiu", {0, 0, 10, 10, 0u});
        row("text ranges by area", rules, kText, "GetBoundedRanges", "iiiiuuu",
            {0, 0, 100, 100, 0u, 0u, 0u});
        row("a made-up method", rules, kText, "Explode", "", {});
        // Properties: one at a time, only served ones, and only the id written.
        row("every property at once", kWindow, kProperties, "GetAll", "s",
            {QString::fromLatin1(kAccessible)});
        row("a property without its interface", kWindow, kProperties, "Get", "s",
            {QStringLiteral("Name")});
        row("a made-up property", kWindow, kProperties, "Get", "ss",
            {QString::fromLatin1(kAccessible), QStringLiteral("Secret")});
        // The property is served for the seconds box, so the answer depends on whether this object
        // has text as well as on the property's name.
        row("the text's length of an answer", answer, kProperties, "Get", "ss",
            {QString::fromLatin1(kText), QStringLiteral("CharacterCount")});
        row("writing a name", kWindow, kProperties, "Set", "ssv",
            {QString::fromLatin1(kAccessible), QStringLiteral("Name"),
             variant(QStringLiteral("x"))});
        row("the id as a string", kApplicationObject, kProperties, "Set", "ssv",
            {QString::fromLatin1(kApplication), QStringLiteral("Id"),
             variant(QStringLiteral("7"))});
        row("a scroll bar's value written", kScrollBar, kProperties, "Set", "ssv",
            {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"), variant(1.0)});
        row("introspection with an argument", kWindow, "org.freedesktop.DBus.Introspectable",
            "Introspect", "s", {QStringLiteral("x")});
    }
    // Only the presence of a reason is tested, so a row passes whichever rule refuses it. It is
    // the table of served requests that shows the limits are not too tight.
    void everyOtherRequestIsRefusedBeforeTheBridge() { QVERIFY(!judge().isEmpty()); }

    // Paths name the application or an object by the bridge's own spelling of its id.
    void aPathThatNamesNoObjectIsRefused_data() {
        // The mark %1 is replaced by the window's real id when the row runs, since the id is not
        // known while the table is built.
        QTest::addColumn<QString>("tail");
        QTest::newRow("no id") << QString();
        QTest::newRow("a word") << QStringLiteral("window");
        // A plain number conversion would read 05 and +5 as 5, and one object would then answer to
        // several paths.
        QTest::newRow("a leading zero") << QStringLiteral("0%1");
        QTest::newRow("a sign") << QStringLiteral("+%1");
        QTest::newRow("a deeper path") << QStringLiteral("%1/0");
        QTest::newRow("an id of nothing") << QStringLiteral("1");
        // This is 2 to the power 32, one more than an unsigned 32-bit id can hold; cut to 32 bits
        // it would become 0.
        QTest::newRow("past the largest id") << QStringLiteral("4294967296");
    }
    void aPathThatNamesNoObjectIsRefused() {
        QFETCH(QString, tail);
        const QString id = QString::number(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(form.get())));
        const QString path =
            atspi_bridge::kObjectsPath + u'/' + (tail.contains(u"%1") ? tail.arg(id) : tail);
        QVERIFY(atspi_allow_list::objectAt(path) == nullptr);
        QVERIFY(
            !atspi_allow_list::refusal(
                 {path, QString::fromLatin1(kAccessible), QStringLiteral("GetRole"), QString(), {}})
                 .isEmpty());
        // The same id in its plain spelling does find an object, which shows that the refusals of
        // the altered spellings come from the spelling and not from a wrong id.
        QVERIFY(atspi_allow_list::objectAt(atspi_bridge::kObjectsPath + u'/' + id) != nullptr);
    }

    // The ranges are judged against the text as it stands: a box that grows takes longer ones.
    void aRangeIsJudgedAgainstTheTextAsItStandsNow() {
        QAccessibleInterface* score = objectNamed(QStringLiteral("Text2(1)"));
        // The call is built once and judged twice unchanged, so a different answer can come only
        // from the text having grown.
        const atspi_allow_list::Call twoCharacters{pathOf(score, {}),
                                                   QString::fromLatin1(kText),
                                                   QStringLiteral("GetText"),
                                                   QStringLiteral("ii"),
                                                   {0, 2}};
        QVERIFY(score->textInterface()->characterCount() < 2);
        QVERIFY(!atspi_allow_list::refusal(twoCharacters).isEmpty());
        // Each pass picks the answer that scores: the bank's key "1" gives index 1 and "0" gives
        // 0. The row is read again every time because the question on screen may have changed. Ten
        // picks bring the score to 10, which is two characters long.
        for (int i = 0; i < 10; ++i)
            form->Option1_Click(static_cast<std::int16_t>(shownRow().key == "1"));
        QCOMPARE(score->textInterface()->characterCount(), 2);
        QCOMPARE(atspi_allow_list::refusal(twoCharacters), QString());
    }
};

std::unique_ptr<QObject> makeWindowTest() {
    return std::make_unique<AtSpiAllowListTest>();
}

#include "atspi_allow_list_test.moc"
