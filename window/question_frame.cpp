// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question frame, which draws its own caption.

#include "question_frame.h"

#include <QAccessible>
#include <QPainter>
#include <qdrawutil.h>

QuestionFrame::QuestionFrame(QWidget* parent) : QGroupBox(parent) {}

void QuestionFrame::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    // Screen readers keep the name they read last until told otherwise, and the frame's name is
    // the label they give the answers. It is not the focused control, so nothing reads it aloud.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void QuestionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int lineY = metrics.height() / 2;
    qDrawShadeRect(&painter, QRect(0, lineY, width(), height() - lineY), palette(), true);
    if (caption_.isEmpty())
        return;
    constexpr int kIndent = 8, kGap = 2;
    const QRect caption(kIndent, 0, metrics.horizontalAdvance(caption_) + 2 * kGap,
                        metrics.height());
    painter.fillRect(caption, palette().brush(backgroundRole()));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}
