// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the screen reader is told as the game goes on. Each message carries everything the
// player needs at that moment, because a new button caption alone is not spoken.
namespace spoken {

// The question and both answers, upper first.
QString question(const QString& question, const QString& answer0, const QString& answer1);
// After an answer: whether it scored and the score now, then the question now on screen.
QString afterAnswer(bool scored, const QString& score, const QString& nextQuestion);
QString newGame(const QString& firstQuestion);
QString secondsLeft(int seconds);
QString gameOver(const QString& score);
// On request: the time left and the score, in whichever state the game is.
enum class Phase { Waiting, Running, Over };
QString status(Phase phase, int secondsLeft, const QString& score);

// Whether the countdown says the seconds left without being asked at this second.
bool saysSecondsAt(int secondsLeft);

} // namespace spoken
