// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicks the scoring answer of a running game once while the hooks count: the calls of one
// scoring click, from the button's signal to the last thing the window does with it.

#include <QApplication>
#include <QListWidget>
#include <QRadioButton>

#include <cstdio>

#include "hooks.h"
#include "quiz_form.h"

namespace {

// The hint list's highlighted digit names the answer that scores.
int scoringIndex(QuizForm& form) {
    const auto* hint = form.findChild<QListWidget*>();
    return hint->selectedItems().front()->text().toInt();
}

QRadioButton* button(QuizForm& form, int index) {
    return form.findChild<QRadioButton*>(QStringLiteral("Option1(%1)").arg(index));
}

// Counts the second scoring click of a game, with the hint list shown or not. A twin window on
// the same seed, its hint list shown, tells which answer scores.
void countClick(bool hintShown, const char* path) {
    const auto clock = [] { return std::uint64_t{1}; };
    QuizForm twin(clock);
    twin.Label1_Click(3);
    QuizForm form(clock);
    form.show();
    if (hintShown)
        form.Label1_Click(3);
    for (QuizForm* each : {&twin, &form})
        button(*each, scoringIndex(twin))->click(); // the countdown runs from here on
    QApplication::processEvents();
    QRadioButton* scoring = button(form, scoringIndex(twin));
    startCounting();
    scoring->click();
    stopCounting(path);
}

} // namespace

// Writes the calls with the hint list hidden to the first file, shown to the second.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: probe HIDDEN_OUTPUT SHOWN_OUTPUT\n");
        return 2;
    }
    QApplication app(argc, argv);
    countClick(false, argv[1]);
    countClick(true, argv[2]);
    return 0;
}
