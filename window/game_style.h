// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The Fusion style, which draws controls in their palette colours on every desktop, with a
// focus mark that always shows and stands out on every background of the window: a solid
// two-pixel frame in the text colour, around the focused button's text, inside the focused
// box's border and around the current hint entry.
class GameStyle : public QProxyStyle {
    Q_OBJECT

public:
    GameStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
