// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the game is measured against: a Qt Widgets window of the game's size, colour and
// font that shows one label. Modes: --click changes the label's text on every click, as the
// game changes its question; --timer rewrites a text box every second, as the game counting
// down does.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstring>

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
    const bool click = argc > 1 && std::strcmp(argv[1], "--click") == 0;
    const bool timer = argc > 1 && std::strcmp(argv[1], "--timer") == 0;
    static int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    QFont font(QStringLiteral("Times New Roman"), 12);
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    QApplication::setFont(font);
    QWidget window;
    window.setFixedSize(487, 337);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    ClickLabel label(QStringLiteral("Тарвелин"), &window);
    // Where the game's question stands, so the runner watches the same place in both.
    label.setGeometry(16, 72, 440, 25);
    QLineEdit box(&window);
    box.setGeometry(184, 32, 97, 27);
    box.setVisible(timer);
    QTimer ticks;
    ticks.setInterval(1000);
    ticks.setTimerType(Qt::PreciseTimer);
    int seconds = 60;
    QObject::connect(&ticks, &QTimer::timeout, [&] { box.setText(QString::number(--seconds)); });
    if (timer)
        ticks.start();
    (void)click;
    window.show();
    return QApplication::exec();
}
