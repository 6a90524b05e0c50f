// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/names.md lists every control, list and handler name and where it lives in the code.

#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

#include "control_builder.h"
#include "cue_player.h"
#include "quiz_form_state.h"
#include "uniform_random.h"

class Narrator;
class QKeyEvent;
class HintView;

// The one window of the game and its event handlers. It owns the controls (built by
// ControlBuilder) and the game (QuizFormState), routes the controls' events to the game's
// handlers, shows on the controls what each hands back and tells its narrator what the event
// did. Controls carry their documented names as object names: "Label1(3)", "Option1(0)",
// "Frame1", "Timer1".
class QuizForm : public QWidget {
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
    // Shows on the controls what the game hands back, and keeps it for the keys that ask.
    void showOnControls(const EventResult& result);
    // What every handler does once the game has acted, from what it hands back.
    void handled(const EventResult& result);
    // The question and answers on screen, as the screen reader says them.
    QString questionOnScreen() const;
    // How much longer the seconds left now shown stand: 1000 when the countdown is not running.
    int msToNextTick() const;
    void announceStatus();
    // Acts on one of the game's own keys; false for any other key.
    bool gameKey(const QKeyEvent& key);
    // Asks for the window's one size back after something else resized it.
    void keepFixedSize();
    // Enabling a running timer leaves its current period alone.
    void setTimer1Enabled(bool enabled);

    ControlBuilder builder_{*this};
    FormControls controls_;
    HintView* hintView_ = nullptr;        // shows the hint list; built when first revealed
    std::unique_ptr<Narrator> narrator_;  // what the screen reader is told of each event
    std::unique_ptr<CuePlayer> noSounds_; // the window's own, silent, when none was given
    CuePlayer& sounds_;
    bool opened_ = false;        // the window has been active once
    bool restoreQueued_ = false; // the window will ask for its size back
    QElapsedTimer sinceRestore_; // since it last did
    QTimer countdown_{this};     // a child, so it can be found by name like the other controls

    ClockSeededRandom random_;
    QuizFormState state_{random_};
    EventResult shown_; // what the game handed back last, as the controls show it
};
