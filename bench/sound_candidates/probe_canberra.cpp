// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libcanberra: a context opened on its default driver (PulseAudio's, from libcanberra-pulse),
// the WAV named on the command line cached under an event id with ca_context_cache, and each
// play a ca_context_play of that id and file. It reads sounds from files only.
#include <QCoreApplication>
#include <canberra.h>

#include "probe.h"

int main(int argc, char** argv) {
    probe::Log log;
    log.mark("start", probe::wall_now());
    QCoreApplication app(argc, argv);
    const probe::Args args = probe::parse(argc, argv);
    int status = 0;
    if (args.mode == probe::Mode::none) {
        log.mark("ready", probe::wall_now());
    } else {
        ca_context* c = nullptr;
        int r = ca_context_create(&c);
        if (r == CA_SUCCESS)
            r = ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "tarvelin-probe", nullptr);
        if (r == CA_SUCCESS)
            r = ca_context_open(c);
        if (r == CA_SUCCESS)
            r = ca_context_cache(c, CA_PROP_EVENT_ID, "tarvelin-probe-cue", CA_PROP_MEDIA_FILENAME,
                                 args.wav.c_str(), nullptr);
        const double t0 = probe::wall_now();
        log.mark("ready", t0);
        if (r != CA_SUCCESS) {
            std::fprintf(stderr, "probe_canberra: %s\n", ca_strerror(r));
            status = 1;
        } else if (args.mode == probe::Mode::play) {
            const auto at = probe::schedule(args.seed);
            for (size_t i = 0; i < at.size(); ++i) {
                probe::sleep_until_wall(t0 + at[i]);
                log.play(static_cast<int>(i), probe::wall_now());
                r = ca_context_play(c, static_cast<uint32_t>(i + 1), CA_PROP_EVENT_ID,
                                    "tarvelin-probe-cue", CA_PROP_MEDIA_FILENAME, args.wav.c_str(),
                                    nullptr);
                if (r != CA_SUCCESS) {
                    std::fprintf(stderr, "probe_canberra: play %zu: %s\n", i, ca_strerror(r));
                    status = 1;
                }
            }
            probe::sleep_until_wall(probe::wall_now() + 0.4);
        }
        if (c)
            ca_context_destroy(c);
    }
    log.mark("done", probe::wall_now());
    log.flush();
    return status;
}
