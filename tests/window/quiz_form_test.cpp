// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player sees of the window and does in it: where the controls stand, what each event
// changes on them, the keyboard, the tab order and the countdown's period.

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "hint_view.h"
#include "icons/window_icon_pixels.h"
#include "qt_text.h"
#include "question_bank.h"
#include "quiz_form.h"
#include "window_test_main.h"
#include "window_test_support.h"

namespace {

// The text a control shows: its own caption where it draws one, else the toolkit's text.
QString shownText(const QWidget* widget) {
    // The order decides for a widget that has more than one of these properties: its own caption
    // wins. property() gives an invalid value for a name the widget lacks, so an empty caption
    // still counts as found and ends the search.
    for (const char* property : {"caption", "plainText", "text"}) {
        const QVariant text = widget->property(property);
        if (text.isValid())
            return text.toString();
    }
    return {};
}

QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

class QuizFormTest : public FormTest {
    Q_OBJECT

    HintView* revealHint() {
        // The list is fetched after the click, since hint() may be null before the list was first
        // revealed.
        click(get("Label1(3)"));
        return hint();
    }
    // Reads through hint() without a test, so the list must have been revealed before.
    int highlighted() const { return hint()->highlightedRow(); }
    // The answer a player reads off the revealed hint list: "0" the upper button, "1" the lower.
    QRadioButton* buttonTheHintNames() const {
        return get<QRadioButton>(hint()->item(highlighted())->text() == u'0' ? "Option1(0)"
                                                                             : "Option1(1)");
    }

    // One step of a wiring row: "hint", "score", "lose", "upper", "lower", "new", "label0" to
    // "label2", "entry0" (the hint list's first entry), "tick" or "tickN" (N ticks).
    void step(const QString& name) {
        // Whole names are compared before prefixes. "label2" takes its last character and clicks
        // Label1(2); "tick" alone is one tick, while "tick12" reads the 12 after the fourth
        // character. "entry0" clicks the viewport, because a Qt item view gets its mouse events
        // there. An unknown name fails the row but returns from this function only.
        if (name == u"hint")
            click(get("Label1(3)"));
        else if (name == u"score" || name == u"lose")
            click(answer(name == u"score"));
        else if (name == u"upper" || name == u"lower")
            click(get(name == u"upper" ? "Option1(0)" : "Option1(1)"));
        else if (name == u"new")
            click(get("Command1(2)"));
        else if (name.startsWith(u"label"))
            click(get(qPrintable(QStringLiteral("Label1(%1)").arg(name.back()))));
        else if (name == u"entry0")
            click(hint()->viewport(), hint()->visualItemRect(hint()->item(0)).center());
        else if (name.startsWith(u"tick"))
            tick(name.size() > 4 ? QStringView(name).mid(4).toInt() : 1);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + name));
    }
private slots:
    // Runs before each data row too, so a row starts on a new form made with the same argument.
    void init() { showNewForm(20261218); }

    void controlsSitWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QColor>("colour"); // invalid: the toolkit's ordinary colour
        QTest::addColumn<QString>("text");  // null: set by the game, not by the layout
        // An invalid colour makes the test skip the colour check.
        const QColor none;
        // A null string, which is not the same as the empty "" of some rows: null skips the text
        // check, "" demands that the control shows nothing.
        const QString byGame;
        QTest::newRow("title") << "Label1(0)"
                               << "" << QRect(64, 0, 377, 25) << QColor(0xFF, 0xC0, 0x80)
                               << "Тарвелин";
        // This control reaches two pixels past the right edge: 464 + 25 is 489, and the window is
        // 487 wide.
        QTest::newRow("hint spot") << "Label1(3)"
                                   << "" << QRect(464, 0, 25, 25) << QColor(0xC0, 0xC0, 0xFF) << "";
        QTest::newRow("new game") << "Command1(2)"
                                  << "" << QRect(0, 32, 89, 25) << QColor(0xFF, 0, 0) << "Чисти";
        QTest::newRow("interval label")
            << "Label1(1)"
            << "" << QRect(96, 32, 89, 25) << QColor(0xFF, 0x80, 0) << "Интервал:";
        // Starts one pixel inside the interval label, which runs to 96 + 89 = 185. The score box
        // overlaps its own label in the same way.
        QTest::newRow("seconds box") << "Text2(0)"
                                     << "" << QRect(184, 32, 97, 27) << none << "";
        QTest::newRow("score label")
            << "Label1(2)"
            << "" << QRect(288, 32, 89, 25) << QColor(0xFF, 0x80, 0) << "Резултат:";
        QTest::newRow("score box") << "Text2(1)"
                                   << "" << QRect(376, 32, 97, 27) << none << "";
        QTest::newRow("frame") << "Frame1"
                               << "" << QRect(8, 72, 473, 129) << QColor(0xC0, 0xC0, 0xFF)
                               << byGame;
        // Positions in the frame count from the frame's corner: 8,32 here is 16,104 on the window,
        // as the frame stands at 8,72.
        QTest::newRow("answer 0") << "Option1(0)"
                                  << "Frame1" << QRect(8, 32, 457, 41) << QColor(0x80, 0xFF, 0x80)
                                  << byGame;
        QTest::newRow("answer 1") << "Option1(1)"
                                  << "Frame1" << QRect(8, 80, 457, 41) << QColor(0xFF, 0x80, 0xFF)
                                  << byGame;
        // Ends flush with the frame, 440 + 33 = 473, and lies over the right 25 pixels of the
        // answer buttons, which run to 8 + 457 = 465.
        QTest::newRow("hint list") << "List1(5)"
                                   << "Frame1" << QRect(440, 0, 33, 118) << none << byGame;
        QTest::newRow("rules") << "Text1(0)"
                               << "" << QRect(8, 208, 473, 121) << none << byGame;
    }
    void controlsSitWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, geometry);
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        // Done for each row, as the row for List1(5) needs the list to exist.
        revealHint();
        auto* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget);
        // An empty container stands for the window itself, whose object name is empty.
        QCOMPARE(widget->parentWidget()->objectName(), container.isEmpty() ? QString() : container);
        QCOMPARE(widget->geometry(), geometry);
        if (colour.isValid()) {
            // The palette alone doesn't prove that the colour is painted: a plain widget fills its
            // background only with this flag. The role is asked from the widget because buttons
            // and labels use different ones.
            QVERIFY(widget->autoFillBackground());
            QCOMPARE(widget->palette().color(widget->backgroundRole()), colour);
        }
        if (!text.isNull())
            QCOMPARE(shownText(widget), text);
    }

    void windowIsFixedWithItsCaptionFontAndIcon() {
        QCOMPARE(form->size(), QSize(487, 337));
        // Equal smallest and largest sizes are what keeps the player from resizing the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->windowTitle(), QStringLiteral("www.example.org Тарвелин"));
        QCOMPARE(form->font().pointSize(), 12);
        QVERIFY(!form->font().bold() && !form->font().italic() && !form->font().underline());
        // QFontInfo tells the family really in use, where QFont would only repeat the one
        // requested. Either of the two names will do, so the test also passes where just one of
        // them is installed.
        const QString family = QFontInfo(form->font()).family();
        QVERIFY2(family == u"Times New Roman" || family == u"Liberation Serif", qPrintable(family));
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    // The window's font borrows no characters from other fonts, so one it lacks would be drawn
    // as a box: every text the window can show, each question and answer of the bank included,
    // is in it.
    void everyCharacterTheWindowShowsIsInItsFont() {
        // The check below means something only with this flag, because with merging another font
        // could supply a missing character on screen.
        QCOMPARE(form->font().styleStrategy() & QFont::NoFontMerging, QFont::NoFontMerging);
        HintView* list = revealHint();
        QString shown;
        // Takes the whole bank, not just the question on show, as a later question could bring a
        // character that the first window lacks.
        for (const BankRow& row : kQuestionBank)
            shown += qText(row.question) + qText(row.answer0) + qText(row.answer1);
        for (const QWidget* widget : form->findChildren<QWidget*>())
            shown += shownText(widget) + widget->toolTip();
        for (int row = 0; row < list->count(); ++row)
            shown += list->item(row)->text();
        const QFontMetrics metrics(form->font());
        QString missing;
        // Goes by code points, so a character stored as two UTF-16 units is looked up as one.
        // Control characters such as the line breaks of the rules have no glyph and are left out.
        for (const char32_t c : shown.toUcs4())
            if (c >= U' ' && !metrics.inFontUcs4(c))
                missing += QString::fromUcs4(&c, 1);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    // The pixels compiled into the window are those of the PNG icons installed beside it, which
    // scripts/make-icons.sh renders from the SVG source: none of them went stale.
    void theWindowIconIsTheInstalledIconPixelForPixel_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48})
            QTest::addRow("%d px", size) << size;
    }
    void theWindowIconIsTheInstalledIconPixelForPixel() {
        QFETCH(int, size);
        QImage png(QStringLiteral(":/icons/tarvelin-%1.png").arg(size));
        // A missing or unreadable resource gives a null image; this reports it as such before the
        // pixels are compared.
        QVERIFY(!png.isNull());
        const std::uint32_t* pixels = size == 16   ? kWindowIcon16
                                      : size == 32 ? kWindowIcon32
                                                   : kWindowIcon48;
        // This QImage only wraps the compiled array and copies nothing, so the array must outlive
        // it. Format_ARGB32 holds one 32-bit number for each pixel, which matches the element
        // type.
        const QImage compiled(reinterpret_cast<const uchar*>(pixels), size, size,
                              QImage::Format_ARGB32);
        // Images in different formats don't compare equal, so the PNG is first brought to the
        // format of the compiled pixels.
        QCOMPARE(compiled, png.convertToFormat(QImage::Format_ARGB32));
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(size, size)));
    }

    void startsWaitingWithTheFirstQuestionAndEmptyBoxes() {
        // Before the first reveal the list may be absent or just hidden; both count as not shown.
        QVERIFY(!hint() || !hint()->isVisible());
        QCOMPARE(secondsBox(), QString());
        // Empty and not "0": the box shows a score only after an answer.
        QCOMPARE(scoreBox(), QString());
        QVERIFY(get<QLineEdit>("Text2(0)")->isReadOnly());
        QVERIFY(!timer()->isActive());
        QVERIFY(get("Frame1")->isEnabled());
        QCOMPARE(get<AnswerButton>("Option1(0)")->caption(), qText(shownRow().answer0));
        QCOMPARE(get<AnswerButton>("Option1(1)")->caption(), qText(shownRow().answer1));
    }

    void hintSpotRevealsTheKeysAndTheHighlightedOneAlwaysScores() {
        QVERIFY(revealHint());
        QVERIFY(hint()->isVisible());
        QCOMPARE(hint()->count(), 20);
        for (int p = 0; p < hint()->count(); ++p)
            QVERIFY(hint()->item(p)->text() == u"0" || hint()->item(p)->text() == u"1");
        QCOMPARE(highlighted(), 0);
        QCOMPARE(hint()->item(highlighted())->text(), qText(shownRow().key));
        // Follows the highlight for 25 answers through 20 entries, so the wrap is covered: after
        // the 20th click the highlight is back at 0, after the 25th it stands at 5, while the
        // score goes on to 25.
        for (int i = 1; i <= 25; ++i) {
            click(buttonTheHintNames());
            QCOMPARE(scoreBox(), QString::number(i));
            QCOMPARE(highlighted(), i % 20);
        }
        // A second click on the spot must leave the list open.
        click(get("Label1(3)"));
        QVERIFY(hint()->isVisible());
    }

    void rulesBoxScrollsAndRefusesTyping() {
        auto* rules = get<QPlainTextEdit>("Text1(0)");
        const QString before = shownText(rules);
        QVERIFY(before.startsWith(QStringLiteral("Денят на шегата")));
        QVERIFY(!before.contains(u'\r'));
        rules->setFocus();
        // The keys go straight to the box, so the unchanged text shows that the box itself refuses
        // them.
        QTest::keyClicks(rules, QStringLiteral("abc"));
        QCOMPARE(shownText(rules), before);
        QVERIFY(rules->verticalScrollBar()->isVisible());
        QVERIFY(rules->verticalScrollBar()->maximum() > 0);
        // Read-only must not mean dead to the keyboard: Page Down still scrolls.
        QTest::keyClick(rules, Qt::Key_PageDown);
        QVERIFY(rules->verticalScrollBar()->value() > 0);
    }

    // What each event does to the controls, once the game has decided: the engine's tests hold
    // the rules, the rows of event_wiring.tsv that the window's controls carry them out. A row
    // plays its steps on a new window, then checks what it names.
    void eachEventReachesTheControlsItChanges_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("expected");
        QFile table(QStringLiteral(":/event_wiring.tsv"));
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!table.atEnd()) {
            // Cuts the line break off the end, so the table's last line needs one as well or it
            // would lose a character.
            const QString line = QString::fromUtf8(table.readLine()).chopped(1);
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList fields = line.split(u'\t');
            // A row has three fields parted by tabs: its name, its steps and its expectations,
            // such as "score tick" and "score=1 seconds=59". A wrong count stops the reading
            // there.
            QCOMPARE(fields.size(), 3);
            QTest::newRow(qPrintable(fields[0])) << fields[1] << fields[2];
        }
    }
    void eachEventReachesTheControlsItChanges() {
        QFETCH(QString, steps);
        QFETCH(QString, expected);
        // Read before the first step, as the expectations question=first and question=other
        // compare with it.
        const QString first = frameTitle();
        QString markedTitle, markedScore;
        for (const QString& name : steps.split(u' ', Qt::SkipEmptyParts)) {
            // "mark" is not an action on the window: it keeps the title and score of that moment
            // for question=mark and score=mark. A later mark replaces an earlier one.
            if (name == u"mark") {
                markedTitle = frameTitle();
                markedScore = scoreBox();
            } else {
                step(name);
            }
        }
        const auto on = [](const QString& value) { return value == u"on"; };
        for (const QString& item : expected.split(u' ', Qt::SkipEmptyParts)) {
            // Splits at the first equals sign. "checked" has none, so it comes out as a key with
            // an empty value, and "score=" asks for an empty box.
            const QString key = item.section(u'=', 0, 0);
            const QString value = item.section(u'=', 1);
            // The first matching key decides, so question=other has to stand before the general
            // question branch, where a value other than "first" means the marked title. "entries"
            // and "highlight" read the hint list, so their rows need a "hint" step.
            if (key == u"score")
                QCOMPARE(scoreBox(), value == u"mark" ? markedScore : value);
            else if (key == u"seconds")
                QCOMPARE(secondsBox(), value);
            else if (key == u"timer")
                QCOMPARE(timer()->isActive(), on(value));
            else if (key == u"frame")
                QCOMPARE(get("Frame1")->isEnabled(), on(value));
            else if (key == u"hint")
                QCOMPARE(hint() && hint()->isVisible(), value == u"shown");
            else if (key == u"entries")
                QCOMPARE(hint()->count(), value.toInt());
            else if (key == u"highlight")
                QCOMPARE(highlighted(), value.toInt());
            else if (key == u"question" && value == u"other")
                QVERIFY(frameTitle() != first);
            else if (key == u"question")
                QCOMPARE(frameTitle(), value == u"first" ? first : markedTitle);
            else if (key == u"checked")
                QVERIFY(!get<QRadioButton>("Option1(0)")->isChecked() &&
                        !get<QRadioButton>("Option1(1)")->isChecked());
            else
                QFAIL(qPrintable(QStringLiteral("unknown expectation ") + item));
        }
    }

    void theKeyboardAlonePlaysTheGame() {
        form->activateWindow();
        // Focus and key presses need an active window, and activation comes from the window system
        // some time after the request.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QRadioButton* scoring = answer(true);
        scoring->setFocus();
        // Space presses a button that has the focus, just as a click does.
        QTest::keyClick(scoring, Qt::Key_Space);
        QCOMPARE(scoreBox(), QStringLiteral("1"));
        QVERIFY(timer()->isActive());
        auto* newGame = get("Command1(2)");
        newGame->setFocus();
        QTest::keyClick(newGame, Qt::Key_Space);
        QVERIFY(!timer()->isActive());
    }

    void focusStartsOnTheUpperAnswer() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), get("Option1(0)"));
    }

    // Lists the visible controls that Tab can reach, by following Qt's focus chain. The chain is a
    // ring, so the walk begins at the rules box and ends on coming back to it; the test at the
    // bottom of the loop lets the first widget in.
    QStringList tabChain() const {
        QStringList chain;
        QWidget* w = get("Text1(0)");
        do {
            if (w->focusPolicy() & Qt::TabFocus && w->isVisible())
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != get("Text1(0)"));
        return chain;
    }

    void tabMovesThroughTheControlsInTheirTabOrder() {
        QCOMPARE(tabChain(), QStringList({"Text1(0)", "Command1(2)", "Text2(0)", "Option1(0)",
                                          "Option1(1)", "Text2(1)"}));
        // The revealed list joins at the end and leaves the order of the others as it was.
        revealHint();
        QCOMPARE(tabChain(), QStringList({"Text1(0)", "Command1(2)", "Text2(0)", "Option1(0)",
                                          "Option1(1)", "Text2(1)", "List1(5)"}));
    }

    void controlsCarryNamesForScreenReaders() {
        QCOMPARE(accessibleName(get("Text2(0)")), QStringLiteral("Оставащи секунди"));
        QCOMPARE(accessibleName(get("Text2(1)")), QStringLiteral("Резултат"));
        QCOMPARE(accessibleName(get("Label1(3)")), QStringLiteral("Подсказване"));
        QCOMPARE(get("Label1(3)")->toolTip(), QStringLiteral("Подсказване"));
        QCOMPARE(accessibleName(get("Option1(0)")), get<AnswerButton>("Option1(0)")->caption());
        QCOMPARE(accessibleName(get("Option1(1)")), get<AnswerButton>("Option1(1)")->caption());
        // Expected names are read from the controls where the game sets the text, so the test
        // holds for whichever question is shown.
        QCOMPARE(accessibleName(get("Frame1")), frameTitle());
        QCOMPARE(accessibleName(get("Command1(2)")), QStringLiteral("Чисти"));
        QVERIFY(!accessibleName(get("Text1(0)")).isEmpty());
    }

    void timerTicksOnceASecondAndAnotherAnswerKeepsItsPeriod() {
        QCOMPARE(timer()->interval(), 1000);
        QCOMPARE(timer()->timerType(), Qt::PreciseTimer);
        // A wrong answer starts the countdown too. The clock starts just after it, a little later
        // than the timer.
        click(answer(false));
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(400);
        click(answer(false)); // Streak is 0 again, so this enables the running timer again
        // After 400 ms a timer that kept its period has at most about 600 ms left, and 50 ms are
        // allowed on top. One that was started again by the second click would have nearly 1000.
        QVERIFY2(timer()->remainingTime() <= 650,
                 qPrintable(QString::number(timer()->remainingTime())));
        // The period is held by the two checks around this; the wait only bounds a busy
        // machine's delay in delivering the tick.
        QTRY_COMPARE_WITH_TIMEOUT(secondsBox(), QStringLiteral("59"), 5000);
        // Guards the other side: the first tick may not come early. The 50 ms below a full second
        // make up for the clock's later start.
        QVERIFY(clock.elapsed() >= 950);
    }
};

std::unique_ptr<QObject> makeWindowTest() {
    return std::make_unique<QuizFormTest>();
}

#include "quiz_form_test.moc"
