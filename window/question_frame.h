// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

// The question frame: an etched border whose top line the caption interrupts near the left,
// as on classic desktop frames. Drawn here rather than by the style, which would load every
// image plugin to draw a group box. Its caption, the question, is its own rather than the group
// box's title; a new caption is reported to assistive technology as the frame's new name.
class QuestionFrame : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption)

public:
    explicit QuestionFrame(QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
