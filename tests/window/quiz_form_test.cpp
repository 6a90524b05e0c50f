// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QApplication>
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
#include "qt_text.h"
#include "question_bank.h"
#include "quiz_form.h"
#include "window_test_main.h"
#include "window_test_support.h"

namespace {

QString shownText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* answer = qobject_cast<AnswerButton*>(widget))
        return answer->caption();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return box->text();
    if (auto* rules = qobject_cast<QPlainTextEdit*>(widget))
        return rules->toPlainText();
    if (auto* frame = qobject_cast<QuestionFrame*>(widget))
        return frame->caption();
    return {};
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

class QuizFormTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QuizForm> form;

    template <typename T = QWidget> T* get(const char* name) const {
        return control<T>(*form, name);
    }
    // The hint list, or null while it has never been shown.
    HintView* hint() const { return form->findChild<HintView*>(QStringLiteral("List1(5)")); }
    HintView* revealHint() {
        click(get("Label1(3)"));
        return hint();
    }
    int highlighted() const { return hint()->highlightedRow(); }
    QString frameTitle() const { return get<QuestionFrame>("Frame1")->caption(); }
    QString scoreBox() const { return get<QLineEdit>("Text2(1)")->text(); }
    QString remainingBox() const { return get<QLineEdit>("Text2(0)")->text(); }
    const BankRow& shownRow() const { return rowOnScreen(*form); }
    QTimer* timer() const { return form->findChild<QTimer*>(QStringLiteral("Timer1")); }
    // The answer that the bank's key names for the question on screen, and the other one.
    QRadioButton* scoringButton() const {
        return get<QRadioButton>(shownRow().key == "0" ? "Option1(0)" : "Option1(1)");
    }
    QRadioButton* losingButton() const {
        return get<QRadioButton>(shownRow().key == "0" ? "Option1(1)" : "Option1(0)");
    }
    // The answer a player reads off the revealed hint list: "0" the upper button, "1" the lower.
    QRadioButton* buttonTheHintNames() const {
        return get<QRadioButton>(hint()->item(highlighted())->text() == u'0' ? "Option1(0)"
                                                                             : "Option1(1)");
    }
    void tick(int times) {
        for (int i = 0; i < times; ++i)
            form->Timer1_Timer();
    }

private slots:
    void init() {
        form = std::make_unique<QuizForm>([] { return std::uint64_t{20261218}; });
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void controlsSitWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QColor>("colour"); // invalid: the toolkit's ordinary colour
        QTest::addColumn<QString>("text");  // null: set by the game, not by the layout
        const QColor none;
        const QString byGame;
        QTest::newRow("title") << "Label1(0)"
                               << "" << QRect(64, 0, 377, 25) << QColor(0xFF, 0xC0, 0x80)
                               << "Тарвелин";
        QTest::newRow("hint spot") << "Label1(3)"
                                   << "" << QRect(464, 0, 25, 25) << QColor(0xC0, 0xC0, 0xFF) << "";
        QTest::newRow("new game") << "Command1(2)"
                                  << "" << QRect(0, 32, 89, 25) << QColor(0xFF, 0, 0) << "Чисти";
        QTest::newRow("interval label")
            << "Label1(1)"
            << "" << QRect(96, 32, 89, 25) << QColor(0xFF, 0x80, 0) << "Интервал:";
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
        QTest::newRow("answer 0") << "Option1(0)"
                                  << "Frame1" << QRect(8, 32, 457, 41) << QColor(0x80, 0xFF, 0x80)
                                  << byGame;
        QTest::newRow("answer 1") << "Option1(1)"
                                  << "Frame1" << QRect(8, 80, 457, 41) << QColor(0xFF, 0x80, 0xFF)
                                  << byGame;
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
        revealHint();
        auto* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), container.isEmpty() ? QString() : container);
        QCOMPARE(widget->geometry(), geometry);
        if (colour.isValid()) {
            QVERIFY(widget->autoFillBackground());
            QCOMPARE(widget->palette().color(widget->backgroundRole()), colour);
        }
        if (!text.isNull())
            QCOMPARE(shownText(widget), text);
    }

    void windowIsFixedWithItsCaptionFontAndIcon() {
        QCOMPARE(form->size(), QSize(487, 337));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->windowTitle(), QStringLiteral("www.example.org Тарвелин"));
        QCOMPARE(form->font().pointSize(), 12);
        QVERIFY(!form->font().bold() && !form->font().italic() && !form->font().underline());
        const QString family = QFontInfo(form->font()).family();
        QVERIFY2(family == u"Times New Roman" || family == u"Liberation Serif", qPrintable(family));
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    void startsWaitingWithTheFirstQuestionAndEmptyBoxes() {
        QVERIFY(!hint() || !hint()->isVisible());
        QCOMPARE(remainingBox(), QString());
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
        for (int i = 1; i <= 25; ++i) {
            click(buttonTheHintNames());
            QCOMPARE(scoreBox(), QString::number(i));
            QCOMPARE(highlighted(), i % 20);
        }
        click(get("Label1(3)"));
        QVERIFY(hint()->isVisible());
    }

    void losingClickWipesTheScoreAndAsksTheFirstQuestionAgain() {
        revealHint();
        const QString first = frameTitle();
        click(scoringButton());
        click(scoringButton());
        QCOMPARE(scoreBox(), QStringLiteral("2"));
        QVERIFY(frameTitle() != first || highlighted() == 2);
        click(losingButton());
        QCOMPARE(scoreBox(), QStringLiteral("0"));
        QCOMPARE(frameTitle(), first);
        QCOMPARE(highlighted(), 0);
        QVERIFY(timer()->isActive());
    }

    void rulesBoxScrollsAndRefusesTyping() {
        auto* rules = get<QPlainTextEdit>("Text1(0)");
        const QString before = shownText(rules);
        QVERIFY(before.startsWith(QStringLiteral("Денят на шегата")));
        QVERIFY(!before.contains(u'\r'));
        rules->setFocus();
        QTest::keyClicks(rules, QStringLiteral("abc"));
        QCOMPARE(shownText(rules), before);
        QVERIFY(rules->verticalScrollBar()->isVisible());
        QVERIFY(rules->verticalScrollBar()->maximum() > 0);
        QTest::keyClick(rules, Qt::Key_PageDown);
        QVERIFY(rules->verticalScrollBar()->value() > 0);
    }

    void answerButtonsAreLeftUnselectedAfterEachClick() {
        click(scoringButton());
        click(get("Option1(0)"));
        QVERIFY(!get<QRadioButton>("Option1(0)")->isChecked());
        QVERIFY(!get<QRadioButton>("Option1(1)")->isChecked());
    }

    void aWholeGameEndsAtTheSixtiethTick() {
        click(losingButton());
        QVERIFY(timer()->isActive());
        tick(1);
        QCOMPARE(remainingBox(), QStringLiteral("59"));
        tick(58);
        QCOMPARE(remainingBox(), QStringLiteral("1"));
        QVERIFY(timer()->isActive());
        tick(1);
        QCOMPARE(remainingBox(), QStringLiteral("0"));
        QVERIFY(!timer()->isActive());
        QVERIFY(!get("Frame1")->isEnabled());
    }

    void clicksOnADisabledFrameChangeNothing() {
        click(scoringButton());
        tick(60);
        const QString title = frameTitle();
        click(get("Option1(0)"));
        click(get("Option1(1)"));
        QCOMPARE(scoreBox(), QStringLiteral("1"));
        QCOMPARE(frameTitle(), title);
        QVERIFY(!timer()->isActive());
        QVERIFY(revealHint()->isVisible()); // the hint spot still works when the game is over
    }

    void newGameInTheMiddleOfACountdownStopsItAtOnce() {
        revealHint();
        click(scoringButton());
        tick(5);
        QCOMPARE(remainingBox(), QStringLiteral("55"));
        click(get("Command1(2)"));
        QVERIFY(!timer()->isActive());
        QCOMPARE(remainingBox(), QString());
        QCOMPARE(scoreBox(), QStringLiteral("1"));
        QVERIFY(get("Frame1")->isEnabled());
        QVERIFY(hint()->isVisible());
        QCOMPARE(hint()->count(), 20);
        QCOMPARE(highlighted(), 0);
        click(scoringButton());
        QCOMPARE(scoreBox(), QStringLiteral("1"));
        tick(1);
        QCOMPARE(remainingBox(), QStringLiteral("59"));
    }

    void newGameAfterTheEndAcceptsAnswersAgain() {
        click(scoringButton());
        tick(60);
        click(get("Command1(2)"));
        QVERIFY(get("Frame1")->isEnabled());
        click(scoringButton());
        QCOMPARE(scoreBox(), QStringLiteral("1"));
    }

    void clicksOnTheTitleAndCaptionLabelsDoNothing_data() {
        QTest::addColumn<QString>("label");
        QTest::newRow("title") << "Label1(0)";
        QTest::newRow("interval") << "Label1(1)";
        QTest::newRow("score") << "Label1(2)";
    }
    void clicksOnTheTitleAndCaptionLabelsDoNothing() {
        QFETCH(QString, label);
        click(get("Option1(0)"));
        const QString title = frameTitle();
        const QString score = scoreBox();
        click(form->findChild<QWidget*>(label));
        QVERIFY(!hint() || !hint()->isVisible());
        QCOMPARE(frameTitle(), title);
        QCOMPARE(scoreBox(), score);
    }

    void clickingAHintEntryOnlyMovesItsHighlight() {
        revealHint();
        click(scoringButton());
        click(scoringButton());
        QRadioButton* scoring = scoringButton();
        const QString title = frameTitle();
        QListWidget* list = hint();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QCOMPARE(highlighted(), 0);
        QCOMPARE(frameTitle(), title);
        QCOMPARE(scoreBox(), QStringLiteral("2"));
        click(scoring);
        QCOMPARE(scoreBox(), QStringLiteral("3"));
        QCOMPARE(highlighted(), 3);
    }

    void theKeyboardAlonePlaysTheGame() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QRadioButton* scoring = scoringButton();
        scoring->setFocus();
        QTest::keyClick(scoring, Qt::Key_Space);
        QCOMPARE(scoreBox(), QStringLiteral("1"));
        QVERIFY(timer()->isActive());
        auto* newGame = get("Command1(2)");
        newGame->setFocus();
        QTest::keyClick(newGame, Qt::Key_Space);
        QVERIFY(!timer()->isActive());
    }

    void focusStartsOnTheFirstControlInTabOrder() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), get("Text1(0)"));
    }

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
        revealHint();
        QCOMPARE(tabChain(), QStringList({"Text1(0)", "Command1(2)", "Text2(0)", "Option1(0)",
                                          "Option1(1)", "Text2(1)", "List1(5)"}));
    }

    void controlsCarryNamesForScreenReaders() {
        QCOMPARE(accessibleName(get("Text2(0)")), QStringLiteral("Интервал"));
        QCOMPARE(accessibleName(get("Text2(1)")), QStringLiteral("Резултат"));
        QCOMPARE(accessibleName(get("Label1(3)")), QStringLiteral("Подсказване"));
        QCOMPARE(get("Label1(3)")->toolTip(), QStringLiteral("Подсказване"));
        QCOMPARE(accessibleName(get("Option1(0)")), get<AnswerButton>("Option1(0)")->caption());
        QCOMPARE(accessibleName(get("Option1(1)")), get<AnswerButton>("Option1(1)")->caption());
        QCOMPARE(accessibleName(get("Frame1")), frameTitle());
        QCOMPARE(accessibleName(get("Command1(2)")), QStringLiteral("Чисти"));
        QVERIFY(!accessibleName(get("Text1(0)")).isEmpty());
    }

    void timerTicksOnceASecondAndAnotherAnswerKeepsItsPeriod() {
        QCOMPARE(timer()->interval(), 1000);
        QCOMPARE(timer()->timerType(), Qt::PreciseTimer);
        click(losingButton());
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(400);
        click(losingButton()); // Streak is 0 again, so this enables the running timer again
        QVERIFY2(timer()->remainingTime() <= 650,
                 qPrintable(QString::number(timer()->remainingTime())));
        QTRY_COMPARE_WITH_TIMEOUT(remainingBox(), QStringLiteral("59"), 2000);
        QVERIFY(clock.elapsed() >= 950);
    }
};

std::unique_ptr<QObject> makeWindowTest() {
    return std::make_unique<QuizFormTest>();
}

#include "quiz_form_test.moc"
