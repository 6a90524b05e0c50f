// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cues through PulseAudio's own interface (PipeWire serves it too): each cue is uploaded
// once into the server's sample cache and then played by name, so a cue costs one short
// message and the server mixes it in at once. The library is loaded only when the sounds are
// first opened, so a game that never plays loads nothing of it, and its start is not delayed.

#include "cue_output.h"

#include <dlfcn.h>
#include <pulse/pulseaudio.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cue_sounds.h"

namespace {

// How long opening, or closing, may wait on the server in all: one that answers slower than
// this is no use for cues heard at the moment, and closing the game must not wait on it.
constexpr long kDeadlineUs = 500000;
// A cached sample's name: this prefix, the process id, then the cue's name.
constexpr std::string_view kNamePrefix = "tarvelin-";
constexpr const char* kCueNames[kCueCount] = {"scored",       "wiped",     "ten-seconds",
                                              "five-seconds", "game-over", "new-game",
                                              "sounds-on",    "sounds-off"};

// The library's calls the output makes, looked up in the loaded library.
struct Pulse {
#define TARVELIN_PULSE_CALL(name) decltype(&::name) name = nullptr;
#define TARVELIN_PULSE_CALLS                                                                       \
    TARVELIN_PULSE_CALL(pa_threaded_mainloop_new)                                                  \
    TARVELIN_PULSE_CALL(pa_threaded_mainloop_free)                                                 \
    TARVELIN_PULSE_CALL(pa_threaded_mainloop_start)                                                \
    TARVELIN_PULSE_CALL(pa_threaded_mainloop_stop)                                                 \
    TARVELIN_PULSE_CALL(pa_threaded_mainloop_lock)                                                 \
    TARVELIN_PULSE_CALL(pa_threaded_mainloop_unlock)                                               \
    TARVELIN_PULSE_CALL(pa_threaded_mainloop_wait)                                                 \
    TARVELIN_PULSE_CALL(pa_threaded_mainloop_signal)                                               \
    TARVELIN_PULSE_CALL(pa_threaded_mainloop_get_api)                                              \
    TARVELIN_PULSE_CALL(pa_context_new)                                                            \
    TARVELIN_PULSE_CALL(pa_context_unref)                                                          \
    TARVELIN_PULSE_CALL(pa_context_connect)                                                        \
    TARVELIN_PULSE_CALL(pa_context_disconnect)                                                     \
    TARVELIN_PULSE_CALL(pa_context_get_state)                                                      \
    TARVELIN_PULSE_CALL(pa_context_set_state_callback)                                             \
    TARVELIN_PULSE_CALL(pa_context_errno)                                                          \
    TARVELIN_PULSE_CALL(pa_context_play_sample)                                                    \
    TARVELIN_PULSE_CALL(pa_context_remove_sample)                                                  \
    TARVELIN_PULSE_CALL(pa_context_get_sample_info_list)                                           \
    TARVELIN_PULSE_CALL(pa_operation_unref)                                                        \
    TARVELIN_PULSE_CALL(pa_operation_cancel)                                                       \
    TARVELIN_PULSE_CALL(pa_stream_new)                                                             \
    TARVELIN_PULSE_CALL(pa_stream_unref)                                                           \
    TARVELIN_PULSE_CALL(pa_stream_set_state_callback)                                              \
    TARVELIN_PULSE_CALL(pa_stream_connect_upload)                                                  \
    TARVELIN_PULSE_CALL(pa_stream_write)                                                           \
    TARVELIN_PULSE_CALL(pa_stream_finish_upload)                                                   \
    TARVELIN_PULSE_CALL(pa_stream_get_state)                                                       \
    TARVELIN_PULSE_CALL(pa_strerror)
    TARVELIN_PULSE_CALLS
#undef TARVELIN_PULSE_CALL

    // Loads the library once; false when it is not installed.
    bool load() {
        if (loaded)
            return true;
        void* library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        bool all = true;
#define TARVELIN_PULSE_CALL(name)                                                                  \
    name = reinterpret_cast<decltype(name)>(dlsym(library, #name));                                \
    all = all && name;
        TARVELIN_PULSE_CALLS
#undef TARVELIN_PULSE_CALL
        // Kept loaded: the library's own threads may outlive any one output.
        loaded = all;
        return loaded;
    }
    bool loaded = false;
};

class PulseOutput : public CueOutput {
public:
    bool open(std::string& why) override;
    void play(Cue cue) override;
    void close() override;
    ~PulseOutput() override { close(); }

private:
    // With the loop locked: a deadline kDeadlineUs from now for the waits that follow.
    pa_time_event* startDeadline();
    void endDeadline(pa_time_event* deadline);
    // With the loop locked: waits on it until done() holds or the deadline passes.
    template <typename Done> bool waitFor(Done done);
    bool upload(Cue cue, const std::string& name);
    void removeLeftSamples();
    std::string error() const { return pulse_.pa_strerror(pulse_.pa_context_errno(context_)); }
    // The callbacks run on the loop's own thread, which holds the loop's lock while they run.
    static void wake(PulseOutput* self) {
        self->pulse_.pa_threaded_mainloop_signal(self->loop_, 0);
    }

    Pulse pulse_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::array<std::string, kCueCount> names_;
    std::array<bool, kCueCount> uploaded_{};
    bool late_ = false; // the running deadline has passed
};

pa_time_event* PulseOutput::startDeadline() {
    late_ = false;
    timeval at{};
    gettimeofday(&at, nullptr);
    at.tv_usec += kDeadlineUs;
    at.tv_sec += at.tv_usec / 1000000;
    at.tv_usec %= 1000000;
    pa_mainloop_api* api = pulse_.pa_threaded_mainloop_get_api(loop_);
    return api->time_new(
        api, &at,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
            static_cast<PulseOutput*>(self)->late_ = true;
            wake(static_cast<PulseOutput*>(self));
        },
        this);
}

void PulseOutput::endDeadline(pa_time_event* deadline) {
    if (!deadline)
        return;
    pa_mainloop_api* api = pulse_.pa_threaded_mainloop_get_api(loop_);
    api->time_free(deadline);
}

template <typename Done> bool PulseOutput::waitFor(Done done) {
    while (!done() && !late_)
        pulse_.pa_threaded_mainloop_wait(loop_);
    return done();
}

// The server a session offers: the one named in the environment, else the socket in the
// session's runtime folder. Empty when there is none: the library would then make folders and
// links of its own in the home and temporary folders while it looked, and the game writes no
// file.
std::string sessionServer() {
    const char* named = std::getenv("PULSE_SERVER");
    if (named && *named)
        return named;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || *runtime != '/')
        return {};
    const std::string socket = std::string(runtime) + "/pulse/native";
    struct stat found {};
    if (stat(socket.c_str(), &found) != 0 || !S_ISSOCK(found.st_mode))
        return {};
    return "unix:" + socket;
}

bool PulseOutput::open(std::string& why) {
    const std::string server = sessionServer();
    if (server.empty())
        return false; // a machine without sound: nothing to say
    if (!pulse_.load()) {
        why = "PulseAudio's library (libpulse.so.0) is not installed";
        return false;
    }
    loop_ = pulse_.pa_threaded_mainloop_new();
    if (!loop_) {
        why = "PulseAudio's client could not be made";
        return false;
    }
    context_ = pulse_.pa_context_new(pulse_.pa_threaded_mainloop_get_api(loop_), "Тарвелин");
    if (!context_ || pulse_.pa_threaded_mainloop_start(loop_) < 0) {
        why = "PulseAudio's client could not be made";
        close();
        return false;
    }
    pulse_.pa_context_set_state_callback(
        context_, [](pa_context*, void* self) { wake(static_cast<PulseOutput*>(self)); }, this);
    pulse_.pa_threaded_mainloop_lock(loop_);
    pa_time_event* deadline = startDeadline();
    // The game never starts a sound server of its own: without one it plays silent.
    bool ready =
        pulse_.pa_context_connect(context_, server.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0;
    ready = ready && waitFor([this] {
                const pa_context_state_t state = pulse_.pa_context_get_state(context_);
                return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
            }) &&
            pulse_.pa_context_get_state(context_) == PA_CONTEXT_READY;
    bool all = ready;
    if (ready)
        removeLeftSamples();
    // Names of this process's own, removed again when the output closes.
    for (std::size_t i = 0; i < kCueCount && all; ++i) {
        names_[i] = std::string(kNamePrefix) + std::to_string(getpid()) + "-" + kCueNames[i];
        all = upload(static_cast<Cue>(i), names_[i]);
    }
    if (!ready)
        why = late_ ? std::string("the PulseAudio server did not answer in time")
                    : "no PulseAudio server: " + error();
    else if (!all)
        why = late_ ? std::string("the PulseAudio server did not take the sounds in time")
                    : "the PulseAudio server took no sound: " + error();
    endDeadline(deadline);
    pulse_.pa_threaded_mainloop_unlock(loop_);
    if (!all)
        close();
    return all;
}

// With the loop locked: removes the samples that a game which ended without closing its output
// (killed, or crashed) left in the server, which would otherwise keep them until it stops.
void PulseOutput::removeLeftSamples() {
    struct Listing {
        PulseOutput* output;
        std::vector<std::string> left;
        bool done = false;
    } listing{this, {}};
    pa_operation* listed = pulse_.pa_context_get_sample_info_list(
        context_,
        [](pa_context*, const pa_sample_info* info, int last, void* data) {
            auto* l = static_cast<Listing*>(data);
            if (last != 0) {
                l->done = true;
                wake(l->output);
                return;
            }
            const std::string_view name = info->name ? info->name : "";
            if (!name.starts_with(kNamePrefix))
                return;
            const long pid = std::strtol(name.data() + kNamePrefix.size(), nullptr, 10);
            if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                l->left.emplace_back(name);
        },
        &listing);
    if (!listed)
        return;
    // Cancelled, it calls back no more: listing is not used after this.
    if (!waitFor([&] { return listing.done; }))
        pulse_.pa_operation_cancel(listed);
    pulse_.pa_operation_unref(listed);
    for (const std::string& name : listing.left)
        if (pa_operation* removed =
                pulse_.pa_context_remove_sample(context_, name.c_str(), nullptr, nullptr))
            pulse_.pa_operation_unref(removed);
}

// With the loop locked: the cue's samples into the server's sample cache, under that name.
bool PulseOutput::upload(Cue cue, const std::string& name) {
    const std::vector<std::int16_t> samples = cue_sounds::samples(cue);
    const pa_sample_spec format{PA_SAMPLE_S16LE, cue_sounds::kSampleRate, 1};
    pa_stream* stream = pulse_.pa_stream_new(context_, name.c_str(), &format, nullptr);
    if (!stream)
        return false;
    pulse_.pa_stream_set_state_callback(
        stream, [](pa_stream*, void* self) { wake(static_cast<PulseOutput*>(self)); }, this);
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    const auto state = [&] { return pulse_.pa_stream_get_state(stream); };
    bool done =
        pulse_.pa_stream_connect_upload(stream, bytes) == 0 && waitFor([&] {
            return state() != PA_STREAM_UNCONNECTED && state() != PA_STREAM_CREATING;
        }) &&
        state() == PA_STREAM_READY &&
        pulse_.pa_stream_write(stream, samples.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0 &&
        pulse_.pa_stream_finish_upload(stream) == 0 &&
        waitFor([&] { return !PA_STREAM_IS_GOOD(state()); }) && state() == PA_STREAM_TERMINATED;
    pulse_.pa_stream_set_state_callback(stream, nullptr, nullptr);
    pulse_.pa_stream_unref(stream);
    uploaded_[cueIndex(cue)] = done;
    return done;
}

void PulseOutput::play(Cue cue) {
    if (!context_ || !uploaded_[cueIndex(cue)])
        return;
    pulse_.pa_threaded_mainloop_lock(loop_);
    if (pa_operation* played = pulse_.pa_context_play_sample(
            context_, names_[cueIndex(cue)].c_str(), nullptr, PA_VOLUME_NORM, nullptr, nullptr))
        pulse_.pa_operation_unref(played);
    pulse_.pa_threaded_mainloop_unlock(loop_);
}

// The server keeps a cached sample after its client has gone, so each is removed first; the
// server takes the requests in order, and a cue already started plays to its end.
void PulseOutput::close() {
    if (!loop_)
        return;
    if (context_) {
        pulse_.pa_threaded_mainloop_lock(loop_);
        struct Removals {
            PulseOutput* output;
            int waiting;
        } removals{this, 0};
        if (pulse_.pa_context_get_state(context_) == PA_CONTEXT_READY) {
            for (std::size_t i = 0; i < kCueCount; ++i) {
                if (!uploaded_[i])
                    continue;
                pa_operation* removed = pulse_.pa_context_remove_sample(
                    context_, names_[i].c_str(),
                    [](pa_context*, int, void* data) {
                        auto* r = static_cast<Removals*>(data);
                        --r->waiting;
                        wake(r->output);
                    },
                    &removals);
                if (removed) {
                    ++removals.waiting;
                    pulse_.pa_operation_unref(removed);
                }
            }
            pa_time_event* deadline = startDeadline();
            waitFor([&] {
                return removals.waiting == 0 ||
                       pulse_.pa_context_get_state(context_) != PA_CONTEXT_READY;
            });
            endDeadline(deadline);
        }
        pulse_.pa_context_set_state_callback(context_, nullptr, nullptr);
        pulse_.pa_context_disconnect(context_);
        pulse_.pa_threaded_mainloop_unlock(loop_);
    }
    // Stopping the loop also ends any callback still due, so removals is not used after this.
    pulse_.pa_threaded_mainloop_stop(loop_);
    if (context_)
        pulse_.pa_context_unref(context_);
    pulse_.pa_threaded_mainloop_free(loop_);
    context_ = nullptr;
    loop_ = nullptr;
    uploaded_ = {};
}

} // namespace

std::unique_ptr<CueOutput> systemCueOutput() {
    return std::make_unique<PulseOutput>();
}
