// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the game is measured against: a Qt Widgets window of the game's size, colour and
// font that shows one label, whose text changes on every click as the game changes its
// question. With --timer it also rewrites a text box every second, as the game counting down
// does.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstring>

#include "bench_layout.h"
#include "layout_table.h"
#include "qt_text.h"

namespace {

class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent*) override { setText(QString::number(++clicks_)); }

private:
    int clicks_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    const bool timer = argc > 1 && std::strcmp(argv[1], "--timer") == 0;
    static int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    QFont font(qText(layout::kFontFamily), layout::kFontPointSize);
    font.setFamilies({qText(layout::kFontFamily), qText(layout::kFallbackFontFamily)});
    QApplication::setFont(font);
    QWidget window;
    window.setFixedSize(layout::toPixels(layout::kClientWidth),
                        layout::toPixels(layout::kClientHeight));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(layout::rgbOf(layout::kWindowColour)));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    ClickLabel label(QStringLiteral("Тарвелин"), &window);
    label.setGeometry(kBaselineLabel.x, kBaselineLabel.y, kBaselineLabel.width,
                      kBaselineLabel.height);
    QLineEdit box(&window);
    const layout::PixelRect secondsBox = layout::onWindow(layout::find("Text2", 0));
    box.setGeometry(secondsBox.x, secondsBox.y, secondsBox.width, secondsBox.height);
    box.setVisible(timer);
    QTimer ticks;
    ticks.setInterval(layout::kTimerIntervalMs);
    ticks.setTimerType(Qt::PreciseTimer);
    int seconds = 60;
    QObject::connect(&ticks, &QTimer::timeout, [&] { box.setText(QString::number(--seconds)); });
    if (timer)
        ticks.start();
    window.show();
    return QApplication::exec();
}
