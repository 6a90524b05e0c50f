// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

// Reports when a window first paints. The filter catches the first Paint event, sets seen_ so
// later ones are passed over, and queues report for a later turn of the event loop.
class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The backing store is flushed right after the paint event; report after that.
            QTimer::singleShot(0, this, &FirstPaintProbe::report);
        }
        // The base filter returns false, so the window still receives the event.
        return QObject::eventFilter(watched, event);
    }

private:
    void report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        // Output to a pipe is buffered in full; unflushed, the line would reach a waiting reader
        // only at exit.
        std::fflush(stdout);
        if (qEnvironmentVariableIsSet("BENCH_EXIT_AFTER_FIRST_FRAME"))
            QCoreApplication::quit();
    }
    bool seen_ = false;
};

} // namespace

void installFirstPaintProbe(QWidget& window) {
    window.installEventFilter(new FirstPaintProbe(&window));
}
