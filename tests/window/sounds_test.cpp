// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which sound each event of the window plays, and the key that turns the sounds off and on.

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include "announcer.h"
#include "cue_player.h"
#include "spoken_texts.h"
#include "window_test_main.h"
#include "window_test_support.h"

namespace {

// Keeps what the window asked for instead of playing it.
class RecordingCues : public CuePlayer {
public:
    void play(Cue cue) override { played.push_back(cue); }
    bool toggle() override { return on = !on; }

    std::vector<Cue> played;
    bool on = true;
};

} // namespace

Q_DECLARE_METATYPE(std::function<void()>)
Q_DECLARE_METATYPE(std::vector<Cue>)

class SoundsTest : public FormTest {
    Q_OBJECT

    RecordingCues cues;
    std::unique_ptr<QSignalSpy> spoken;

    // Keys go to whichever widget has the focus, so the window must be active; init() waits for
    // that.
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // The key of the answer that scores, or of the other.
    void pick(bool scoring) {
        // With the key "0" the upper answer scores and 1 is pressed for it; with another key 2 is.
        // A pick that should not score turns both round.
        const bool upperScores = shownRow().key == "0";
        press(upperScores == scoring ? Qt::Key_1 : Qt::Key_2);
    }

private slots:
    void init() {
        // The old window goes before the player it was given is reset, and the new one takes this
        // player, which showNewForm() could not pass on. The fixed seed gives the same question
        // order in each run.
        form.reset();
        cues = {};
        form = std::make_unique<QuizForm>([] { return 20270102; }, cues);
        spoken = std::make_unique<QSignalSpy>(form->findChild<Announcer*>(), &Announcer::said);
        showForm();
        activate();
    }

    // The table is built before init() makes the window, so the steps are stored as functions that
    // look up their controls when the row runs.
    void eachEventPlaysItsSoundAndOnlyThose_data() {
        QTest::addColumn<std::function<void()>>("play");
        QTest::addColumn<std::vector<Cue>>("heard");
        QTest::newRow("a scoring pick")
            << std::function<void()>([this] { pick(true); }) << std::vector<Cue>{Cue::Scored};
        QTest::newRow("a pick that wipes the score")
            << std::function<void()>([this] { pick(false); }) << std::vector<Cue>{Cue::Wiped};
        QTest::newRow("picks by mouse") << std::function<void()>([this] {
            click(answer(true));
            click(answer(false));
        }) << std::vector<Cue>{Cue::Scored, Cue::Wiped};
        QTest::newRow("the countdown, to its end")
            << std::function<void()>([this] {
                   // tick() calls the timer's handler directly, so the whole countdown passes
                   // without waiting.
                   pick(true);
                   tick(QuizFormState::kGameSeconds);
               })
            << std::vector<Cue>{Cue::Scored, Cue::TenSecondsLeft, Cue::FiveSecondsLeft,
                                Cue::GameOver};
        QTest::newRow("answers after the end, and a new game") << std::function<void()>([this] {
            pick(true);
            tick(QuizFormState::kGameSeconds);
            // This click comes after the end and adds no sound: GameOver is followed directly by
            // NewGame.
            click(answer(true));
            click(get("Command1(2)"));
            pick(false);
        }) << std::vector<Cue>{Cue::Scored,   Cue::TenSecondsLeft, Cue::FiveSecondsLeft,
                               Cue::GameOver, Cue::NewGame,        Cue::Wiped};
        QTest::newRow("the hint spot, F1 and F2 are silent") << std::function<void()>([this] {
            click(get("Label1(3)"));
            press(Qt::Key_F1);
            press(Qt::Key_F2);
        }) << std::vector<Cue>{};
    }
    void eachEventPlaysItsSoundAndOnlyThose() {
        QFETCH(std::function<void()>, play);
        QFETCH(std::vector<Cue>, heard);
        play();
        // Whole lists are compared, so an extra sound or a wrong order fails as well.
        QCOMPARE(cues.played, heard);
    }

    // F3 turns them off and on again, and the player is told which.
    void f3TurnsTheSoundsOffAndOnAndSaysWhich() {
        // Drops what was said while the window opened, so the entries below count from the first
        // F3.
        spoken->clear();
        press(Qt::Key_F3);
        QVERIFY(!cues.on);
        press(Qt::Key_F3);
        QVERIFY(cues.on);
        QCOMPARE(spoken->size(), 2);
        QCOMPARE(spoken->at(0).at(0).toString(), spoken::sounds(false));
        QCOMPARE(spoken->at(1).at(0).toString(), spoken::sounds(true));
        // If both texts were equal, the comparisons above could not tell on from off.
        QVERIFY(spoken::sounds(false) != spoken::sounds(true));
    }

    void f1NamesTheKeyThatTurnsTheSoundsOff() {
        spoken->clear();
        press(Qt::Key_F1);
        // The words may come after the key press returns, so this waits for them.
        QTRY_VERIFY(!spoken->isEmpty());
        QVERIFY(spoken->last().at(0).toString().contains(QStringLiteral("F3")));
    }
};

std::unique_ptr<QObject> makeWindowTest() {
    return std::make_unique<SoundsTest>();
}

#include "sounds_test.moc"
