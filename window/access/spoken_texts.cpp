// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of every message the screen reader is told.

#include "spoken_texts.h"

#include <algorithm>

namespace spoken {

namespace {

QString scorePart(std::int64_t score) {
    return QStringLiteral("Резултат: %1.").arg(score);
}

// Latin letters that look like Cyrillic ones, and those Cyrillic ones.
constexpr char16_t kLatin[] = u"aceopxy";
constexpr char16_t kCyrillic[] = u"асеорху";

bool isOtherLatin(QChar c) {
    return c.script() == QChar::Script_Latin && QStringView(kLatin).indexOf(c) < 0;
}

// A Latin look-alike becomes its Cyrillic twin where the last letter before it is Cyrillic and
// its word has no other Latin letter: a word in Latin script stays as it is.
QString cyrillicWords(QString text) {
    QChar lastLetter;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto found = QStringView(kLatin).indexOf(text[i]);
        if (found >= 0 && lastLetter.script() == QChar::Script_Cyrillic) {
            qsizetype start = i, end = i;
            while (start > 0 && text[start - 1].isLetter())
                --start;
            while (end < text.size() && text[end].isLetter())
                ++end;
            if (std::none_of(text.begin() + start, text.begin() + end, isOtherLatin))
                text[i] = QChar(kCyrillic[found]);
        }
        if (text[i].isLetter())
            lastLetter = text[i];
    }
    return text;
}

const QString kHowToAnswer = QStringLiteral(
    "Клавиш 1 избира горния отговор, 2 долния. F1 повтаря въпроса, F2 казва времето и резултата.");

} // namespace

QString question(const QString& question, const QString& answer0, const QString& answer1) {
    return cyrillicWords(QStringLiteral("%1 %2, или %3.").arg(question, answer0, answer1));
}

// "Истина!" for a true pick, which wipes the score: the rules call the scoring, untrue pick the
// right answer, so no word of "right" or "true answer" may stand for the other.
QString lastAnswer(bool scored, std::optional<int> seconds) {
    QString said = scored ? QStringLiteral("Точка!") : QStringLiteral("Истина!");
    if (seconds)
        said += u' ' + secondsLeft(*seconds);
    return said;
}

QString afterAnswer(bool scored, std::int64_t score, std::optional<int> seconds,
                    const QString& nextQuestion) {
    return lastAnswer(scored, seconds) + u' ' + scorePart(score) + u' ' + nextQuestion;
}

QString howToAnswer() {
    return kHowToAnswer;
}

QString help(const QString& question) {
    return question + u' ' + kHowToAnswer + QStringLiteral(" F3 спира и пуска звуците.");
}

QString sounds(bool on) {
    return on ? QStringLiteral("Звуците са пуснати.") : QStringLiteral("Звуците са спрени.");
}

QString newGame(const QString& firstQuestion) {
    return QStringLiteral("Нова игра. ") + firstQuestion;
}

QString secondsLeft(int seconds) {
    return QStringLiteral("%1 секунди.").arg(seconds);
}

QString gameOver(Ending ending, std::int64_t score) {
    const QString why = ending == Ending::TimeUp
                            ? QStringLiteral("Времето изтече.")
                            : QStringLiteral("Играта свърши: точките подред стигнаха края си.");
    return why + QStringLiteral(" Краен ") + scorePart(score).toLower();
}

QString status(GamePhase phase, int seconds, std::int64_t score,
               std::optional<std::int64_t> lastGameScore) {
    QString said;
    switch (phase) {
    case GamePhase::Waiting:
        said =
            QStringLiteral("Времето тръгва с първия отговор: %1 секунди. ").arg(seconds) +
            scorePart(score) +
            (lastGameScore ? QStringLiteral(" Миналата игра: %1.").arg(*lastGameScore) : QString());
        break;
    case GamePhase::Running:
        said = (seconds == 1 ? QStringLiteral("Остава 1 секунда. ")
                             : QStringLiteral("Остават %1 секунди. ").arg(seconds)) +
               scorePart(score);
        break;
    case GamePhase::Over:
        return QStringLiteral("Играта свърши. ") + scorePart(score) +
               QStringLiteral(" Бутонът Чисти започва нова игра.");
    }
    return said + QStringLiteral(" Клавиши 1 и 2 отговарят, F1 повтаря въпроса.");
}

} // namespace spoken
