// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "spoken_texts.h"

class Announcer;

// Decides what the screen reader is told, and when. The window tells it what happened; it
// chooses the words and whether to speak at all. The verdict of an answer always comes, and so
// does the end of a game. A screen reader speaks the game's messages one after another, and only
// the player's next key cuts them short, so the seconds left at 30, 10 and 5 ride on a verdict
// said in the three seconds before that moment; when none took them they come alone at the
// moment, and, like the end, they are said at once (Announcer::sayAtOnce), before whatever the
// screen reader is reading: they come with no key of the player's to cut that short.
class Narrator {
public:
    explicit Narrator(Announcer& announcer);

    // How to answer: once when the window is first active (the screen reader reads the focused
    // answer and the question around it before that).
    void opened();
    // The question on screen, its answers and how to answer, on the player's request.
    void helpAsked(const QString& question);
    void newGame(const QString& question);
    void soundsTurned(bool on);
    // msToNextTick: how much longer the seconds left stand, 0 to 1000, as the countdown's timer
    // says (1000 when it has just ticked).
    void answered(bool scored, std::int64_t score, int secondsLeft, int msToNextTick,
                  const QString& nextQuestion);
    // Each second of the countdown, with the seconds now left (more than 0).
    void secondsLeft(int seconds);
    void ended(spoken::Ending ending, std::int64_t score);
    // While a new game waits, the status also gives the score of the last game that had an
    // answer.
    void statusAsked(GamePhase phase, int secondsLeft, std::int64_t score);

    // The seconds left that are told during a game, in the order they come.
    static constexpr std::array<int, 3> kMoments{30, 10, 5};
    // How long before a moment a verdict carries its time: from 2.7 s before it until the tick
    // that shows it, which tells it alone if no verdict has. The time is heard after the key's
    // echo and the verdict's first word, 1.4 to 1.8 s after the key, so a player who answers
    // every two seconds hears it between 1.3 s before its moment and 1.1 s after. The span is cut
    // inside a second because whole seconds cannot centre it: from three seconds before, a pick
    // on the tick had the time heard 1.52 s early.
    static constexpr int kCarriedBeforeMs = 2700;
    // In the game's last five seconds a verdict is its first word alone (and the time, when
    // due): a question takes some 4 s to read, could hardly be heard and answered before the
    // end, and the end, which gives the score, cuts short whatever is still being read.
    static constexpr int kLastSeconds = 5;

private:
    void say(const QString& message);
    // The moment a verdict said with these seconds left should carry, if any, marked as told.
    std::optional<int> takeMomentNear(int secondsLeft, int msToNextTick);

    Announcer& announcer_;
    std::size_t nextMoment_ = 0;                // index in kMoments of the next moment to tell
    std::optional<std::int64_t> gameScore_;     // of the game being played, once it has an answer
    std::optional<std::int64_t> lastGameScore_; // of the last game that had an answer
};
