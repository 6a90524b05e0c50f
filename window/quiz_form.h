// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "in_memory_lists.h"
#include "layout_table.h"
#include "quiz_form_state.h"
#include "spoken_texts.h"
#include "uniform_random.h"

class Announcer;
class AnswerButton;
class Narrator;
class QuestionFrame;
class QLabel;
class QLineEdit;
class HintView;
class QPushButton;

// The one window of the game. It owns every control and the game state, offers the
// controls to the game logic, routes window events to the handlers below, and tells its
// narrator what each event did. Controls carry their documented names as object
// names: "Label1(3)", "Option1(0)", "Frame1", "Timer1".
class QuizForm : public QWidget, private InMemoryLists {
    Q_OBJECT

public:
    // clock gives the seed for the question order; it is read once, while loading.
    using Clock = std::function<std::uint64_t()>;
    explicit QuizForm(Clock clock, QWidget* parent = nullptr);
    ~QuizForm() override;

public slots:
    void Command1_Click(std::int16_t index);
    void Label1_Click(std::int16_t index);
    void Option1_Click(std::int16_t index);
    void Timer1_Timer();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* createControl(const layout::Control& control);
    // Names, places, colours and enters the control in the tab order, all from its row.
    void placeControl(QWidget* widget, const layout::Control& control);
    void showHintList();
    bool hintShown() const { return hintView_ != nullptr; }
    void Form_Load();
    QString questionOnScreen() const;
    void announceStatus();
    spoken::Phase phase() const;

    // The lists live in memory; once the hint list is shown, its view follows it.
    void listClear(ListId id) override;
    void listAppend(ListId id, std::string_view text) override;
    void listRemove(ListId id, int i) override;
    void listSelect(ListId id, int i) override;
    void listSetVisible(ListId id, bool visible) override;
    // Brings the shown hint list up to date; every handler calls it before it returns.
    void showHintChanges();
    // What the question, the answers and the number boxes show.
    void setCaption(CaptionId id, std::string_view text) override;
    void setText2(int index, std::string_view text) override;
    void setText2ReadOnly(int index, bool readOnly) override;
    void setOption1Unselected(int index) override;
    // Disabling the frame also hands the focus to the new-game button.
    void setFrame1Enabled(bool enabled) override;
    void setTimer1Enabled(bool enabled) override;
    // Draws for the question order, from a generator seeded with the clock passed in.
    float nextRandom() override;
    void seedRandomFromClock() override;

    std::vector<std::pair<int, QWidget*>> tabOrder_; // focusable controls by tab index
    // Controls the game changes or identifies after building; the rest are only children.
    std::array<QLabel*, 4> labels_{};         // by label index; the hint spot is 3
    std::array<QLineEdit*, 2> numberBoxes_{}; // seconds left, score
    QPushButton* newGameButton_ = nullptr;
    QuestionFrame* questionFrame_ = nullptr;
    std::array<AnswerButton*, 2> answers_{}; // upper, lower
    HintView* hintView_ = nullptr;           // shows the hint list; built when first revealed
    bool hintStale_ = false;                 // the hint list changed since its view last showed it
    std::unique_ptr<Narrator> narrator_;     // what the screen reader is told of each event
    bool opened_ = false;                    // the window has been active once
    std::optional<std::int64_t> lastGameScore_; // of the last game with an answer
    QTimer countdown_{this}; // a child, so it can be found by name like the other controls

    Clock clock_;
    UniformRandom random_;
    QuizFormState state_;
};
