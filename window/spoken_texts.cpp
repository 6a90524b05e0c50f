// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_texts.h"

namespace spoken {

namespace {

// An empty score is spoken as zero: "" gives "Резултат: 0."
QString scorePart(const QString& score) {
    return QStringLiteral("Резултат: %1.").arg(score.isEmpty() ? QStringLiteral("0") : score);
}

} // namespace

QString question(const QString& question, const QString& answer0, const QString& answer1) {
    // One arg call fills all three places in a single pass, so a "%2" inside the question's own
    // text stays as it is.
    return QStringLiteral("%1 %2, или %3.").arg(question, answer0, answer1);
}

QString afterAnswer(bool scored, const QString& score, const QString& nextQuestion) {
    const QString verdict =
        scored ? QStringLiteral("Точка!") : QStringLiteral("Верен отговор: резултатът се нулира.");
    return verdict + u' ' + scorePart(score) + u' ' + nextQuestion;
}

QString newGame(const QString& firstQuestion) {
    return QStringLiteral("Нова игра. ") + firstQuestion;
}

QString secondsLeft(int seconds) {
    // One takes a singular verb and noun; every other number, 0 included, gets the plural.
    if (seconds == 1)
        return QStringLiteral("Остава 1 секунда.");
    return QStringLiteral("Остават %1 секунди.").arg(seconds);
}

QString gameOver(const QString& score) {
    // Lower case lets the score continue the sentence: "7" ends it with "Краен резултат: 7."
    return QStringLiteral("Времето изтече. Играта свърши. Краен ") + scorePart(score).toLower();
}

QString status(Phase phase, int seconds, const QString& score) {
    switch (phase) {
    case Phase::Waiting:
        return QStringLiteral("Времето тръгва с първия отговор: %1 секунди. ").arg(seconds) +
               scorePart(score);
    case Phase::Running:
        return secondsLeft(seconds) + u' ' + scorePart(score);
    // The seconds are left out once the game is over.
    case Phase::Over:
        return QStringLiteral("Играта свърши. ") + scorePart(score);
    }
    // Reached only if phase holds none of the enumerators.
    return {};
}

bool saysSecondsAt(int secondsLeft) {
    // Speaks at 20, 10 and 5 down to 1, but not at 11 or 6. Zero needs the first test, since 0 %
    // 10 is also 0.
    return secondsLeft > 0 && (secondsLeft % 10 == 0 || secondsLeft <= 5);
}

} // namespace spoken
