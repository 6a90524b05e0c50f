// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline: a QCoreApplication that loads no sound library, run in every mode. The other
// probes' start-up time and memory are set against it.
#include <QCoreApplication>

#include "probe.h"

int main(int argc, char** argv) {
    probe::Log log;
    log.mark("start", probe::wall_now());
    QCoreApplication app(argc, argv);
    probe::parse(argc, argv);
    log.mark("ready", probe::wall_now());
    log.mark("done", probe::wall_now());
    log.flush();
    return 0;
}
