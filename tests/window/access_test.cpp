// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading, hearing and reaching the game: what assistive technology is told, keyboard focus,
// the rules box as a text box, and the same picture under any desktop palette.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "announcer.h"
#include "carried_message.h"
#include "contrast.h"
#include "hint_view.h"
#include "narrator.h"
#include "qt_text.h"
#include "question_bank.h"
#include "quiz_form.h"
#include "spoken_texts.h"
#include "window_test_main.h"
#include "window_test_support.h"

namespace {

// Stands in for a dark desktop theme in the palette tests. The two-colour constructor works out
// the other roles from the button and window colours; the roles set below are then fixed by hand.
QPalette darkPalette() {
    QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
    // Setting a colour for one group leaves the others alone, so each group is filled in turn.
    // Disabled text gets the same light grey as active text, so a control that took its game-over
    // colours from the desktop would show it in the pictures.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(group, QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(group, QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(group, QPalette::Base, QColor(0x10, 0x10, 0x10));
        dark.setColor(group, QPalette::Highlight, QColor(0xFF, 0xA0, 0x00));
    }
    return dark;
}

} // namespace

// Qt Test runs each private slot between init and cleanup, so every test and every data row gets a
// fresh form; a slot ending in _data supplies the rows for the slot of the same name. The tests
// act on the form by clicks, keys, ticks and assistive actions, then compare what the spy caught:
// argument 0 of a said signal is the text, argument 1 whether it is said at once.
class AccessTest : public FormTest {
    Q_OBJECT

    std::unique_ptr<QSignalSpy> spoken;

    // Takes a count noted before an action, which is also the index of the first message after it.
    // With two messages noted and a third said since, saidSince(2) holds the third alone; with
    // nothing said since, the list is empty, so comparing whole lists also catches a message too
    // many.
    QStringList saidSince(qsizetype from) const {
        QStringList out;
        for (qsizetype i = from; i < spoken->size(); ++i)
            out << spoken->at(i).at(0).toString();
        return out;
    }
    // Row 19's Latin "e" is spoken as the Cyrillic letter it stands for.
    QString questionAsSpoken() const {
        // The row is read at the moment of the call. An answer brings another question, so tests
        // call this after the click to get the question that was announced, not the one that was
        // answered.
        const BankRow& row = shownRow();
        // Only an "e" right before a colon is replaced; a question without that pair passes
        // through as it is. A question "Q:" with the answers "a" and "b" becomes "Q: a, или b.".
        return qText(row.question).replace(QStringLiteral("e:"), QStringLiteral("е:")) + u' ' +
               qText(row.answer0) + QStringLiteral(", или ") + qText(row.answer1) + u'.';
    }

private slots:
    // Each test starts once the window has been active and has said how to play.
    void init() {
        createForm(7);
        // The spy is attached before the window is shown, or the opening message could be said
        // with nobody counting it and the wait below would time out.
        spoken = std::make_unique<QSignalSpy>(form->findChild<Announcer*>(), &Announcer::said);
        showForm();
        activate();
        // The opening message arrives through the event loop some time after the activation, so
        // the count is awaited, not read once. Clearing it then makes index 0 the first message a
        // test itself causes.
        QTRY_COMPARE(spoken->size(), 1);
        spoken->clear();
    }
    void cleanup() {
        // The spy goes before the form, since it listens to an announcer that the form owns.
        spoken.reset();
        form.reset();
        // The palette belongs to the whole application and outlives the form. Resetting it here,
        // where it also happens after a failed check, keeps a dark palette from leaking into the
        // next test.
        QApplication::setPalette(QPalette());
    }

    // A push button to assistive technology: an option button's role would be read as "not
    // selected" at every focus.
    void answersArePushButtonsThatNeverStaySelected() {
        for (const char* name : {"Option1(0)", "Option1(1)"}) {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(get(name));
            QCOMPARE(button->role(), QAccessible::Button);
            QVERIFY(!button->state().checkable);
            QVERIFY(!button->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()));
            // The click is an answer and brings a new question, so the name compared at the end is
            // the new caption: an interface obtained before the change must still report the
            // current state.
            click(get(name));
            QVERIFY(!button->state().checked);
            QVERIFY(!get<QRadioButton>(name)->isChecked());
            QCOMPARE(button->text(QAccessible::Name), get<AnswerButton>(name)->caption());
        }
    }

    // Every control the focus reaches names itself through the message it carries, so that a
    // screen reader reading it says that message first; without one, by its own name.
    void everyFocusableControlNamesItselfAfterTheMessageItCarries() {
        const QString message = QStringLiteral("5 секунди.");
        // The search goes through all descendants, not a list of names, so a control added to the
        // form later is covered without touching this test.
        for (QWidget* control : form->findChildren<QWidget*>()) {
            // TabFocus is one bit of the policy, so a control that also takes focus by click or
            // wheel passes this test too. Controls that are explicitly hidden are left out.
            if (!(control->focusPolicy() & Qt::TabFocus) || control->isHidden())
                continue;
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
            // The bare name is read before anything is carried and serves as the measure for both
            // comparisons. It must not be empty, or a nameless control would pass by reading out
            // the message alone.
            const QString own = read->text(QAccessible::Name);
            QVERIFY2(!own.isEmpty(), qPrintable(control->objectName()));
            carried::carry(*control, message);
            QCOMPARE(read->text(QAccessible::Name), message + u' ' + own);
            // Dropping the message must give back exactly the earlier name, with no space or
            // remnant of the message left in front.
            carried::drop(*control);
            QCOMPARE(read->text(QAccessible::Name), own);
        }
    }

    void aCommandButtonIsNamedByItsTextWithoutItsMnemonicMark_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Чисти"
                               << "Чисти";
        QTest::newRow("a mnemonic") << "&Чисти"
                                    << "Чисти";
        QTest::newRow("an ampersand shown") << "Да && не"
                                            << "Да & не";
        // All three uses at once: the first mark goes, the doubled one becomes a single ampersand,
        // and the mark before the last word goes as well, which leaves "Да & не".
        QTest::newRow("both") << "&Да && &не"
                              << "Да & не";
    }
    void aCommandButtonIsNamedByItsTextWithoutItsMnemonicMark() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        // A button outside the form is enough here, because the rule concerns any push button's
        // text and not the state of a game.
        QPushButton button(text);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&button);
        QCOMPARE(read->role(), QAccessible::Button);
        QCOMPARE(read->text(QAccessible::Name), name);
        // A name set explicitly wins over the one derived from the text, and the interface
        // obtained earlier must pick it up.
        button.setAccessibleName(QStringLiteral("Другото"));
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Другото"));
    }

    // Its press starts a new game as a click does.
    void theNewGameButtonsPressStartsANewGame() {
        // The first answer starts the countdown and sixty ticks run it out, so the press happens
        // in a finished game, where the frame is disabled. That makes the enabled frame at the end
        // a proof of the restart.
        click(answer(true));
        tick(60);
        QAccessibleInterface* newGame = QAccessible::queryAccessibleInterface(get("Command1(2)"));
        // Only the end of the name is compared, since the closing message may still be carried in
        // front of it.
        QCOMPARE(newGame->text(QAccessible::Name).endsWith(QStringLiteral("Чисти")), true);
        QCOMPARE(newGame->actionInterface()->actionNames().value(0),
                 QAccessibleActionInterface::pressAction());
        // The answer, the times and the end have been said by now; counting from here leaves just
        // what the press causes.
        const qsizetype before = spoken->size();
        newGame->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(saidSince(before),
                 QStringList{QStringLiteral("Нова игра. ") + questionAsSpoken()});
        QVERIFY(get("Frame1")->isEnabled());
    }

    // What is said at once rides in front of the focused control's name, where the screen
    // reader reads it first, and only until the next message or until the focus leaves: the
    // control is then named as it is again. A focus that leaves at once, before the screen reader
    // can have read it, hands the message to the next control. The end rides on the new-game
    // button, where the focus goes or already is.
    void aMessageSaidAtOnceRidesOnTheFocusUntilTheNextMessageOrTheFocusLeaves_data() {
        QTest::addColumn<QString>("focus"); // where the focus is before the moment
        QTest::addColumn<int>("ticks");     // after the first answer
        QTest::addColumn<QString>("carried");
        QTest::addColumn<QString>("carrier"); // where the focus then is
        QTest::addColumn<int>("wait");        // ms before the key that ends it
        QTest::addColumn<int>("then");
        QTest::addColumn<QString>("next"); // the control that carries it on, if any
        // Each row begins with one scoring answer and gives no other, so the final score is 1
        // throughout.
        const QString end = QStringLiteral("Времето изтече. Краен резултат: 1.");
        // Thirty ticks after the first answer leave 60 - 30 = 30 seconds, the first moment that is
        // told; 50 and 55 ticks in the rows below reach 10 and 5 in the same way. F2 says
        // something new, which replaces the carried message with no wait needed.
        QTest::newRow("30 s on an answer, then F2") << "Option1(1)" << 30 << "30 секунди."
                                                    << "Option1(1)" << 0 << int(Qt::Key_F2) << "";
        QTest::newRow("10 s on the rules, then Tab") << "Text1(0)" << 50 << "10 секунди."
                                                     << "Text1(0)" << 600 << int(Qt::Key_Tab) << "";
        // The same steps as the row above but without the 600 ms pause: the focus leaves before
        // the message counts as read, so the next control in the tab order, the new-game button,
        // must carry it on.
        QTest::newRow("10 s on the rules, then Tab at once")
            << "Text1(0)" << 50 << "10 секунди."
            << "Text1(0)" << 0 << int(Qt::Key_Tab) << "Command1(2)";
        QTest::newRow("5 s on the seconds, then Shift+Tab")
            << "Text2(0)" << 55 << "5 секунди."
            << "Text2(0)" << 600 << int(Qt::Key_Backtab) << "";
        QTest::newRow("the end from an answer, then Tab")
            << "Option1(0)" << 60 << end << "Command1(2)" << 600 << int(Qt::Key_Tab) << "";
        // The end has moved the focus to the new-game button before the key comes, so Tab leads
        // from there to Text2(0), not onwards from the answer.
        QTest::newRow("the end from an answer, then Tab at once")
            << "Option1(0)" << 60 << end << "Command1(2)" << 0 << int(Qt::Key_Tab) << "Text2(0)";
        QTest::newRow("the end on the new-game button, then F2")
            << "Command1(2)" << 60 << end << "Command1(2)" << 0 << int(Qt::Key_F2) << "";
        // Enter starts a new game, and its announcement is the next message that takes the old one
        // off the button.
        QTest::newRow("the end on the new-game button, then Enter")
            << "Command1(2)" << 60 << end << "Command1(2)" << 0 << int(Qt::Key_Return) << "";
    }
    void aMessageSaidAtOnceRidesOnTheFocusUntilTheNextMessageOrTheFocusLeaves() {
#ifndef Q_OS_LINUX
        // The skip returns from the function, so on other platforms nothing below runs for any
        // row.
        QSKIP("only the screen readers of AT-SPI read a message in front of a name");
#endif
        QFETCH(QString, focus);
        QFETCH(int, ticks);
        QFETCH(QString, carried);
        QFETCH(QString, carrier);
        QFETCH(int, wait);
        QFETCH(int, then);
        QFETCH(QString, next);
        // The answer comes before the name is read, because it changes the captions: a name taken
        // earlier would belong to the previous question when the carrier is an answer.
        click(answer(true));
        QWidget* target = get(qPrintable(carrier));
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(target);
        const QString own = read->text(QAccessible::Name);
        get(qPrintable(focus))->setFocus();
        tick(ticks);
        // For the rows that reach the end this checks that the focus moved by itself; for the
        // others, that telling the time left it where it was.
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(read->text(QAccessible::Name), carried + u' ' + own);
        QCOMPARE(spoken->constLast().at(0).toString(), carried);
        // A wait of 0 only lets pending events run, which stands for a key pressed at once; 600 is
        // long enough for the message to count as read.
        QTest::qWait(wait);
        QTest::keyClick(target, static_cast<Qt::Key>(then));
        QCOMPARE(read->text(QAccessible::Name), own);
        QWidget* now = QApplication::focusWidget();
        QAccessibleInterface* nowRead = QAccessible::queryAccessibleInterface(now);
        // One comparison serves both cases. With a control named in next, the focus must be on
        // exactly that one. With next empty the right side is false, so the focused control must
        // merely have a name of its own, and the line after it requires that it carries nothing.
        QCOMPARE(now->objectName() == next, !next.isEmpty());
        QCOMPARE(nowRead->text(QAccessible::Name).startsWith(carried), !next.isEmpty());
        // Met again, each says what it is then.
        QTest::keyClick(now, Qt::Key_F2);
        // The focus may still be on the target, and setting it again there would change nothing.
        // Clearing it first makes the return a real arrival.
        now->clearFocus();
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(read->text(QAccessible::Name), own);
        QVERIFY(!nowRead->text(QAccessible::Name).startsWith(carried));
    }

    // Presses both answers through the accessibility interface in place of the mouse. The score
    // and the message count after the first press show that one action is judged one time.
    void assistiveActionJudgesTheAnswerOnceLikeAClick() {
        const QString action = QAccessibleActionInterface::pressAction();
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(answer(true))->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        actions->doAction(action);
        QCOMPARE(scoreBox(), QStringLiteral("1"));
        QVERIFY(timer()->isActive());
        QCOMPARE(spoken->size(), 1);
        // The losing answer is looked up after the first press, so it belongs to the question now
        // on screen. It takes the score from 1 to 0, which shows that the second press was judged
        // too.
        QAccessible::queryAccessibleInterface(answer(false))->actionInterface()->doAction(action);
        QCOMPARE(scoreBox(), QStringLiteral("0"));
        // The buttons are radio buttons underneath, so it is checked that an assistive press
        // leaves neither of them selected.
        QVERIFY(!answer(true)->isChecked() && !answer(false)->isChecked());
    }

    void assistiveActionDoesNothingOnceTheGameIsOver() {
        click(answer(true));
        tick(60);
        // The caption serves as the witness: a judged answer would bring another question and
        // change it, even where the score happened to stay the same.
        const QString title = get<QuestionFrame>("Frame1")->caption();
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(get("Option1(0)"));
        QVERIFY(!button->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // The action is no longer offered, but a client may still send one it learned of earlier,
        // so it is sent anyway and must have no effect.
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(scoreBox(), QStringLiteral("1"));
        QCOMPARE(get<QuestionFrame>("Frame1")->caption(), title);
    }

    void eachAnswerIsFollowedByItsVerdictScoreAndTheNextQuestion_data() {
        QTest::addColumn<bool>("scoring");
        QTest::addColumn<QString>("verdict");
        // The trailing space is part of the expected text, because the spoken question is appended
        // directly. In the losing row the score starts at 0 and stays there, not going below.
        QTest::newRow("scoring pick") << true << QStringLiteral("Точка! Резултат: 1. ");
        QTest::newRow("losing pick") << false << QStringLiteral("Истина! Резултат: 0. ");
    }
    void eachAnswerIsFollowedByItsVerdictScoreAndTheNextQuestion() {
        QFETCH(bool, scoring);
        QFETCH(QString, verdict);
        click(answer(scoring));
        // The spy was cleared before the test, so 0 takes in everything since. One message must
        // hold verdict, score and question; the same words split over two would fail.
        QCOMPARE(saidSince(0), QStringList{verdict + questionAsSpoken()});
    }

    // Three short messages and the end; one that would follow another message within three
    // seconds keeps quiet rather than cut it off. The end is always said.
    // The screen reader reads the focused answer and its question first; the game adds the keys.
    void theOpenWindowSaysTheKeysOnceWithoutMovingFocus() {
        // The form from init has already said its opening words, so a second one is built here and
        // followed from before its first showing.
        QuizForm opened([] { return std::uint64_t{7}; });
        QSignalSpy said(opened.findChild<Announcer*>(), &Announcer::said);
        opened.show();
        opened.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&opened));
        QTRY_COMPARE(said.size(), 1);
        QCOMPARE(said.at(0).at(0).toString(), spoken::howToAnswer());
        QCOMPARE(QApplication::focusWidget(), control(opened, "Option1(0)"));
        // Hiding and showing brings a second activation, which must not repeat the keys.
        opened.hide();
        opened.show();
        opened.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&opened));
        // Silence cannot be awaited as a message can, so a short pause gives a wrong second
        // message time to arrive before the count is read.
        QTest::qWait(20);
        QCOMPARE(said.size(), 1);
    }

    // A new question changes the captions silently: a name change of the focused answer or the
    // frame would be read before the verdict.
    // The frame's name is the question on screen and each answer's name its caption, after
    // every kind of event that brings a question. (That screen readers are told of the frame's
    // new name, and read it, is checked by the screen-reader test.)
    void theFrameIsNamedByTheQuestionOnScreen() {
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(get("Frame1"));
        // Four answers, scoring and losing in turn, then a new game in the fifth round. The
        // frame's interface is obtained once, before the loop, so its name has to be worked out
        // anew at each reading.
        for (int i = 0; i < 5; ++i) {
            if (i == 4)
                click(get("Command1(2)"));
            else
                click(answer(i % 2 == 0));
            QCOMPARE(frame->text(QAccessible::Name), get<QuestionFrame>("Frame1")->caption());
            for (const char* name : {"Option1(0)", "Option1(1)"})
                QCOMPARE(QAccessible::queryAccessibleInterface(get(name))->text(QAccessible::Name),
                         get<AnswerButton>(name)->caption());
        }
        // One message for each of the five rounds; a caption that was announced separately would
        // raise the count.
        QCOMPARE(spoken->size(), 5);
    }

    void theArrowKeysMoveBetweenTheAnswersAndNeverLeaveThem_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        // Four keys from two answers give eight rows. With just two answers both directions lead
        // to the other one, so Down from the lower wraps to the upper. The key code in the row
        // name keeps the rows apart.
        for (const auto key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
            QTest::addRow("upper, key %x", key) << "Option1(0)" << int(key) << "Option1(1)";
            QTest::addRow("lower, key %x", key) << "Option1(1)" << int(key) << "Option1(0)";
        }
    }
    void theArrowKeysMoveBetweenTheAnswersAndNeverLeaveThem() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QWidget* start = get(qPrintable(from));
        start->setFocus();
        QTest::keyClick(start, static_cast<Qt::Key>(key));
        QCOMPARE(QApplication::focusWidget(), get(qPrintable(to)));
        QCOMPARE(spoken->size(), 0); // moving is no answer
    }

    void keysOneAndTwoAnswerWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        // Five places for the focus and two keys give ten rows. Text2(0) and Text2(1) matter here
        // because a text box could otherwise take the digit for itself.
        for (const char* focus : {"Text1(0)", "Command1(2)", "Text2(0)", "Option1(1)", "Text2(1)"})
            for (const auto key : {Qt::Key_1, Qt::Key_2})
                QTest::addRow("%s, %c", focus, char(key)) << QString::fromLatin1(focus) << int(key);
    }
    void keysOneAndTwoAnswerWhereverTheFocusIs() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        // Read before the key is pressed, since the answer replaces the row. A key of "0" means
        // the upper answer scores.
        const bool upperScores = shownRow().key == "0";
        // Two conditions are compared for equality: the upper answer scores with key 1 (true ==
        // true), the lower one with key 2 (false == false), and the mixed pairs lose.
        const bool scores = upperScores == (key == Qt::Key_1);
        QWidget* focused = get(qPrintable(focus));
        focused->setFocus();
        QTest::keyClick(focused, static_cast<Qt::Key>(key));
        QCOMPARE(scoreBox(), scores ? QStringLiteral("1") : QStringLiteral("0"));
        QVERIFY(timer()->isActive());
        // The key answers from a distance, so the focus must stay where the player left it.
        QCOMPARE(QApplication::focusWidget(), focused);
        // Once the game is over they answer no more, as clicks do not.
        tick(60);
        const QString title = get<QuestionFrame>("Frame1")->caption();
        // The end may have moved the focus, so the key goes to whichever control holds it now, as
        // a real key press would.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(get<QuestionFrame>("Frame1")->caption(), title);
        QCOMPARE(scoreBox(), scores ? QStringLiteral("1") : QStringLiteral("0"));
    }

    void aLatinLetterInsideACyrillicWordIsSpokenAsTheCyrillicOne() {
        // The row is taken from the bank by its index, so the test does not depend on which
        // question is drawn. Moving rows in the bank means adjusting this index.
        const BankRow& row = kQuestionBank[19];
        const QString said =
            spoken::question(qText(row.question), qText(row.answer0), qText(row.answer1));
        QVERIFY(said.startsWith(QStringLiteral("Най-голямата река на Балканския полуостров е: ")));
        // The whole text is searched, answers included, so a Latin letter left anywhere in it
        // fails.
        QVERIFY(!said.contains(u'e'));
        QVERIFY(qText(row.question).endsWith(QStringLiteral("e:"))); // the bank is untouched
    }

    void aGameEndedByTheStreakLimitIsToldAsSuch() {
        // No window is needed: the narrator is called directly, which reaches this ending without
        // playing up to the limit.
        Announcer announcer(nullptr);
        QSignalSpy said(&announcer, &Announcer::said);
        Narrator narrator(announcer);
        // The two endings share the closing words with the score and differ in the reason, so the
        // text must not speak of the time having run out.
        narrator.ended(spoken::Ending::StreakLimit, 32767);
        QCOMPARE(said.size(), 1);
        QVERIFY(!said.at(0).at(0).toString().contains(QStringLiteral("Времето")));
        QVERIFY(said.at(0).at(0).toString().endsWith(QStringLiteral("Краен резултат: 32767.")));
        QVERIFY(said.at(0).at(1).toBool()); // at once, as every end
    }

    // The seconds left at 30, 10 and 5 ride on a verdict said from 2.7 s before the moment until
    // its tick ("answer 10"); else they come alone at the moment, whatever was said before. In
    // the last five seconds a verdict is its word alone ("answer, word only"). The end is always
    // said. The times said alone and the end are said at once, and nothing else is: they come
    // with no key of the player's to cut short what the screen reader is reading.
    void theCountdownSpeaksOnceAtEachMomentAndRidesOnAVerdict_data() {
        QTest::addColumn<QList<int>>("answersAt"); // seconds left shown at each later answer
        QTest::addColumn<int>("statusAt");         // and where F2 is pressed, 0 for nowhere
        QTest::addColumn<QStringList>("heard");
        const QString end = QStringLiteral("Времето изтече. Краен резултат: 2.");
        QTest::newRow("no other message")
            << QList<int>{} << 0
            << QStringList{"30 секунди.", "10 секунди.", "5 секунди.",
                           QStringLiteral("Времето изтече. Краен резултат: 1.")};
        // With 12 shown, the moment is 2 s away, inside the 2.7 s, so the verdict takes the 10
        // with it and the tick at 10 stays silent. With 13 shown it is a full 3 s away and the
        // time comes alone. The score is 2: the answer that starts the game and this one.
        QTest::newRow("an answer two seconds before 10")
            << QList<int>{12} << 0 << QStringList{"30 секунди.", "answer 10", "5 секунди.", end};
        QTest::newRow("an answer three seconds before 10")
            << QList<int>{13} << 0
            << QStringList{"30 секунди.", "answer", "10 секунди.", "5 секунди.", end};
        QTest::newRow("an answer four seconds before 10")
            << QList<int>{14} << 0
            << QStringList{"30 секунди.", "answer", "10 секунди.", "5 секунди.", end};
        // At 11 the verdict carries the 10. At 9 that moment is past and already told, so the
        // second verdict goes without a time. Three answers in all give a final score of 3.
        QTest::newRow("an answer a second after 10, told once")
            << QList<int>{11, 9} << 0
            << QStringList{"30 секунди.", "answer 10", "answer", "5 секунди.",
                           QStringLiteral("Времето изтече. Краен резултат: 3.")};
        // A status message does not take over the time as a verdict does, even from inside the 2.7
        // s: the 10 still comes alone two ticks later.
        QTest::newRow("the status two seconds before 10 and no answer")
            << QList<int>{} << 12
            << QStringList{"30 секунди.", "status", "10 секунди.", "5 секунди.",
                           QStringLiteral("Времето изтече. Краен резултат: 1.")};
        // At 7 the moment of 5 is 2 s away, so the verdict carries it. One more than two seconds
        // later the last five begin, where the next rows expect the word alone.
        QTest::newRow("an answer seven seconds before the end")
            << QList<int>{7} << 0 << QStringList{"30 секунди.", "10 секунди.", "answer 5", end};
        QTest::newRow("an answer five seconds before the end")
            << QList<int>{5} << 0
            << QStringList{"30 секунди.", "10 секунди.", "5 секунди.", "answer, word only", end};
        QTest::newRow("an answer a second before the end")
            << QList<int>{1} << 0
            << QStringList{"30 секунди.", "10 секунди.", "5 секунди.", "answer, word only", end};
    }
    void theCountdownSpeaksOnceAtEachMomentAndRidesOnAVerdict() {
        QFETCH(QList<int>, answersAt);
        QFETCH(int, statusAt);
        QFETCH(QStringList, heard);
        // Each answer comes as the seconds shown have just ticked: the timer is stopped first,
        // and the answer starts it again.
        const auto answerOnTheTick = [this] {
            timer()->stop();
            click(answer(true));
        };
        // This answer sets the countdown going. Its own verdict is left out of the comparison by
        // taking the count afterwards.
        answerOnTheTick();
        const qsizetype from = spoken->size();
        // The variable holds the seconds after the coming tick, so before it left + 1 are shown.
        // An answer listed at 12 is therefore given when left is 11, and the tick that follows
        // brings the display to 11.
        for (int left = 59; left >= 0; --left) {
            if (answersAt.contains(left + 1))
                answerOnTheTick();
            if (statusAt == left + 1)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            tick(1);
        }
        QStringList said = saidSince(from);
        static const QRegularExpression alone(QStringLiteral("^\\d+ секунди\\.$"));
        // The flags are compared against the original wording, so this loop has to run before the
        // one below that shortens the messages.
        for (qsizetype i = 0; i < said.size(); ++i)
            QCOMPARE(spoken->at(from + i).at(1).toBool(),
                     alone.match(said[i]).hasMatch() ||
                         said[i].startsWith(QStringLiteral("Времето изтече.")));
        // Group 2 holds the carried seconds and group 3 the score with the next question; both may
        // be absent. "Точка! 10 секунди. Резултат: 2. ..." becomes "answer 10", and a bare
        // "Точка!" becomes "answer, word only".
        static const QRegularExpression verdict(
            QStringLiteral("^Точка!( (\\d+) секунди\\.)?( Резултат: \\d+\\. .+, или .+\\.)?$"));
        // The questions are drawn by the game, so each message is reduced to its kind before
        // comparing. The times and the end match neither pattern and keep their wording.
        for (QString& message : said) {
            if (message.startsWith(QStringLiteral("Остават ")))
                message = QStringLiteral("status");
            const QRegularExpressionMatch m = verdict.match(message);
            if (!m.hasMatch())
                continue;
            message = QStringLiteral("answer");
            if (m.hasCaptured(2))
                message += u' ' + m.captured(2);
            if (!m.hasCaptured(3))
                message += QStringLiteral(", word only");
        }
        QCOMPARE(said, heard);
    }

    // Where in its second an answer comes decides whether it carries the time: from 2.7 s before
    // the moment until its tick, which says it alone when no verdict has.
    void aVerdictCarriesTheTimeFromJustUnderThreeSecondsBeforeItsMoment_data() {
        QTest::addColumn<int>("secondsLeft");
        QTest::addColumn<int>("msToNextTick");
        QTest::addColumn<bool>("carried");
        // The time to the moment of 30 is (secondsLeft - 31) * 1000 + msToNextTick. Here that is 2
        // * 1000 + 1000 = 3000 ms; the next two rows give 2701 and 2700, one on either side of the
        // limit.
        QTest::newRow("3 s before, on the tick") << 33 << 1000 << false;
        QTest::newRow("2.701 s before") << 33 << 701 << false;
        QTest::newRow("2.7 s before") << 33 << 700 << true;
        QTest::newRow("2 s before, on the tick") << 32 << 1000 << true;
        QTest::newRow("just before the tick") << 31 << 1 << true;
        // At the tick itself the formula gives 0: the moment has come and belongs to the tick, not
        // to a verdict. The rows after it give negative values.
        QTest::newRow("at the moment") << 30 << 1000 << false;
        QTest::newRow("the end of the second after") << 29 << 1 << false;
        QTest::newRow("two seconds after") << 28 << 1000 << false;
    }
    void aVerdictCarriesTheTimeFromJustUnderThreeSecondsBeforeItsMoment() {
        QFETCH(int, secondsLeft);
        QFETCH(int, msToNextTick);
        QFETCH(bool, carried);
        Announcer announcer(nullptr);
        QSignalSpy said(&announcer, &Announcer::said);
        Narrator narrator(announcer);
        // The remaining time is passed in as a number, so single milliseconds can be tested with
        // no clock running.
        narrator.answered(true, 1, secondsLeft, msToNextTick, QStringLiteral("Въпрос: а, или б."));
        QCOMPARE(said.size(), 1);
        const QString verdict = said.at(0).at(0).toString();
        // Comparing with the flag tests both directions: the time must be there when expected and
        // absent when not.
        QCOMPARE(verdict.startsWith(QStringLiteral("Точка! 30 секунди.")), carried);
        // A verdict answers the player's own key, so even one that carries the time is not marked
        // as said at once.
        QVERIFY(!said.at(0).at(1).toBool());
    }

    void theStatusKeyTellsTheSecondsLeftAndTheScoreWithoutMovingFocus_data() {
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("status");
        QTest::newRow("waiting") << 0 << 0
                                 << "Времето тръгва с първия отговор: 60 секунди. Резултат: 0. "
                                    "Клавиши 1 и 2 отговарят, F1 повтаря въпроса.";
        // One answer starts the 60 seconds and 23 ticks leave 37. The score is 1 from that answer.
        QTest::newRow("running") << 1 << 23
                                 << "Остават 37 секунди. Резултат: 1. Клавиши 1 и 2 отговарят, "
                                    "F1 повтаря въпроса.";
        QTest::newRow("over") << 1 << 60
                              << "Играта свърши. Резултат: 1. Бутонът Чисти започва нова игра.";
        // -1: a new game after one answer
        QTest::newRow("a new game, the last one named")
            << 1 << -1
            << "Времето тръгва с първия отговор: 60 секунди. Резултат: 0. Миналата игра: 1. "
               "Клавиши 1 и 2 отговарят, F1 повтаря въпроса.";
    }
    void theStatusKeyTellsTheSecondsLeftAndTheScoreWithoutMovingFocus() {
        QFETCH(int, answers);
        QFETCH(int, ticks);
        QFETCH(QString, status);
        activate();
        for (int i = 0; i < answers; ++i)
            click(answer(true));
        if (ticks < 0)
            click(get("Command1(2)"));
        // The -1 of the last row only stands for a click on the new-game button; raising it to 0
        // keeps it from being used as a number of ticks.
        tick(std::max(ticks, 0));
        QWidget* focused = QApplication::focusWidget();
        const qsizetype before = spoken->size();
        QTest::keyClick(focused, Qt::Key_F2);
        QCOMPARE(saidSince(before), QStringList{status});
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    void aNewGameIsAnnouncedWithItsFirstQuestion() {
        click(answer(true));
        click(get("Command1(2)"));
        // Index 0 is the verdict on the answer, so the count starts at 1. What remains must be a
        // single message that holds both the announcement and the question.
        const QStringList said = saidSince(1);
        QCOMPARE(said.size(), 1);
        QCOMPARE(said[0], QStringLiteral("Нова игра. ") + questionAsSpoken());
    }

    // F1 repeats the question on screen and the keys, wherever the focus is.
    void theHelpKeyRepeatsTheQuestionAndTheKeys() {
        // An answer first moves the game past its opening question, so the key has to repeat what
        // is on screen now.
        click(answer(true));
        QWidget* rules = get("Text1(0)");
        rules->setFocus();
        const qsizetype before = spoken->size();
        QTest::keyClick(rules, Qt::Key_F1);
        QCOMPARE(saidSince(before), QStringList{spoken::help(questionAsSpoken())});
        QCOMPARE(QApplication::focusWidget(), rules);
    }

    void whenTheCountdownEndsTheFocusGoesToTheNewGameButton() {
        activate();
        QRadioButton* upper = get<QRadioButton>("Option1(0)");
        upper->setFocus();
        // Whether the upper answer scores does not matter here; either way the answer starts the
        // countdown that the ticks then run out.
        QTest::keyClick(upper, Qt::Key_Space);
        tick(60);
        QCOMPARE(QApplication::focusWidget(), get("Command1(2)"));
        // The key goes to the control that received the focus, which shows that a keyboard player
        // can start again with Return alone.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(get("Frame1")->isEnabled());
    }

    void enterAndSpaceBothPressTheNewGameButton_data() {
        QTest::addColumn<int>("key");
        // Return and the keypad's Enter have different key codes, so each needs a row of its own.
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void enterAndSpaceBothPressTheNewGameButton() {
        QFETCH(int, key);
        activate();
        click(answer(true));
        // The running timer is checked before the press, or a stopped one afterwards would prove
        // nothing about a new game.
        QVERIFY(timer()->isActive());
        QWidget* newGame = get("Command1(2)");
        newGame->setFocus();
        QTest::keyClick(newGame, static_cast<Qt::Key>(key));
        QVERIFY(!timer()->isActive());
    }

    void revealingTheHintMovesNoFocusAndAnswersKeepItOnTheAnswer() {
        activate();
        QRadioButton* upper = get<QRadioButton>("Option1(0)");
        upper->setFocus();
        click(get("Label1(3)"));
        QCOMPARE(QApplication::focusWidget(), upper);
        // Two answers in a row from the keyboard without setting the focus again between them; the
        // second would miss if the first had moved it.
        QTest::keyClick(upper, Qt::Key_Space);
        QTest::keyClick(upper, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), upper);
        // The highlight still follows the question on screen.
        QCOMPARE(hint()->item(hint()->highlightedRow())->text(), qText(shownRow().key));
    }

    void theRulesAreAReadOnlyTextBoxToSelectCopyAndReadByLine() {
        activate();
        auto* rules = get<QPlainTextEdit>("Text1(0)");
        QVERIFY(rules->isReadOnly());
        QCOMPARE(rules->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(rules->verticalScrollBar()->isVisible());
        rules->setFocus();
        // Read-only must not mean unreachable: selecting everything and copying work from the
        // keyboard, and the clipboard has to hold the full text.
        QTest::keyClick(rules, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(rules, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), rules->toPlainText());
        // Ctrl+Home drops the selection of the whole text and puts the caret at the start.
        // Shift+Down then selects up to the start of the second line.
        QTest::keyClick(rules, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(rules, Qt::Key_Down, Qt::ShiftModifier);
        // A text cursor reports a line break in its selection as the paragraph separator, not as a
        // newline, so that character is appended to the first line before comparing.
        QCOMPARE(rules->textCursor().selectedText(),
                 rules->toPlainText().section(u'\n', 0, 0) + QChar(QChar::ParagraphSeparator));
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(rules)->textInterface();
        QVERIFY(text);
        // The interface writes the bounds of the line here. They have to be supplied, though only
        // the text is compared.
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(),
                 QStringLiteral("Денят на шегата не е официален празник, но се отбелязва в"));
    }

    void everyFocusableControlShowsAFocusMarkThatStandsOut_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Text1(0)", "Command1(2)", "Text2(0)", "Option1(0)", "Option1(1)",
                                 "Text2(1)", "List1(5)"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyFocusableControlShowsAFocusMarkThatStandsOut() {
        QFETCH(QString, name);
        // The hint is revealed first so that List1(5) can take the focus like the others.
        click(get("Label1(3)"));
        activate();
        QWidget* control = form->findChild<QWidget*>(name);
        get(name == u"Text2(0)" ? "Text2(1)" : "Text2(0)")->setFocus();
        // The focus has just been set on another control, so this picture shows the tested one
        // without its mark. Text2(0) is the usual other place and Text2(1) steps in when Text2(0)
        // is itself under test.
        const QImage before = control->grab().toImage();
        control->setFocus();
        QCOMPARE(QApplication::focusWidget(), control);
        const QImage after = control->grab().toImage();
        std::vector<double> marked; // contrast of each changed pixel against what it covers
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x) {
                const double ratio = contrastRatio(before.pixelColor(x, y), after.pixelColor(x, y));
                // Only changes of at least 3:1 count, so a faint shift in shade does not pass for
                // a visible mark.
                if (ratio >= 3.0)
                    marked.push_back(ratio);
            }
        // The minimum keeps a few stray pixels from counting as a mark, and it also guarantees
        // that the median below has something to read.
        QVERIFY2(marked.size() >= 40,
                 qPrintable(QStringLiteral("%1 pixels marked").arg(marked.size())));
        // Puts the middle value in its place without sorting the rest. With 41 pixels that is
        // index 20, which the message below reads.
        std::nth_element(marked.begin(), marked.begin() + marked.size() / 2, marked.end());
        qInfo("%s: %zu pixels marked, median %.1f:1 against what they cover", qPrintable(name),
              marked.size(), marked[marked.size() / 2]);
    }

    void aDarkDesktopPaletteChangesNothingInTheWindow_data() {
        QTest::addColumn<bool>("over");
        QTest::newRow("waiting") << false;
        QTest::newRow("game over") << true;
    }
    void aDarkDesktopPaletteChangesNothingInTheWindow() {
        QFETCH(bool, over);
        // The hint is opened so that its list is part of the compared pictures as well.
        click(get("Label1(3)"));
        if (over) {
            click(answer(true));
            tick(60);
        }
        get("Command1(2)")->setFocus(); // no blinking caret in the pictures
        // The picture under the default palette is the measure for both comparisons, so it must be
        // taken before the palette changes.
        const QImage light = form->grab().toImage();
        QApplication::setPalette(darkPalette());
        QCOMPARE(form->grab().toImage(), light);
        // A window built under the dark palette looks the same too.
        QuizForm built([] { return std::uint64_t{7}; });
        built.show();
        QVERIFY(QTest::qWaitForWindowExposed(&built));
        // The second window has to be brought to the same state as the first, hint included, for
        // the pictures to be comparable.
        QTest::mouseClick(built.findChild<QWidget*>(QStringLiteral("Label1(3)")), Qt::LeftButton);
        if (over) {
            built.Option1_Click(static_cast<std::int16_t>(shownRow().key == "1"));
            // Calling the timer's handler sixty times runs the countdown out without waiting a
            // minute.
            for (int i = 0; i < 60; ++i)
                built.Timer1_Timer();
        }
        // The focus mark is part of the picture, so the focus must sit on the same control as in
        // the first window.
        built.findChild<QWidget*>(QStringLiteral("Command1(2)"))->setFocus();
        QCOMPARE(built.grab().toImage(), light);
    }

    void textStaysReadableWhenTheGameIsOver_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dark");
        // Three controls under two palettes make six rows. These are the texts that turn grey when
        // the frame is disabled at the end.
        for (const char* name : {"Frame1", "Option1(0)", "Option1(1)"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, default").arg(QLatin1String(name))))
                << QString::fromLatin1(name) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, dark").arg(QLatin1String(name))))
                << QString::fromLatin1(name) << true;
        }
    }
    void textStaysReadableWhenTheGameIsOver() {
        QFETCH(QString, name);
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(darkPalette());
        click(answer(true));
        QWidget* control = form->findChild<QWidget*>(name);
        const QPalette& enabled = control->palette();
        // The background and the active contrast are worked out while the game still runs, before
        // the ticks disable the control; the disabled text is then measured against the same
        // background.
        const QColor ground = enabled.color(control->backgroundRole());
        const double active =
            contrastRatio(enabled.color(QPalette::Active, QPalette::WindowText), ground);
        tick(60);
        QVERIFY(!control->isEnabled());
        const double disabled = contrastRatio(
            control->palette().color(QPalette::Disabled, QPalette::WindowText), ground);
        qInfo("%s: text %.1f:1, disabled text %.1f:1", qPrintable(name), active, disabled);
        // Running text needs 7:1. Disabled text may be weaker but still needs 3:1, and it must
        // stay fainter than the active one so that the end of the game can be seen.
        QVERIFY(active >= 7.0);
        QVERIFY(disabled >= 3.0);
        QVERIFY(disabled < active);
    }

    void theToolkitsOwnWordsAreBulgarian() {
        const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The translations come with the Qt installation and not with the game, so their absence
        // skips the test and does not fail it.
        if (!QFile::exists(translations + QStringLiteral("/qtbase_bg.qm")))
            QSKIP("Qt's Bulgarian translations are not installed");
        // The caller owns the menu that createStandardContextMenu returns, hence the smart
        // pointer.
        std::unique_ptr<QMenu> menu(get<QLineEdit>("Text2(1)")->createStandardContextMenu());
        QStringList texts;
        // An action's text may have its shortcut behind a tab, so just the part before it is kept:
        // "&Копиране" followed by a tab and "Ctrl+C" gives "&Копиране". The mnemonic mark stays
        // and is part of the expected word.
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0);
        // One well-known entry is enough to show that the translation was loaded; on failure all
        // the entries found are printed.
        QVERIFY2(texts.contains(QStringLiteral("&Копиране")), qPrintable(texts.join(u'|')));
    }
};

// Hands the test object, with its ownership, to the caller through the plain QObject type, so the
// class itself can stay in this source. That is also why the generated moc code is included after
// the class.
std::unique_ptr<QObject> makeWindowTest() {
    return std::make_unique<AccessTest>();
}

#include "access_test.moc"
