#include "game_style.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOption>

#include "game_palette.h"
#include "layout_table.h"

namespace {

void drawFocusMark(QPainter* painter, const QRect& rect) {
    constexpr qreal kWidth = 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(fromBgr(layout::Colour::kFocusMark), kWidth));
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
        drawFocusMark(painter, option->rect);
        return;
    case PE_PanelLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (option->state & State_HasFocus)
            drawFocusMark(painter, option->rect.adjusted(1, 1, -1, -1));
        return;
    case PE_Frame:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (qobject_cast<const QPlainTextEdit*>(widget)) {
            const QRect band = option->rect.adjusted(1, 1, -1, -1);
            if (option->state & State_HasFocus)
                drawFocusMark(painter, band);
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
