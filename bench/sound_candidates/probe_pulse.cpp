// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PulseAudio's own API, opened with dlopen("libpulse.so.0") on a worker thread, as a program
// would that must start without a sound server or without the library. Built twice:
//   PROBE_STREAM=0  sample cache: the cue is uploaded once (pa_stream_connect_upload) and
//                   each play is pa_context_play_sample;
//   PROBE_STREAM=1  one playback stream kept open with a 20 ms target buffer, fed the cue
//                   with pa_stream_write on each play; idle between cues (underrun), so the
//                   server waits for the prebuffer, which one cue fills, and starts at once.
// The main thread calls play, taking the threaded main loop's lock as the game's thread would.
#include <QCoreApplication>
#include <dlfcn.h>
#include <pulse/pulseaudio.h>

#include <future>

#include "probe.h"

#ifndef PROBE_STREAM
// Tested with a plain `if` further down, not `#if`, so both variants are compiled in either build
// and the value must be defined as a constant expression.
#define PROBE_STREAM 0
#endif

namespace {

// The functions used, looked up by name: the program itself does not link libpulse.
struct Pulse {
// decltype takes each pointer's type from the header without evaluating the name, so a call is
// still checked against the real signature while no link-time reference to libpulse arises. The
// `::` is needed because the member has the function's own name.
#define PA_FN(name) decltype(&::name) name = nullptr
    PA_FN(pa_threaded_mainloop_new);
    PA_FN(pa_threaded_mainloop_get_api);
    PA_FN(pa_threaded_mainloop_start);
    PA_FN(pa_threaded_mainloop_stop);
    PA_FN(pa_threaded_mainloop_free);
    PA_FN(pa_threaded_mainloop_lock);
    PA_FN(pa_threaded_mainloop_unlock);
    PA_FN(pa_threaded_mainloop_wait);
    PA_FN(pa_threaded_mainloop_signal);
    PA_FN(pa_context_new);
    PA_FN(pa_context_set_state_callback);
    PA_FN(pa_context_connect);
    PA_FN(pa_context_get_state);
    PA_FN(pa_context_disconnect);
    PA_FN(pa_context_unref);
    PA_FN(pa_context_play_sample);
    PA_FN(pa_operation_unref);
    PA_FN(pa_stream_new);
    PA_FN(pa_stream_set_state_callback);
    PA_FN(pa_stream_connect_upload);
    PA_FN(pa_stream_connect_playback);
    PA_FN(pa_stream_finish_upload);
    PA_FN(pa_stream_write);
    PA_FN(pa_stream_get_state);
    PA_FN(pa_stream_disconnect);
    PA_FN(pa_stream_unref);
    PA_FN(pa_usec_to_bytes);
#undef PA_FN
    // Not closed anywhere here: the pointers above lead into this library and are used up to the
    // end of close().
    void* handle = nullptr;

    // Returns true only if the library loads and every name resolves. One missing symbol makes
    // init() stop before it calls anything through the table.
    bool open() {
        handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return false;
        bool ok = true;
        auto get = [&](auto& fn, const char* name) {
            // dlsym gives a void*. As `fn` is a reference to the member, the reference is stripped
            // to get the pointer type to cast to.
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
            ok = ok && fn;
        };
#define PA_GET(name) get(name, #name)
        PA_GET(pa_threaded_mainloop_new);
        PA_GET(pa_threaded_mainloop_get_api);
        PA_GET(pa_threaded_mainloop_start);
        PA_GET(pa_threaded_mainloop_stop);
        PA_GET(pa_threaded_mainloop_free);
        PA_GET(pa_threaded_mainloop_lock);
        PA_GET(pa_threaded_mainloop_unlock);
        PA_GET(pa_threaded_mainloop_wait);
        PA_GET(pa_threaded_mainloop_signal);
        PA_GET(pa_context_new);
        PA_GET(pa_context_set_state_callback);
        PA_GET(pa_context_connect);
        PA_GET(pa_context_get_state);
        PA_GET(pa_context_disconnect);
        PA_GET(pa_context_unref);
        PA_GET(pa_context_play_sample);
        PA_GET(pa_operation_unref);
        PA_GET(pa_stream_new);
        PA_GET(pa_stream_set_state_callback);
        PA_GET(pa_stream_connect_upload);
        PA_GET(pa_stream_connect_playback);
        PA_GET(pa_stream_finish_upload);
        PA_GET(pa_stream_write);
        PA_GET(pa_stream_get_state);
        PA_GET(pa_stream_disconnect);
        PA_GET(pa_stream_unref);
        PA_GET(pa_usec_to_bytes);
#undef PA_GET
        return ok;
    }
};

// The upload and each play must use the same name, as the server finds the cached sample by it.
constexpr const char* kSampleName = "tarvelin-probe-cue";

// Holds the connection for one run. init() runs on the worker thread, play() and close() on the
// main thread, and the library's callbacks on the loop's own thread, so calls on a running loop's
// objects are made under its lock. The callbacks are given `this`, so the object must stay at its
// address until close().
struct Player {
    Pulse pa;
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr; // the kept playback stream (PROBE_STREAM)
    std::vector<int16_t> cue = probe::cue();

    // Only wakes a waiter and carries no state: the waiter reads the state again itself. The 0
    // means that the loop's thread does not wait for the waiter to acknowledge.
    static void on_context(pa_context*, void* self) {
        auto* p = static_cast<Player*>(self);
        p->pa.pa_threaded_mainloop_signal(p->loop, 0);
    }
    static void on_stream(pa_stream*, void* self) {
        auto* p = static_cast<Player*>(self);
        p->pa.pa_threaded_mainloop_signal(p->loop, 0);
    }

    // Waits, holding the lock, until `s` leaves the creating state; true when READY.
    bool wait_stream(pa_stream* s, pa_stream_state_t want) {
        // Reads the state before waiting, so a change that has already happened is not missed, and
        // again after each wake-up, since a signal does not say what changed.
        for (;;) {
            const pa_stream_state_t st = pa.pa_stream_get_state(s);
            // Tested first because TERMINATED is success after an upload is finished, but a
            // failure while READY is awaited.
            if (st == want)
                return true;
            if (st == PA_STREAM_FAILED || (st == PA_STREAM_TERMINATED && want != st))
                return false;
            // Releases the lock while asleep and takes it again before returning; otherwise the
            // loop's thread could not deliver the change of state.
            pa.pa_threaded_mainloop_wait(loop);
        }
    }

    // Everything up to being able to play; runs on the worker thread.
    bool init() {
        if (!pa.open())
            return false;
        loop = pa.pa_threaded_mainloop_new();
        context = pa.pa_context_new(pa.pa_threaded_mainloop_get_api(loop), "tarvelin-probe");
        pa.pa_context_set_state_callback(context, on_context, this);
        // Connecting only begins here and goes on once the loop runs. No lock is needed yet, as
        // the loop's thread does not exist before the start call. NOAUTOSPAWN makes a missing
        // server an error instead of launching one.
        if (pa.pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
            pa.pa_threaded_mainloop_start(loop) < 0)
            return false;
        pa.pa_threaded_mainloop_lock(loop);
        bool ok = true;
        for (;;) {
            const pa_context_state_t st = pa.pa_context_get_state(context);
            if (st == PA_CONTEXT_READY)
                break;
            // Covers FAILED and TERMINATED, after which READY can no longer come, so waiting on
            // would never end.
            if (!PA_CONTEXT_IS_GOOD(st)) {
                ok = false;
                break;
            }
            pa.pa_threaded_mainloop_wait(loop);
        }
        const pa_sample_spec format{PA_SAMPLE_S16LE, probe::kRate, 1};
        // 150 ms at 44100 Hz is 6615 samples, so 13230 bytes.
        const size_t bytes = cue.size() * sizeof(int16_t);
        if (ok && !PROBE_STREAM) {
            pa_stream* up = pa.pa_stream_new(context, kSampleName, &format, nullptr);
            pa.pa_stream_set_state_callback(up, on_stream, this);
            // The order matters, and && stops at the first failure: the length is announced, the
            // server accepts, the whole cue is written, and the wait for TERMINATED confirms that
            // the server has taken the sample.
            ok = pa.pa_stream_connect_upload(up, bytes) == 0 && wait_stream(up, PA_STREAM_READY) &&
                 pa.pa_stream_write(up, cue.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0 &&
                 pa.pa_stream_finish_upload(up) == 0 && wait_stream(up, PA_STREAM_TERMINATED);
            pa.pa_stream_unref(up);
        } else if (ok) {
            stream = pa.pa_stream_new(context, "tarvelin-probe-cues", &format, nullptr);
            pa.pa_stream_set_state_callback(stream, on_stream, this);
            pa_buffer_attr attr{};
            // The value -1 leaves a field to the server's default; only the target length is
            // chosen here.
            attr.maxlength = static_cast<uint32_t>(-1);
            // 20 ms is 882 samples, or 1764 bytes, far less than the 13230 of one cue.
            attr.tlength = static_cast<uint32_t>(pa.pa_usec_to_bytes(20000, &format));
            attr.prebuf = static_cast<uint32_t>(-1);
            attr.minreq = static_cast<uint32_t>(-1);
            attr.fragsize = static_cast<uint32_t>(-1);
            ok = pa.pa_stream_connect_playback(stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY,
                                               nullptr, nullptr) == 0 &&
                 wait_stream(stream, PA_STREAM_READY);
        }
        // Reached on failure too, because close() takes the lock later from another thread.
        pa.pa_threaded_mainloop_unlock(loop);
        return ok;
    }

    void play() {
        pa.pa_threaded_mainloop_lock(loop);
        if (PROBE_STREAM) {
            // With no free callback given, the library copies the data, so `cue` can be written
            // again on the next play.
            pa.pa_stream_write(stream, cue.data(), cue.size() * sizeof(int16_t), nullptr, 0,
                               PA_SEEK_RELATIVE);
        } else {
            pa_operation* op = pa.pa_context_play_sample(context, kSampleName, nullptr,
                                                         PA_VOLUME_NORM, nullptr, nullptr);
            // Drops only this reference to the operation; the request goes on, and its outcome is
            // not awaited.
            if (op)
                pa.pa_operation_unref(op);
        }
        pa.pa_threaded_mainloop_unlock(loop);
    }

    // Leaves the uploaded sample in the server: the caller looks for it after the exit.
    void close() {
        // With no loop, init() got no further than open(), and the function pointers may be null.
        if (!loop)
            return;
        pa.pa_threaded_mainloop_lock(loop);
        if (stream) {
            pa.pa_stream_disconnect(stream);
            pa.pa_stream_unref(stream);
        }
        pa.pa_context_disconnect(context);
        pa.pa_context_unref(context);
        // Must come before the stop, which waits for the loop's thread to end; that thread needs
        // the lock to finish its work.
        pa.pa_threaded_mainloop_unlock(loop);
        pa.pa_threaded_mainloop_stop(loop);
        pa.pa_threaded_mainloop_free(loop);
    }
};

} // namespace

int main(int argc, char** argv) {
    probe::Log log;
    log.mark("start", probe::wall_now());
    QCoreApplication app(argc, argv);
    const probe::Args args = probe::parse(argc, argv);
    int status = 0;
    if (args.mode != probe::Mode::none) {
        Player player;
        std::promise<bool> ready;
        // The main thread blocks on the future until init() returns, so the two threads never use
        // the player at once. The time up to "ready" therefore includes starting and joining the
        // worker.
        std::thread worker([&] { ready.set_value(player.init()); });
        const bool ok = ready.get_future().get();
        worker.join();
        const double t0 = probe::wall_now();
        log.mark("ready", t0);
        if (!ok) {
            std::fprintf(stderr, "probe_pulse: initialising failed\n");
            status = 1;
        } else if (args.mode == probe::Mode::play) {
            const auto at = probe::schedule(args.seed);
            for (size_t i = 0; i < at.size(); ++i) {
                // Each moment is counted from t0, not from the previous play, so a late play does
                // not shift those after it.
                probe::sleep_until_wall(t0 + at[i]);
                log.play(static_cast<int>(i), probe::wall_now());
                player.play();
            }
            // Lets the last 150 ms cue sound before close() disconnects.
            probe::sleep_until_wall(probe::wall_now() + 0.4);
        }
        // Also runs after a failed init(), and in init mode straight after "ready".
        player.close();
    } else {
        log.mark("ready", probe::wall_now());
    }
    log.mark("done", probe::wall_now());
    log.flush();
    return status;
}
