// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRadioButton>

// An option button that answers to a click anywhere on its coloured area, not only on its
// indicator and text. A click is reported but never leaves the button selected, so every
// click, also on the same button twice, is a new answer and nothing "checked" is announced.
// It shows a caption of its own rather than the button's text: a new text is announced to
// assistive technology as a new name, and a screen reader would read the focused answer again
// before it hears what the answer brought.
class AnswerButton : public QRadioButton {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption)

public:
    explicit AnswerButton(QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
    // The arrow keys move between the answers of the same frame, and never out of them.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString caption_;
};
