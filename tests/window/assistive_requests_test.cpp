// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What any client of the accessibility bus may ask of the text boxes: every query answers in
// bounded time with a piece of the text, and nothing it does changes the boxes or what the
// screen reader is told.

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>

#include "announcer.h"
#include "hint_view.h"
#include "quiz_form.h"
#include "text_pieces.h"
#include "window_test_main.h"
#include "window_test_support.h"

namespace {

using namespace std::chrono_literals;

// Ends the test run with a message when a guarded call does not return in time: a call that
// never returns would otherwise stall the whole suite.
class Watchdog {
public:
    // The thread starts together with the object and sleeps until guard() sets a deadline. The
    // limit is the same for each guarded call and counts from that call's guard(), not from
    // construction.
    explicit Watchdog(std::chrono::milliseconds limit)
        : limit_(limit), thread_([this] { run(); }) {}
    // Tells the thread to leave its loop; the join itself happens when thread_ is destroyed.
    // Members go in reverse order of declaration, so thread_, being last, is joined while the
    // mutex and the condition variable it uses still exist.
    ~Watchdog() {
        {
            // The flag has to change under the mutex. Otherwise it could be set just after run()
            // tested it and just before run() starts to wait; the notification would then be lost
            // and the join would hang.
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_one();
    }
    // Arms the watchdog for one call, with what as the name to print if it stalls. A second
    // guard() without done() in between simply replaces the name and moves the deadline. The
    // notification is needed because run() may be in the wait that has no timeout.
    void guard(std::string what) {
        const std::lock_guard lock(mutex_);
        what_ = std::move(what);
        deadline_ = std::chrono::steady_clock::now() + limit_;
        armed_ = true;
        changed_.notify_one();
    }
    // Needs no notification. The thread may sleep on until the old deadline, but then finds armed_
    // false and goes back to waiting without a limit.
    void done() {
        const std::lock_guard lock(mutex_);
        armed_ = false;
    }

private:
    // Runs on the watchdog's own thread and holds the mutex except while it waits, so the flags,
    // the name and the deadline are read together. Unarmed, it waits for a notification; armed, it
    // waits until the deadline at the latest.
    void run() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (!armed_) {
                // Spurious wake-ups do no harm here: the loop tests both flags again before it
                // decides how to wait.
                changed_.wait(lock);
            } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
                       std::chrono::steady_clock::now() >= deadline_) {
                // Reached only if the wait timed out, a call is still guarded and its present
                // deadline has passed. The second look at the clock matters: with a limit of 2000
                // ms, a guard() at 0 ms, done(), and a new guard() at 1999 ms, a wait that ends at
                // 2000 ms finds the deadline at 3999 ms and goes on waiting.
                std::fprintf(stderr, "FAIL: no answer within %lld ms to %s\n",
                             static_cast<long long>(limit_.count()), what_.c_str());
                // The main thread is still inside the stalled call, so a normal exit would run
                // static destructors under its feet. _Exit ends the process without them; the
                // message is already out, as stderr is not buffered.
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string what_;
    std::chrono::steady_clock::time_point deadline_;
    bool armed_ = false;
    bool stopping_ = false;
    std::jthread thread_; // last: it starts once everything it reads exists
};

const char* boundaryName(QAccessible::TextBoundaryType type) {
    switch (type) {
    case QAccessible::CharBoundary:
        return "char";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::NoBoundary:
        break;
    }
    return "none";
}

constexpr QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// The order counts twice: the values index kQueries, and the sweep asks At first because its
// checks of Before and After compare with the piece that At returned.
enum class Query { At, Before, After };

} // namespace

class AssistiveRequestsTest : public FormTest {
    Q_OBJECT

    Watchdog watchdog{2000ms};

    // The box must exist, since neither the lookup nor the interface is tested for null here. Qt's
    // accessibility cache owns the interface behind the result, so callers don't delete it.
    QAccessibleTextInterface* textOf(const char* name) const {
        return QAccessible::queryAccessibleInterface(get(name))->textInterface();
    }
    // Answers and ticks as the game would get them, until the box shows its text.
    void bringToState(const QString& state) {
        // Clicks the scoring answer: the comparison turns key "1" into index 1 and key "0" into
        // index 0. The state "at start" matches no branch and leaves the form as init() made it.
        if (state == u"after an answer" || state == u"counting down")
            form->Option1_Click(static_cast<std::int16_t>(shownRow().key == "1"));
        // One tick after the answer takes the seconds box from 60 to 59, the text that the test of
        // the last piece expects.
        if (state == u"counting down")
            tick();
        if (state == u"over") {
            form->Option1_Click(0);
            tick(60);
        }
    }
    // The text of the box that the row names, in the state it names.
    QAccessibleTextInterface* boxOfThisRow() {
        // QFETCH looks the columns up by name in the current row, so a test that calls this needs
        // a data function with both columns, as boxes_data() has. The state is reached before the
        // interface is asked for.
        QFETCH(QString, box);
        QFETCH(QString, state);
        bringToState(state);
        return textOf(qPrintable(box));
    }
    QString ask(QAccessibleTextInterface* text, Query query, int offset,
                QAccessible::TextBoundaryType type, int* start, int* end) {
        switch (query) {
        case Query::At:
            return text->textAtOffset(offset, type, start, end);
        case Query::Before:
            return text->textBeforeOffset(offset, type, start, end);
        case Query::After:
            return text->textAfterOffset(offset, type, start, end);
        }
        return {};
    }

private slots:
    // Qt Test calls init() before each data row as well as each plain test, so clicks, ticks and
    // overwritten boxes of one row don't reach the next.
    void init() { showNewForm(11); }

    // Makes nine rows: two boxes in four states, and the rules box once, at the start. Qt Test
    // finds a data function by the test's name plus _data, so the tests that share these rows each
    // have a small one that calls this.
    void boxes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("state");
        for (const char* state : {"at start", "after an answer", "counting down", "over"}) {
            for (const char* box : {"Text2(0)", "Text2(1)"})
                QTest::addRow("%s, %s", box, state) << QString::fromLatin1(box) << state;
        }
        QTest::addRow("Text1(0)") << QStringLiteral("Text1(0)") << QStringLiteral("at start");
    }

    void everyTextQueryAnswersWithAPieceOfTheText_data() { boxes_data(); }
    // Sweeps offsets, boundary types and the three queries, and checks each answer against the
    // full text. For "59" that makes 7 offsets, 6 types and 3 queries, or 126 calls.
    void everyTextQueryAnswersWithAPieceOfTheText() {
        QAccessibleTextInterface* text = boxOfThisRow();
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(text);
        // An end of -1 asks for the text up to its end. The size check below makes sure that this
        // really is the whole text, as the later comparisons cut their expected pieces out of it.
        const QString all = text->text(0, -1);
        const int size = text->characterCount();
        QCOMPARE(all.size(), size);
        qint64 worstNs = 0;
        QString worst;
        for (const auto type : kBoundaries) {
            // Goes two places beyond both ends. For "59" it asks -2 to 4, of which 0, 1 and 2 are
            // inside; in an empty box only 0 is.
            for (int offset = -2; offset <= size + 2; ++offset) {
                text_pieces::Piece at;
                for (const Query query : {Query::At, Query::Before, Query::After}) {
                    static constexpr const char* kQueries[] = {"at", "before", "after"};
                    const QString what = QStringLiteral("%1: text %2 %3 offset %4 of %5")
                                             .arg(row, QLatin1String(kQueries[int(query)]),
                                                  QLatin1String(boundaryName(type)))
                                             .arg(offset)
                                             .arg(size);
                    // No right answer is -2: outside the text both must become -1, inside it they
                    // must be 0 or more. A query that leaves them unwritten therefore fails in
                    // either case.
                    int start = -2, end = -2;
                    QElapsedTimer clock;
                    watchdog.guard(what.toStdString());
                    clock.start();
                    const QString piece = ask(text, query, offset, type, &start, &end);
                    const qint64 ns = clock.nsecsElapsed();
                    // Disarmed before the checks, because a failing QVERIFY2 returns from the
                    // function at once and would leave the watchdog armed during the tests that
                    // follow.
                    watchdog.done();
                    // The slowest time is only reported at the end; the limit that fails the run
                    // is the watchdog's.
                    if (ns > worstNs) {
                        worstNs = ns;
                        worst = what;
                    }
                    // The offset equal to size is inside: it is where the caret stands after the
                    // last character.
                    if (offset < 0 || offset > size) {
                        QVERIFY2(piece.isEmpty() && start == -1 && end == -1, qPrintable(what));
                        continue;
                    }
                    QVERIFY2(0 <= start && start <= end && end <= size, qPrintable(what));
                    QVERIFY2(piece == all.mid(start, end - start), qPrintable(what));
                    switch (query) {
                    case Query::At:
                        at = {start, end};
                        // Pieces are half open, from start up to but not including end. At the
                        // very end no character lies at the offset, so the piece may be the last
                        // one, such as 0 to 2 for the word "59", or empty, such as 2 to 2 for a
                        // character.
                        QVERIFY2(offset == size || (start <= offset && offset < end),
                                 qPrintable(what));
                        break;
                    case Query::Before: // the piece just before, or nothing at the start
                        // Neighbouring pieces must touch. In "59" read by character at offset 1,
                        // At gives 1 to 2 and Before gives 0 to 1; After gives the empty 2 to 2,
                        // allowed because At already ended at the size.
                        QVERIFY2(end == at.start, qPrintable(what));
                        QVERIFY2(start < end || at.start == 0, qPrintable(what));
                        break;
                    case Query::After: // the piece just after, or nothing at the end
                        QVERIFY2(start == at.end, qPrintable(what));
                        QVERIFY2(start < end || at.end == size, qPrintable(what));
                        break;
                    }
                }
            }
        }
        qInfo("%s (%lld characters): slowest query %.3f ms (%s)", qPrintable(row),
              static_cast<long long>(size), double(worstNs) / 1e6, qPrintable(worst));
    }

    // Reading on piece by piece from the start, as a screen reader reads a whole box, meets
    // every character once and stops at the end.
    void piecesFollowOneAnotherToTheEnd_data() { boxes_data(); }
    void piecesFollowOneAnotherToTheEnd() {
        QAccessibleTextInterface* text = boxOfThisRow();
        const QString all = text->text(0, -1);
        for (const auto type : kBoundaries) {
            int start = -1, end = -1;
            QString read = text->textAtOffset(0, type, &start, &end);
            QCOMPARE(start, 0);
            // An empty box skips the loop. Otherwise a step has to consume at least one character,
            // so the count can't pass the text's length, and a query that stands still fails
            // instead of looping.
            for (int pieces = 0; end < all.size(); ++pieces) {
                QVERIFY2(pieces <= all.size(), boundaryName(type));
                // Kept because the next call overwrites both variables. Passing start as the
                // offset and as the result is fine, since the offset is passed by value.
                const int last = end;
                read += text->textAfterOffset(start, type, &start, &end);
                QVERIFY2(start == last && end > last, boundaryName(type));
            }
            QCOMPARE(read, all);
            // And back from the end to the start.
            int backStart = all.size(), backEnd = all.size();
            QString back;
            // At the end this may give the last piece or an empty one, and the walk back starts
            // rightly from both. By character "59" begins with 2 to 2, then prepends "9" and "5";
            // by word it begins with 0 to 2 and has nothing left to do.
            text->textAtOffset(all.size(), type, &backStart, &backEnd);
            back = all.mid(backStart, backEnd - backStart);
            while (backStart > 0) {
                const int first = backStart;
                back.prepend(text->textBeforeOffset(first, type, &backStart, &backEnd));
                QVERIFY2(backEnd == first && backStart < first, boundaryName(type));
            }
            QCOMPARE(back, all);
        }
    }

    void atTheEndOfABoxTheLastPieceIsRead_data() {
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("piece");
        QTest::newRow("char") << int(QAccessible::CharBoundary) << QString();
        QTest::newRow("word") << int(QAccessible::WordBoundary) << QStringLiteral("59");
        QTest::newRow("sentence") << int(QAccessible::SentenceBoundary) << QStringLiteral("59");
        QTest::newRow("line") << int(QAccessible::LineBoundary) << QStringLiteral("59");
    }
    // Offset 2 is the end of "59". A character there is empty, while the other boundaries in the
    // table give the whole number; in both cases the piece ends at 2.
    void atTheEndOfABoxTheLastPieceIsRead() {
        QFETCH(int, boundary);
        QFETCH(QString, piece);
        bringToState(QStringLiteral("counting down"));
        int start = -1, end = -1;
        QCOMPARE(textOf("Text2(0)")
                     ->textAtOffset(2, QAccessible::TextBoundaryType(boundary), &start, &end),
                 piece);
        QCOMPARE(end, 2);
    }

    void theRulesBoxReadsByDrawnLineAndByParagraph() {
        auto* rules = get<QPlainTextEdit>("Text1(0)");
        QAccessibleTextInterface* text = textOf("Text1(0)");
        const QStringList paragraphs = rules->toPlainText().split(u'\n');
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(0, QAccessible::ParagraphBoundary, &start, &end),
                 paragraphs[0] + u'\n');
        // The 1 counts the line break, which belongs to the paragraph before it. A first paragraph
        // of 10 characters would put the second at offset 11.
        const int second = int(paragraphs[0].size()) + 1;
        QCOMPARE(text->textAfterOffset(0, QAccessible::ParagraphBoundary, &start, &end),
                 paragraphs[1] + u'\n');
        QCOMPARE(start, second);
        // The last paragraph has no line break after it.
        QCOMPARE(text->textAtOffset(text->characterCount(), QAccessible::ParagraphBoundary, &start,
                                    &end),
                 paragraphs.last());
        // Three characters into the second paragraph. The comparison holds as long as that
        // paragraph is drawn on one line; trimming drops the line break or space that a line's
        // piece may carry.
        QCOMPARE(text->textAtOffset(second + 3, QAccessible::LineBoundary, &start, &end).trimmed(),
                 paragraphs[1].trimmed());
    }

    void boxesAreReadOnlyToAssistiveTechnology_data() {
        QTest::addColumn<QString>("box");
        for (const char* box : {"Text2(0)", "Text2(1)", "Text1(0)"})
            QTest::newRow(box) << QString::fromLatin1(box);
    }
    void boxesAreReadOnlyToAssistiveTechnology() {
        QFETCH(QString, box);
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(get(qPrintable(box)));
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().readOnly);
        QVERIFY(!accessible->state().editable);
        // Asks by the accessor and then by interface_cast, so that neither way gives a client
        // something to write with.
        QVERIFY(!accessible->editableTextInterface());
        QVERIFY(!accessible->interface_cast(QAccessible::EditableTextInterface));
        QVERIFY(accessible->textInterface());
    }

    // Caret and selection are the reader's own; moving them anywhere changes no text.
    void caretAndSelectionRequestsStayInsideTheText_data() { boxes_data(); }
    void caretAndSelectionRequestsStayInsideTheText() {
        QAccessibleTextInterface* text = boxOfThisRow();
        const QString before = text->text(0, -1);
        const int size = text->characterCount();
        // 1 << 30 is far outside the text, yet its negative and offset + 2 still fit in an int;
        // INT_MAX would overflow in the sum below.
        for (const int offset : {-5, -1, 0, 1, size, size + 1, 1 << 30}) {
            text->setCursorPosition(offset);
            QVERIFY(0 <= text->cursorPosition() && text->cursorPosition() <= size);
            text->setSelection(0, offset, size + 3);
            // With a negative offset the range is also reversed: -5 asks for 5 to -5.
            text->addSelection(-offset, offset);
            QVERIFY(text->selectionCount() <= 1);
            int start = -1, end = -1;
            text->selection(0, &start, &end);
            QVERIFY(0 <= start && start <= end && end <= size);
            // The first call removes the selection if there is one, so the second names an index
            // that no longer stands for anything.
            text->removeSelection(0);
            text->removeSelection(offset);
            text->scrollToSubstring(offset, offset + 2);
            text->characterRect(offset);
            text->offsetAtPoint(QPoint(offset, offset));
            text->attributes(offset, &start, &end);
        }
        QCOMPARE(text->text(0, -1), before);
    }

    // A box that shows something else than the game holds, as a client on the bus could make
    // it, changes nothing that the screen reader is told.
    void whatIsSpokenComesFromTheGameNotFromTheBoxes() {
        QSignalSpy spoken(form->findChild<Announcer*>(), &Announcer::said);
        form->Option1_Click(shownRow().key == "0" ? 0 : 1);
        get<QLineEdit>("Text2(1)")->setText(QStringLiteral("999"));
        get<QLineEdit>("Text2(0)")->setText(QStringLiteral("-1"));
        // QApplication::focusWidget() gives a widget only while a window of the program is active,
        // and the key below is sent to that widget.
        activate();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        // The boxes now show -1 and 999, while the game holds 60 seconds and one point from the
        // scoring click. Speech built from the boxes would fail here.
        QVERIFY(spoken.last().at(0).toString().startsWith(
            QStringLiteral("Остават 60 секунди. Резултат: 1.")));
        tick(60);
        QVERIFY(spoken.last().at(0).toString().endsWith(QStringLiteral("Краен резултат: 1.")));
        // A new game stands at 0, whatever the score box still shows of the last one.
        form->Command1_Click(2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QVERIFY(spoken.last().at(0).toString().contains(QStringLiteral("Резултат: 0.")));
    }

    // The hint list is a list, not a table: any index a client names, also one it kept from
    // before a new game, answers with an entry of the list as it is now, or with nothing.
    void theHintListAnswersAnyIndexWithAnEntryOrNothing_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("entry");
        // The first entry spells out the tuple and so fixes the type; the bare braces after it
        // convert to that type. The list has 20 entries, so 19 is the last valid index.
        for (const auto& [name, index, entry] : {std::tuple{"first", 0, true},
                                                 {"last", 19, true},
                                                 {"one before the first", -1, false},
                                                 {"one past the last", 20, false},
                                                 {"INT_MAX", INT_MAX, false},
                                                 {"INT_MIN", INT_MIN, false}})
            QTest::addRow("%s", name) << index << entry;
    }
    void theHintListAnswersAnyIndexWithAnEntryOrNothing() {
        QFETCH(int, index);
        QFETCH(bool, entry);
        // The click reveals the list, so that hint() has something to return.
        click(get("Label1(3)"));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(hint());
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), hint()->count());
        QVERIFY(!list->tableInterface());
        QAccessibleInterface* child = list->child(index);
        QCOMPARE(child != nullptr, entry);
        if (!child)
            return;
        QVERIFY(!child->tableCellInterface());
        QVERIFY(!child->tableInterface());
        QCOMPARE(child->role(), QAccessible::ListItem);
        // Checks the way back too: the entry names the list as its parent, and the list finds the
        // entry at the index it was asked for.
        QCOMPARE(child->parent(), list);
        QCOMPARE(list->indexOfChild(child), index);
        QCOMPARE(child->text(QAccessible::Name), hint()->item(index)->text());
        QCOMPARE(bool(child->state().selected), hint()->highlightedRow() == index);
        child->setText(QAccessible::Name, QStringLiteral("x"));
        QVERIFY(hint()->item(index)->text() != u"x");
        // A new game reorders the entries: the kept entry reads the row as it is now.
        form->Option1_Click(static_cast<std::int16_t>(shownRow().key == "1"));
        form->Command1_Click(2);
        QCOMPARE(child->text(QAccessible::Name), hint()->item(index)->text());
        // The same interface must come back for the index, so a client that compares pointers sees
        // the same entry after the new game.
        QCOMPARE(list->child(index), child);
    }

    // Nothing a client does moves a scroll bar of the game: the toolkit's way to set one reads an
    // argument that the call does not carry.
    void scrollBarsOfferNoValueToSet() {
        // Reveals the hint list first, so that its scroll bars are among those found along with
        // the ones of the rules box. The search goes down through all levels of children, hidden
        // ones included.
        click(get("Label1(3)"));
        for (QScrollBar* bar : form->findChildren<QScrollBar*>()) {
            QAccessibleInterface* exposed = QAccessible::queryAccessibleInterface(bar);
            QCOMPARE(exposed->role(), QAccessible::ScrollBar);
            QVERIFY(!exposed->valueInterface());
        }
    }
};

std::unique_ptr<QObject> makeWindowTest() {
    return std::make_unique<AssistiveRequestsTest>();
}

#include "assistive_requests_test.moc"
