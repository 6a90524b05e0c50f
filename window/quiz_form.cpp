// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's handlers, the routing of its controls' events and what the controls show of the
// game.

#include "quiz_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <optional>
#include <utility>

#include "announcer.h"
#include "answer_button.h"
#include "cue.h"
#include "hint_view.h"
#include "layout_table.h"
#include "narrator.h"
#include "qt_text.h"
#include "question_frame.h"
#include "spoken_texts.h"

namespace {

// For a window given no player: it keeps only whether the sounds are on.
class NoSounds : public CuePlayer {
public:
    void play(Cue) override {}
    bool toggle() override { return on_ = !on_; }

private:
    bool on_ = true;
};

} // namespace

QuizForm::QuizForm(Clock clock, QWidget* parent)
    : QuizForm(std::move(clock), std::make_unique<NoSounds>(), nullptr, parent) {}

QuizForm::QuizForm(Clock clock, CuePlayer& sounds, QWidget* parent)
    : QuizForm(std::move(clock), nullptr, &sounds, parent) {}

QuizForm::QuizForm(Clock clock, std::unique_ptr<CuePlayer> ownSounds, CuePlayer* sounds,
                   QWidget* parent)
    : QWidget(parent), noSounds_(std::move(ownSounds)), sounds_(sounds ? *sounds : *noSounds_),
      random_(std::move(clock)) {
    controls_ = builder_.buildControls();
    narrator_ = std::make_unique<Narrator>(*new Announcer(this));
    connectControls();
    Form_Load();
}

QuizForm::~QuizForm() = default;

// Every event of a control reaches its handler with the control's index.
void QuizForm::connectControls() {
    for (QLabel* label : controls_.labels)
        label->installEventFilter(this);
    connect(controls_.newGameButton, &QPushButton::clicked, this,
            [this] { Command1_Click(kNewGameButton); });
    for (std::int16_t i = 0; i < 2; ++i)
        connect(controls_.answers[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Option1_Click(i); });

    // The game's keys work wherever the focus is, also where nothing in the window has it.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus)
            child->installEventFilter(this);

    countdown_.setObjectName(QStringLiteral("Timer1"));
    countdown_.setInterval(layout::kTimerIntervalMs);
    // A coarse timer may fire up to 5% early or late, and the countdown counts its ticks: each
    // one is a second of the game.
    countdown_.setTimerType(Qt::PreciseTimer);
    connect(&countdown_, &QTimer::timeout, this, &QuizForm::Timer1_Timer);
}

void QuizForm::Form_Load() {
    showOnControls(state_.Form_Load());
}

void QuizForm::Command1_Click(std::int16_t index) {
    handled(state_.Command1_Click(index));
}

void QuizForm::Label1_Click(std::int16_t index) {
    handled(state_.Label1_Click(index));
}

void QuizForm::Option1_Click(std::int16_t index) {
    handled(state_.Option1_Click(index));
}

void QuizForm::Timer1_Timer() {
    handled(state_.Timer1_Timer());
}

// The controls change in the order the game set them: an answer button is cleared first, the
// frame is enabled before the boxes and captions change and disabled after them, and the shown
// hint list catches up last, once per event rather than once per change: a new game rebuilds the
// list some sixty times, and each step would reach the view and any screen reader.
void QuizForm::showOnControls(const EventResult& result) {
    const QuizScreen& screen = result.screen;
    const ScreenChanges& changed = result.changed;
    if (changed.unselectedOption)
        controls_.answers.at(static_cast<size_t>(*changed.unselectedOption))->setChecked(false);
    setTimer1Enabled(screen.timer1Enabled);
    QuestionFrame& frame = *controls_.questionFrame;
    if (screen.frame1Enabled && !frame.isEnabled())
        frame.setEnabled(true);
    for (int box : {kSecondsBox, kScoreBox})
        if (changed.text2Set.at(static_cast<size_t>(box)))
            controls_.numberBoxes.at(static_cast<size_t>(box))
                ->setText(qText(screen.text2.at(static_cast<size_t>(box))));
    QLineEdit& secondsBox = *controls_.numberBoxes[kSecondsBox];
    if (secondsBox.isReadOnly() != screen.secondsBoxReadOnly)
        secondsBox.setReadOnly(screen.secondsBoxReadOnly);
    if (changed.questionShown) {
        frame.setCaption(qText(screen.question.question));
        controls_.answers[0]->setCaption(qText(screen.question.upperAnswer));
        controls_.answers[1]->setCaption(qText(screen.question.lowerAnswer));
    }
    // When answering stops, the new-game button takes the focus before the answers lose it,
    // so one key starts the next game and the focus is never left nowhere.
    if (!screen.frame1Enabled && frame.isEnabled()) {
        controls_.newGameButton->setFocus();
        frame.setEnabled(false);
    }
    // Only the hint list is ever shown, and never hidden again.
    if (screen.hintVisible && !hintView_) {
        hintView_ = builder_.buildHintView(frame);
        hintView_->installEventFilter(this);
        hintView_->showEntries(result.hint, result.hintSelected);
        hintView_->show();
    } else if (hintView_ && (changed.questionShown || !changed.hintRowsChanged.empty())) {
        hintView_->showRows(result.hint, changed.hintRowsChanged, result.hintSelected);
    }
    shown_ = result;
}

// What every handler does once the game has acted: the controls show what it hands back, its
// sound starts, and the screen reader is told what the game says the event did. The sound comes
// first: it is heard at once, beside whatever the screen reader is still saying.
void QuizForm::handled(const EventResult& result) {
    showOnControls(result);
    if (const std::optional<Cue> cue = cueFor(result.outcome, result.secondsLeft))
        sounds_.play(*cue);
    switch (result.outcome) {
    case Outcome::Ignored:
    case Outcome::HintShown:
        break;
    case Outcome::NewGame:
        narrator_->newGame(questionOnScreen());
        break;
    case Outcome::Scored:
    case Outcome::Wiped:
        narrator_->answered(result.outcome == Outcome::Scored, result.score, result.secondsLeft,
                            msToNextTick(), questionOnScreen());
        break;
    case Outcome::StreakLimit:
        narrator_->ended(spoken::Ending::StreakLimit, result.score);
        break;
    case Outcome::Ticked:
        narrator_->secondsLeft(result.secondsLeft);
        break;
    case Outcome::TimeUp:
        narrator_->ended(spoken::Ending::TimeUp, result.score);
        break;
    }
}

int QuizForm::msToNextTick() const {
    const int remaining = countdown_.remainingTime();
    return countdown_.isActive() && remaining >= 0 ? remaining : layout::kTimerIntervalMs;
}

QString QuizForm::questionOnScreen() const {
    const ShownQuestion& shown = shown_.screen.question;
    return spoken::question(qText(shown.question), qText(shown.upperAnswer),
                            qText(shown.lowerAnswer));
}

void QuizForm::announceStatus() {
    narrator_->statusAsked(shown_.phase, shown_.secondsLeft, shown_.score);
}

// The first time the window is active, after the screen reader has read the window and the
// focused answer with its question, the player hears how to answer.
bool QuizForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !opened_) {
        opened_ = true;
        QTimer::singleShot(0, this, [this] { narrator_->opened(); });
    }
    if (event->type() == QEvent::Resize)
        keepFixedSize();
    return QWidget::event(event);
}

// The window has one size. A window manager keeps it from being resized; without one, any
// program on the display can resize it, and the window asks for its size back. At most once
// a second, so that a window manager that insists is not fought without end.
void QuizForm::keepFixedSize() {
    if (size() == minimumSize() || minimumSize() != maximumSize() || restoreQueued_)
        return;
    if (sinceRestore_.isValid() && sinceRestore_.elapsed() < 1000)
        return;
    restoreQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        restoreQueued_ = false;
        sinceRestore_.start();
        resize(minimumSize());
    });
}

// 1 and 2, also on the keypad, click the upper and the lower answer (a click on a button of a
// disabled frame does nothing, as the mouse's does); F1 repeats the question and how to answer,
// F2 tells the seconds left and the score, F3 turns the sounds off and on. They are taken as the
// focused control receives them, not as shortcuts: the toolkit passes a key press to the screen
// reader only on its way to a control, and a shortcut's press never gets there, so the screen
// reader would neither echo the key nor stop what it was reading, and the reply would wait behind
// it.
bool QuizForm::gameKey(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_1:
        controls_.answers[0]->click();
        return true;
    case Qt::Key_2:
        controls_.answers[1]->click();
        return true;
    case Qt::Key_F1:
        narrator_->helpAsked(questionOnScreen());
        return true;
    case Qt::Key_F2:
        announceStatus();
        return true;
    case Qt::Key_F3:
        narrator_->soundsTurned(sounds_.toggle());
        return true;
    default:
        return false;
    }
}

// A label is clicked when the left button is released over the label it was pressed on.
bool QuizForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && gameKey(*static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto& labels = controls_.labels;
        const auto found = std::find(labels.begin(), labels.end(), watched);
        if (found != labels.end() && mouse->button() == Qt::LeftButton &&
            (*found)->rect().contains(mouse->position().toPoint()))
            Label1_Click(static_cast<std::int16_t>(found - labels.begin()));
    }
    return QWidget::eventFilter(watched, event);
}

void QuizForm::setTimer1Enabled(bool enabled) {
    if (!enabled)
        countdown_.stop();
    else if (!countdown_.isActive()) // restarting would let quick losing picks freeze the clock
        countdown_.start();
}
