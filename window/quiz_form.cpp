// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_form.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <utility>

#include "announcer.h"
#include "answer_button.h"
#include "colour_button.h"
#include "game_font.h"
#include "game_palette.h"
#include "hint_view.h"
#include "icons/window_icon_pixels.h"
#include "layout_table.h"
#include "narrator.h"
#include "qt_text.h"
#include "question_bank.h"
#include "question_frame.h"
#include "rules_text.h"
#include "spoken_texts.h"

namespace {

// Fills the widget's own background role (Window for labels, Button for buttons).
void paintBackground(QWidget* widget, std::uint32_t bgr) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), fromBgr(bgr));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A control's documented name: "Frame1", or "Label1(3)" for a member of a control array.
QString controlName(const layout::Control& control) {
    return control.index < 0 ? qText(control.name)
                             : QStringLiteral("%1(%2)").arg(qText(control.name)).arg(control.index);
}

QRect geometryOf(const layout::Control& control) {
    return QRect(layout::toPixels(control.left), layout::toPixels(control.top),
                 layout::toPixels(control.width), layout::toPixels(control.height));
}

QPlainTextEdit* makeRulesBox(QWidget* container, const QRect& geometry) {
    auto* box = new QPlainTextEdit(container);
    // Sized and styled before the text goes in, so the text is laid out once, at its width.
    box->setGeometry(geometry);
    box->setReadOnly(true);
    // Read-only text still takes a caret, so the keyboard can select and copy and a screen
    // reader can read it line by line.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QString rules = qText(kRulesText);
    rules.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (rules.endsWith(u'\n'))
        rules.chop(1);
    box->setPlainText(rules);
    return box;
}

} // namespace

QuizForm::QuizForm(Clock clock, QWidget* parent)
    : QWidget(parent), clock_(std::move(clock)), state_(*this) {
    buildControls();
    Form_Load();
}

QuizForm::~QuizForm() = default;

void QuizForm::buildControls() {
    setWindowTitle(qText(layout::kCaption));
    // Compiled in as ready pixels: decoding an image format at start would cost more than the
    // whole icon is worth. Task bars and window lists pick the size they show.
    QIcon icon;
    for (const auto& [size, pixels] : {std::pair(16, kWindowIcon16), std::pair(32, kWindowIcon32),
                                       std::pair(48, kWindowIcon48)}) {
        const QImage image(reinterpret_cast<const uchar*>(pixels), size, size,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    setWindowIcon(icon);
    setFixedSize(layout::toPixels(layout::kClientWidth), layout::toPixels(layout::kClientHeight));
    setPalette(gamePalette());
    paintBackground(this, layout::kWindowColour);
    setFont(gameFont());

    for (const layout::Control& control : layout::kControls) {
        // The hint list is built the first time it is shown: many games never show it.
        if (control.kind != layout::Kind::ListBox)
            placeControl(createControl(control), control);
    }
    // The rules box comes first in tab order, so it has the focus when the window opens.
    tabOrder_.front().second->setFocus();
    narrator_ = std::make_unique<Narrator>(*new Announcer(this));

    // The seconds left and the score, spoken on request wherever the focus is.
    auto* status = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(status, &QShortcut::activated, this, &QuizForm::announceStatus);
    // 1 and 2, also on the keypad, click the upper and the lower answer wherever the focus is;
    // a click on a button of a disabled frame does nothing, as the mouse's does.
    for (const auto& [key, answer] : {std::pair(Qt::Key_1, 0), std::pair(Qt::Key_2, 1)}) {
        for (const auto keys : {QKeyCombination(key), QKeyCombination(Qt::KeypadModifier, key)}) {
            auto* shortcut = new QShortcut(QKeySequence(keys), this);
            connect(shortcut, &QShortcut::activated, answers_[static_cast<size_t>(answer)],
                    &QAbstractButton::click);
        }
    }

    countdown_.setObjectName(QStringLiteral("Timer1"));
    countdown_.setInterval(layout::kTimerIntervalMs);
    // A coarse timer may fire up to 5% early or late; a game must last 60 s of wall time.
    countdown_.setTimerType(Qt::PreciseTimer);
    connect(&countdown_, &QTimer::timeout, this, &QuizForm::Timer1_Timer);
}

QWidget* QuizForm::createControl(const layout::Control& control) {
    QWidget* container = control.container == layout::Container::Frame1
                             ? static_cast<QWidget*>(questionFrame_)
                             : static_cast<QWidget*>(this);
    const auto index = static_cast<size_t>(std::max(control.index, 0));
    switch (control.kind) {
    case layout::Kind::Label: {
        auto* label = new QLabel(qText(control.text), container);
        label->setAlignment(Qt::AlignCenter);
        label->installEventFilter(this);
        labels_.at(index) = label;
        return label;
    }
    case layout::Kind::CommandButton: {
        newGameButton_ = new ColourButton(qText(control.text), container);
        const auto buttonIndex = static_cast<std::int16_t>(control.index);
        connect(newGameButton_, &QPushButton::clicked, this,
                [this, buttonIndex] { Command1_Click(buttonIndex); });
        return newGameButton_;
    }
    case layout::Kind::TextBox: {
        auto* box = new QLineEdit(qText(control.text), container);
        box->setAlignment(Qt::AlignCenter);
        box->setReadOnly(true);
        numberBoxes_.at(index) = box;
        return box;
    }
    case layout::Kind::Frame:
        questionFrame_ = new QuestionFrame(container);
        return questionFrame_;
    case layout::Kind::OptionButton: {
        auto* button = new AnswerButton(container);
        const auto buttonIndex = static_cast<std::int16_t>(control.index);
        connect(button, &QRadioButton::clicked, this,
                [this, buttonIndex] { Option1_Click(buttonIndex); });
        answers_.at(index) = button;
        return button;
    }
    case layout::Kind::ListBox: {
        hintView_ = new HintView(container);
        hintStale_ = true;
        showHintChanges();
        return hintView_;
    }
    case layout::Kind::RulesBox:
        return makeRulesBox(container, geometryOf(control));
    }
    return nullptr;
}

void QuizForm::placeControl(QWidget* widget, const layout::Control& control) {
    widget->setObjectName(controlName(control));
    widget->setGeometry(geometryOf(control));
    if (control.backColour)
        paintBackground(widget, *control.backColour);
    if (!control.tooltip.empty())
        widget->setToolTip(qText(control.tooltip));
    if (!control.accessibleName.empty())
        widget->setAccessibleName(qText(control.accessibleName));
    if (widget->focusPolicy() == Qt::NoFocus)
        return;
    const auto at = std::upper_bound(tabOrder_.begin(), tabOrder_.end(), control.tabIndex,
                                     [](int tab, const auto& entry) { return tab < entry.first; });
    tabOrder_.emplace(at, control.tabIndex, widget);
    for (size_t i = 1; i < tabOrder_.size(); ++i)
        setTabOrder(tabOrder_[i - 1].second, tabOrder_[i].second);
}

void QuizForm::showHintList() {
    if (!hintView_) {
        const auto row = std::find_if(
            layout::kControls.begin(), layout::kControls.end(),
            [](const layout::Control& control) { return control.kind == layout::Kind::ListBox; });
        placeControl(createControl(*row), *row);
    }
    hintView_->show();
}

void QuizForm::Form_Load() {
    state_.Form_Load();
}

void QuizForm::Command1_Click(std::int16_t index) {
    // A game that has had an answer is the last game once a new one starts.
    if (index == 2 && phase() != spoken::Phase::Waiting)
        lastGameScore_ = state_.Score;
    state_.Command1_Click(index);
    showHintChanges();
    if (index == 2)
        narrator_->newGame(questionOnScreen());
}

void QuizForm::Label1_Click(std::int16_t index) {
    state_.Label1_Click(index);
    showHintChanges();
}

void QuizForm::Option1_Click(std::int16_t index) {
    if (index != 0 && index != 1)
        return;
    const auto scoreBefore = state_.Score;
    state_.Option1_Click(index);
    showHintChanges();
    // Told from the game's state, never read back from the boxes.
    if (!questionFrame_->isEnabled()) // the streak limit ends the game
        narrator_->ended(spoken::Ending::StreakLimit, state_.Score);
    else
        narrator_->answered(state_.Score > scoreBefore, state_.Score, questionOnScreen());
}

void QuizForm::Timer1_Timer() {
    state_.Timer1_Timer();
    showHintChanges();
    const int left = QuizFormState::kGameSeconds - state_.ElapsedSeconds;
    if (left == 0)
        narrator_->ended(spoken::Ending::TimeUp, state_.Score);
    else
        narrator_->secondsLeft(left);
}

QString QuizForm::questionOnScreen() const {
    return spoken::question(questionFrame_->caption(), answers_[0]->caption(),
                            answers_[1]->caption());
}

// The first answer starts the countdown; the end of a game disables the frame.
spoken::Phase QuizForm::phase() const {
    return !questionFrame_->isEnabled() ? spoken::Phase::Over
           : countdown_.isActive()      ? spoken::Phase::Running
                                        : spoken::Phase::Waiting;
}

void QuizForm::announceStatus() {
    const spoken::Phase now = phase();
    const int left = QuizFormState::kGameSeconds - state_.ElapsedSeconds;
    narrator_->statusAsked(now, left, state_.Score,
                           now == spoken::Phase::Waiting ? lastGameScore_ : std::nullopt);
}

// The first time the window is active, after the screen reader has taken in the window and
// its focus, the player hears where the question is and how to answer.
bool QuizForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !opened_) {
        opened_ = true;
        QTimer::singleShot(0, this, [this] { narrator_->opened(questionOnScreen()); });
    }
    return QWidget::event(event);
}

// A label is clicked when the left button is released over the label it was pressed on.
bool QuizForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto found = std::find(labels_.begin(), labels_.end(), watched);
        if (found != labels_.end() && mouse->button() == Qt::LeftButton &&
            (*found)->rect().contains(mouse->position().toPoint()))
            Label1_Click(static_cast<std::int16_t>(found - labels_.begin()));
    }
    return QWidget::eventFilter(watched, event);
}

// The view catches up once per event, not once per list operation: a new game rebuilds the
// list some sixty times, and each step would reach the view and any screen reader.
void QuizForm::listClear(ListId id) {
    InMemoryLists::listClear(id);
    hintStale_ = hintStale_ || id == ListId::Hint;
}

void QuizForm::listAppend(ListId id, std::string_view text) {
    InMemoryLists::listAppend(id, text);
    hintStale_ = hintStale_ || id == ListId::Hint;
}

void QuizForm::listRemove(ListId id, int i) {
    InMemoryLists::listRemove(id, i);
    hintStale_ = hintStale_ || id == ListId::Hint;
}

void QuizForm::listSelect(ListId id, int i) {
    InMemoryLists::listSelect(id, i);
    hintStale_ = hintStale_ || id == ListId::Hint;
}

void QuizForm::showHintChanges() {
    if (!hintStale_ || !hintShown())
        return;
    const TextList& hint = list(ListId::Hint);
    hintView_->showEntries(hint.entries(), hint.selected());
    hintStale_ = false;
}

// Only the hint list is ever shown, and never hidden again.
void QuizForm::listSetVisible(ListId id, bool visible) {
    if (id == ListId::Hint && visible)
        showHintList();
}

void QuizForm::setCaption(CaptionId id, std::string_view text) {
    switch (id) {
    case CaptionId::Question:
        questionFrame_->setCaption(qText(text));
        break;
    case CaptionId::UpperAnswer:
        answers_[0]->setCaption(qText(text));
        break;
    case CaptionId::LowerAnswer:
        answers_[1]->setCaption(qText(text));
        break;
    }
}

void QuizForm::setText2(int index, std::string_view text) {
    numberBoxes_.at(static_cast<size_t>(index))->setText(qText(text));
}

void QuizForm::setText2ReadOnly(int index, bool readOnly) {
    numberBoxes_.at(static_cast<size_t>(index))->setReadOnly(readOnly);
}

void QuizForm::setOption1Unselected(int index) {
    answers_.at(static_cast<size_t>(index))->setChecked(false);
}

void QuizForm::setFrame1Enabled(bool enabled) {
    // When answering stops, the new-game button takes the focus before the answers lose it,
    // so one key starts the next game and the focus is never left nowhere.
    if (!enabled)
        newGameButton_->setFocus();
    questionFrame_->setEnabled(enabled);
}

void QuizForm::setTimer1Enabled(bool enabled) {
    if (!enabled)
        countdown_.stop();
    else if (!countdown_.isActive()) // restarting would let quick losing picks freeze the clock
        countdown_.start();
}

float QuizForm::nextRandom() {
    return random_.next();
}

void QuizForm::seedRandomFromClock() {
    random_.seed(clock_());
}
