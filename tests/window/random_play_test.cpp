// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the real window and a small reference model of the game side by side with seeded
// random event sequences, and compares everything a player can see after every event.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "answer_button.h"
#include "hint_view.h"
#include "qt_text.h"
#include "question_bank.h"
#include "question_frame.h"
#include "quiz_form.h"
#include "uniform_random.h"
#include "window_test_main.h"
#include "window_test_support.h"

namespace {

// Each random choice becomes one Event, applied first to the form by a mouse click or a timer call
// and then to Model, and differences() compares the two before the next choice. Both sides start
// from the same seed, so their question orders must agree without being passed across. A sequence
// ends at its first difference, so later steps may rely on form and model agreeing so far. Event's
// values index both kEventNames and the weights in play(), so the three must keep one order.
enum class Event { Answer0, Answer1, Tick, NewGame, HintSpot, HintEntry, OtherLabel };
constexpr std::array<const char*, 7> kEventNames{"answer 0",  "answer 1",   "tick",       "Чисти",
                                                 "hint spot", "hint entry", "other label"};

// What the player should see, computed without the game's own code. Draws come from a
// generator seeded like the window's, so both get the same numbers.
struct Model {
    UniformRandom random;
    std::array<int, 20> order{};
    int streak = 0, score = 0, elapsed = 0, highlighted = 0;
    bool frameEnabled = true, timerEnabled = false, hintVisible = false;
    QString remaining, scoreText;

    explicit Model(std::uint64_t seed) {
        random.seed(seed);
        newGame();
    }
    // 1 when the bank's key is "1" and 0 otherwise, so it compares directly with an answer index
    // and also gives the digit of a hint entry.
    int keyAt(int position) const {
        return kQuestionBank[static_cast<size_t>(order[static_cast<size_t>(position)])].key == "1";
    }
    // Leaves scoreText and hintVisible alone: the old score stays in its box until the next
    // answer, and a revealed list stays revealed. The generator is not reseeded, so a new game
    // continues from the last one's draws.
    void newGame() {
        timerEnabled = false;
        frameEnabled = true;
        elapsed = streak = score = 0;
        remaining.clear();
        std::vector<int> pool(20);
        for (int i = 0; i < 20; ++i)
            pool[static_cast<size_t>(i)] = i;
        // 19 draws settle 20 places, because the last place takes what is left. One draw more or
        // less would shift the numbers of every later game.
        for (size_t p = 0; p < 19; ++p) {
            const float x = random.next() * 100.0f;
            // lrint rounds to the nearest integer instead of cutting off: a draw of 0.378 gives
            // 37.8, then 38, and 38 % 20 picks index 18. The divisor shrinks with the pool, so r
            // stays inside it.
            const auto r = static_cast<size_t>(std::lrint(x)) % pool.size();
            order[p] = pool[r];
            pool.erase(pool.begin() + static_cast<long>(r));
        }
        order[19] = pool[0];
        highlighted = 0;
    }
    void answer(int index) {
        if (!frameEnabled)
            return;
        timerEnabled = true;
        if (keyAt(streak % 20) == index)
            ++streak, ++score;
        else
            streak = score = 0;
        scoreText = QString::number(score);
        // After twenty right answers in a row streak is 20, so question and highlight return to
        // position 0 while the score shows 20 and goes on rising.
        highlighted = streak % 20;
    }
    void tick() {
        ++elapsed;
        remaining = QString::number(60 - elapsed);
        // The sixtieth tick leaves 0 in the box and stops play; after that only newGame() enables
        // the frame again.
        if (elapsed == 60)
            timerEnabled = frameEnabled = false;
    }
};

} // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT

    struct Window {
        QuizForm* form;
        QuestionFrame* frame;
        std::array<AnswerButton*, 2> answers;
        QLineEdit* remaining;
        QLineEdit* score;
        QPushButton* newGame;
        QLabel* hintSpot;
        std::array<QLabel*, 3> otherLabels;
        QTimer* timer;
    };

    static Window find(QuizForm* form) {
        // Values follow the member order of Window; remaining and score share a type, so swapping
        // them would still compile.
        return {form,
                control<QuestionFrame>(*form, "Frame1"),
                {control<AnswerButton>(*form, "Option1(0)"),
                 control<AnswerButton>(*form, "Option1(1)")},
                control<QLineEdit>(*form, "Text2(0)"),
                control<QLineEdit>(*form, "Text2(1)"),
                control<QPushButton>(*form, "Command1(2)"),
                control<QLabel>(*form, "Label1(3)"),
                {control<QLabel>(*form, "Label1(0)"), control<QLabel>(*form, "Label1(1)"),
                 control<QLabel>(*form, "Label1(2)")},
                control<QTimer>(*form, "Timer1")};
    }

    static HintView* hintList(const Window& w) {
        // Looked up afresh and allowed to be null, unlike the controls in find(), where control()
        // ends the program if one is absent.
        return w.form->findChild<HintView*>(QStringLiteral("List1(5)"));
    }

    // Empty when the window shows what the model says; otherwise what differs.
    static QString differences(const Window& w, const Model& m) {
        QStringList out;
        auto expect = [&out](const char* what, const auto& got, const auto& want) {
            if (got != want)
                out << QStringLiteral("%1: got %2, want %3")
                           .arg(QLatin1String(what))
                           .arg(QVariant::fromValue(got).toString())
                           .arg(QVariant::fromValue(want).toString());
        };
        const BankRow& row =
            kQuestionBank[static_cast<size_t>(m.order[static_cast<size_t>(m.streak % 20)])];
        expect("frame caption", w.frame->caption(), qText(row.question));
        expect("answer 0 caption", w.answers[0]->caption(), qText(row.answer0));
        expect("answer 1 caption", w.answers[1]->caption(), qText(row.answer1));
        expect("seconds box", w.remaining->text(), m.remaining);
        expect("score box", w.score->text(), m.scoreText);
        expect("frame enabled", w.frame->isEnabled(), m.frameEnabled);
        expect("timer enabled", w.timer->isActive(), m.timerEnabled);
        // The list may not exist before it is first revealed; its entries show only after that.
        HintView* hint = hintList(w);
        expect("hint visible", hint && hint->isVisible(), m.hintVisible);
        if (hint && m.hintVisible) {
            expect("hint entries", hint->count(), 20);
            // The bound matters when the counts differ: it keeps item(p) within the list and
            // keyAt(p) within the 20 places.
            for (int p = 0; p < std::min(hint->count(), 20); ++p)
                expect("hint entry", hint->item(p)->text(), QString::number(m.keyAt(p)));
            expect("highlighted row", hint->highlightedRow(), m.highlighted);
        }
        return out.join(QStringLiteral("; "));
    }

    // Plays one sequence; returns an empty string or the failing prefix and what differed.
    static QString play(std::uint64_t seed, int events) {
        QuizForm form([seed] { return seed; });
        form.show();
        const Window w = find(&form);
        Model model(seed);
        // A separate generator picks the events, so these choices use up none of the model's draws
        // for the question order.
        std::mt19937 pick(static_cast<std::uint32_t>(seed));
        // Ticks are weighted so that many sequences reach the end of a game.
        std::discrete_distribution<int> kind({30, 30, 25, 3, 3, 6, 3});
        QStringList prefix;
        for (int i = 0; i < events; ++i) {
            // kind yields 0 to 6 by position in the weights, which add up to 100, so each answer
            // button has a 30 percent chance.
            const auto event = static_cast<Event>(kind(pick));
            prefix << QString::fromUtf8(kEventNames[static_cast<size_t>(event)]);
            switch (event) {
            case Event::Answer0:
            case Event::Answer1: {
                const int index = event == Event::Answer1;
                click(w.answers[static_cast<size_t>(index)], QPoint(120, 20));
                model.answer(index);
                break;
            }
            case Event::Tick:
                // The window system delivers ticks only while the timer runs.
                if (model.timerEnabled) {
                    // Called directly, so that a game second costs no waiting.
                    form.Timer1_Timer();
                    model.tick();
                }
                break;
            case Event::NewGame:
                click(w.newGame);
                model.newGame();
                break;
            case Event::HintSpot:
                click(w.hintSpot);
                // No event hides the list again, so this holds for the rest of the sequence.
                model.hintVisible = true;
                break;
            case Event::HintEntry: {
                if (!model.hintVisible)
                    break;
                HintView* hint = hintList(w);
                const QPoint at(
                    hint->viewport()->width() / 2,
                    static_cast<int>(pick() % static_cast<unsigned>(hint->viewport()->height())));
                // Read before the click, in case the click scrolls another entry under the point.
                // Empty space gives -1 and leaves the highlight as it was.
                const int row = hint->row(hint->itemAt(at));
                click(hint->viewport(), at);
                // A disabled frame disables the list inside it as well.
                if (row >= 0 && model.frameEnabled)
                    model.highlighted = row;
                break;
            }
            case Event::OtherLabel:
                // The model is not touched, so the comparison below requires that these labels
                // change nothing it looks at.
                click(w.otherLabels[pick() % 3]);
                break;
            }
            const QString diff = differences(w, model);
            if (!diff.isEmpty())
                return QStringLiteral("seed %1, after %2 events [%3]: %4")
                    .arg(seed)
                    .arg(i + 1)
                    .arg(prefix.join(QStringLiteral(", ")), diff);
        }
        return {};
    }

private slots:
    // The sequences are split into shards (RANDOM_PLAY_SHARD=k/N) so that CTest can run
    // them in parallel; without it one process plays them all.
    void windowMatchesTheModelOnRandomPlay() {
        constexpr int kSequences = 2000;
        constexpr int kEvents = 200;
        int shard = 0, shards = 1;
        const QStringList parts = qEnvironmentVariable("RANDOM_PLAY_SHARD").split(u'/');
        // Without the variable, split gives a single part and the defaults stand. A count that is
        // not a number reads as 0 and is raised to 1, which keeps the division below valid.
        if (parts.size() == 2) {
            shard = parts[0].toInt();
            shards = std::max(1, parts[1].toInt());
        }
        // k counts from 0, and each shard ends where the next begins, so uneven splits lose
        // nothing: 3 shards play 0 to 665, 666 to 1332 and 1333 to 1999.
        const int first = kSequences * shard / shards, last = kSequences * (shard + 1) / shards;
        QElapsedTimer clock;
        clock.start();
        for (int s = first; s < last; ++s) {
            // The seed depends on s alone, so a sequence is the same however the run is split: s =
            // 2 gives 15839.
            const QString failure = play(static_cast<std::uint64_t>(s) * 7919 + 1, kEvents);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        qInfo("sequences %d to %d of %d events each in %.1f s", first, last - 1, kEvents,
              static_cast<double>(clock.elapsed()) / 1000.0);
    }
};

std::unique_ptr<QObject> makeWindowTest() {
    return std::make_unique<RandomPlayTest>();
}

#include "random_play_test.moc"
