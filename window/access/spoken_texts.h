// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "quiz_form_state.h"

// The words the screen reader is told. Each message carries everything the player needs at
// that moment, verdicts first and short, so that the next key never cuts off what matters.
namespace spoken {

// The question and both answers, upper first, with any Latin letter that stands inside a
// Cyrillic word written as its Cyrillic twin, so that the Bulgarian voice reads it as a word.
QString question(const QString& question, const QString& answer0, const QString& answer1);
// After an answer: whether it scored, the seconds left when they are due, the score now, then
// the question now on screen.
QString afterAnswer(bool scored, std::int64_t score, std::optional<int> seconds,
                    const QString& nextQuestion);
// After an answer in a game's last seconds: whether it scored and the seconds left when they are
// due; the score comes with the end.
QString lastAnswer(bool scored, std::optional<int> seconds);
// Which keys answer and which ones tell more.
QString howToAnswer();
// The question on screen, then how to answer and the key that turns the sounds off and on.
QString help(const QString& question);
// The sounds have just been turned on, or off.
QString sounds(bool on);
QString newGame(const QString& firstQuestion);
QString secondsLeft(int seconds);
enum class Ending { TimeUp, StreakLimit };
QString gameOver(Ending ending, std::int64_t score);
// On request: the phase, the time left and the score of the game being played; while a new
// game waits for its first answer, also the last game's score, if there was one; and, while
// answers count, the keys that answer.
QString status(GamePhase phase, int secondsLeft, std::int64_t score,
               std::optional<std::int64_t> lastGameScore);

} // namespace spoken
