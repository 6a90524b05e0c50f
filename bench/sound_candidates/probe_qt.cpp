// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt Multimedia's QSoundEffect on the WAV named on the command line, in a QCoreApplication's
// event loop, as the game's thread would use it: ready once the effect's status is Ready,
// each play a QSoundEffect::play() of the one effect, from a precise timer.
// Seen with Qt 6.4.2: its PulseAudio sink reconnects its stream on every start, asking for
// the buffer size that the server granted last time, which the server shrinks each time; once
// it holds less than the sink's 20 ms feed period, nothing more is written and the cue stays
// silent. Calling stop() before play(), or a new effect per play, did not help.
#include <QCoreApplication>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "probe.h"

int main(int argc, char** argv) {
    probe::Log log;
    log.mark("start", probe::wall_now());
    QCoreApplication app(argc, argv);
    const probe::Args args = probe::parse(argc, argv);
    if (args.mode == probe::Mode::none) {
        log.mark("ready", probe::wall_now());
        log.mark("done", probe::wall_now());
        log.flush();
        return 0;
    }
    QSoundEffect effect;
    const auto at = probe::schedule(args.seed);
    size_t next = 0;
    double t0 = 0;
    int status = 0;
    auto finish = [&](int code) {
        status = code;
        log.mark("done", probe::wall_now());
        app.exit(code);
    };
    // Each play is timed from the moment of being ready; the timer is re-armed after each.
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    auto arm = [&] {
        const double wait =
            t0 + (next < at.size() ? at[next] : at.back() + 0.4) - probe::wall_now();
        timer.start(std::max(0, static_cast<int>(wait * 1000)));
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (next >= at.size())
            return finish(0);
        log.play(static_cast<int>(next), probe::wall_now());
        effect.play();
        ++next;
        arm();
    });
    QObject::connect(&effect, &QSoundEffect::statusChanged, [&] {
        if (effect.status() == QSoundEffect::Error) {
            std::fprintf(stderr, "probe_qt: the effect failed to load\n");
            return finish(1);
        }
        if (effect.status() != QSoundEffect::Ready || t0 != 0)
            return;
        t0 = probe::wall_now();
        log.mark("ready", t0);
        if (args.mode == probe::Mode::init)
            return finish(0);
        arm();
    });
    effect.setSource(QUrl::fromLocalFile(QString::fromStdString(args.wav)));
    app.exec();
    log.flush();
    return status;
}
