// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

#include "control_builder.h"
#include "cue_player.h"
#include "in_memory_lists.h"
#include "quiz_form_state.h"
#include "uniform_random.h"

class Narrator;
class QKeyEvent;
class HintView;

// The one window of the game: the event handlers and the operations the game logic acts
// through. It owns the controls (built by ControlBuilder) and the game state, routes the
// controls' events to the handlers below, and tells its narrator what each event did. Controls
// carry their documented names as object names: "Label1(3)", "Option1(0)", "Frame1", "Timer1".
class QuizForm : public QWidget, private InMemoryLists {
    Q_OBJECT

public:
    // clock gives the seed for the question order; it is read once, while loading. sounds plays
    // the cues of the game's events and must outlive the window; without it the game is silent.
    using Clock = ClockSeededRandom::Clock;
    explicit QuizForm(Clock clock, QWidget* parent = nullptr);
    QuizForm(Clock clock, CuePlayer& sounds, QWidget* parent = nullptr);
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
    // ownSounds: the window's own player, used when sounds is null.
    QuizForm(Clock clock, std::unique_ptr<CuePlayer> ownSounds, CuePlayer* sounds, QWidget* parent);
    void connectControls();
    void Form_Load();
    // What every handler does after the game has acted, from what the game says it did.
    void handled(Outcome outcome);
    // The question and answers the game has on screen, as the screen reader says them.
    QString questionOnScreen() const;
    // How much longer the seconds left now shown stand: 1000 when the countdown is not running.
    int msToNextTick() const;
    void announceStatus();
    // Acts on one of the game's own keys; false for any other key.
    bool gameKey(const QKeyEvent& key);
    // Asks for the window's one size back after something else resized it.
    void keepFixedSize();

    // The lists live in memory; once the hint list is shown, its view follows it.
    void listClear(ListId id) override;
    void listAppend(ListId id, std::string_view text) override;
    void listRemove(ListId id, int i) override;
    void listSelect(ListId id, int i) override;
    void listSetVisible(ListId id, bool visible) override;
    // Brings the shown hint list up to date (after every handler, and once it is built).
    void showHintChanges();
    // What the question, the answers and the number boxes show.
    void setCaption(CaptionId id, std::string_view text) override;
    void setText2(int index, std::string_view text) override;
    void setText2ReadOnly(int index, bool readOnly) override;
    void setOption1Unselected(int index) override;
    // Disabling the frame also hands the focus to the new-game button.
    void setFrame1Enabled(bool enabled) override;
    void setTimer1Enabled(bool enabled) override;

    ControlBuilder builder_{*this};
    FormControls controls_;
    HintView* hintView_ = nullptr;        // shows the hint list; built when first revealed
    bool hintStale_ = false;              // the hint list changed since its view last showed it
    std::unique_ptr<Narrator> narrator_;  // what the screen reader is told of each event
    std::unique_ptr<CuePlayer> noSounds_; // the window's own, silent, when none was given
    CuePlayer& sounds_;
    bool opened_ = false;        // the window has been active once
    bool restoreQueued_ = false; // the window will ask for its size back
    QElapsedTimer sinceRestore_; // since it last did
    QTimer countdown_{this};     // a child, so it can be found by name like the other controls

    ClockSeededRandom random_; // draws for the question order, seeded with the clock passed in
    QuizFormState state_;
};
