// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's style: Fusion, with a focus mark that stands out on every background.

#include "game_style.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

#include "game_palette.h"
#include "layout_table.h"

namespace {

// WCAG relative luminance.
double luminance(const QColor& colour) {
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The mark is drawn in the text colour, or in white where it lies on a dark ground (the
// highlighted hint entry), whichever stands out more.
QColor markColour(const QStyleOption* option) {
    const QColor mark = fromBgr(layout::Colour::kFocusMark);
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    if (!focus || !focus->backgroundColor.isValid())
        return mark;
    const double ground = luminance(focus->backgroundColor);
    const double onMark =
        (std::max(ground, luminance(mark)) + 0.05) / (std::min(ground, luminance(mark)) + 0.05);
    const double onWhite = 1.05 / (ground + 0.05);
    return onWhite > onMark ? QColor(Qt::white) : mark;
}

void drawFocusMark(QPainter* painter, const QRect& rect, const QColor& colour) {
    constexpr qreal kWidth = 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(colour, kWidth));
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the outline; inset by half its width so it stays inside the rect.
    painter->drawRect(QRectF(rect).adjusted(kWidth / 2, kWidth / 2, -kWidth / 2, -kWidth / 2));
    painter->restore();
}

} // namespace

GameStyle::GameStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_FrameFocusRect:
        // Fusion draws it only after a keyboard move; here it shows whenever a control has focus.
        drawFocusMark(painter, option->rect, markColour(option));
        return;
    case PE_PanelLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (option->state & State_HasFocus)
            drawFocusMark(painter, option->rect.adjusted(1, 1, -1, -1), markColour(option));
        return;
    case PE_Frame:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (qobject_cast<const QPlainTextEdit*>(widget)) {
            const QRect band = option->rect.adjusted(1, 1, -1, -1);
            if (option->state & State_HasFocus)
                drawFocusMark(painter, band, markColour(option));
            else
                painter->fillRect(band, option->palette.base());
        }
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// The rules box's border is wide enough to hold the focus mark outside its text area.
int GameStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QPlainTextEdit*>(widget))
        return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
