// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the shipped game from outside its process, as a player's X server sees it, beside a
// baseline Qt window: start-up to the first pixel of the window's colour on the server and peak
// memory (interleaved pairs), click-to-screen latency through XTest, wake-ups and CPU while idle,
// and memory over many games. Usage: bench_runner GAME BASELINE PAIRS CLICKS (0 CLICKS: start-up
// only)

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <sched.h>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "bench_layout.h"
#include "layout_table.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The game's layout, in pixels from the window's top left corner, from the game's own table.
using Rect = layout::PixelRect;
constexpr std::uint32_t kWindowColour = layout::rgbOf(layout::kWindowColour);
constexpr Rect kColourSpot{5, 5, 1, 1}; // left of the title, where only the window shows
constexpr Rect kUpperAnswer = layout::onWindow(layout::find("Option1", 0));
constexpr Rect kLowerAnswer = layout::onWindow(layout::find("Option1", 1));
constexpr Rect kHintList = layout::onWindow(layout::find(layout::Kind::ListBox));
constexpr Rect kScoreBox = layout::onWindow(layout::find("Text2", 1));
constexpr Rect kNewGame = layout::onWindow(layout::find("Command1", 2));
constexpr Rect kHintSpot = layout::onWindow(layout::find("Label1", 3));

class XServer {
public:
    XServer() : display_(XOpenDisplay(nullptr)) {
        if (!display_) {
            std::fprintf(stderr, "bench_runner: no X display\n");
            std::exit(2);
        }
        root_ = DefaultRootWindow(display_);
        int damageError = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &damageError)) {
            std::fprintf(stderr, "bench_runner: the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        // A window may be gone before its damage is created or destroyed; Xlib's own handler
        // would end the runner for that.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        // The server reports each new top-level window, its mapping and its end.
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~XServer() { XCloseDisplay(display_); }

    // The pixels of rect, relative to origin, as 0xRRGGBB.
    std::vector<std::uint32_t> grab(Rect r) const {
        XImage* image = XGetImage(display_, root_, originX_ + r.x, originY_ + r.y,
                                  static_cast<unsigned>(r.width), static_cast<unsigned>(r.height),
                                  AllPlanes, ZPixmap);
        std::vector<std::uint32_t> pixels;
        if (!image)
            return pixels;
        pixels.reserve(static_cast<size_t>(r.width * r.height));
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
        XDestroyImage(image);
        return pixels;
    }
    void moveTo(Rect r) const {
        XTestFakeMotionEvent(display_, -1, originX_ + r.x + r.width / 2,
                             originY_ + r.y + r.height / 2, CurrentTime);
        XSync(display_, False);
    }
    void button(bool down) const {
        XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
        XSync(display_, False);
    }
    void park() const {
        XTestFakeMotionEvent(display_, -1, 799, 599, CurrentTime);
        XSync(display_, False);
    }
    // From now on, reports the next drawing into the window that locate() found. The damage
    // ends with the window, so a window of a new process needs watch() again.
    void watch() {
        damage_ = XDamageCreate(display_, window_, XDamageReportNonEmpty);
        XSync(display_, False);
    }
    // Forgets the drawing reported so far: the next drawing into the window is reported anew.
    // A report already queued may be of drawing from before; dropReports() discards those.
    void forgetDrawing() const {
        XDamageSubtract(display_, damage_, None, None);
        XSync(display_, False);
    }
    void dropReports() const {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }
    // Sleeps until the server reports drawing into the watched window, or timeoutMs passes.
    // Waiting on the connection, not grabbing again and again, leaves the server and the core
    // to the program measured.
    bool waitForDrawing(double timeoutMs) const {
        const auto until = Clock::now() + std::chrono::duration<double, std::milli>(timeoutMs);
        for (;;) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == damageEvent_ + XDamageNotify)
                    return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::nanoseconds>(until - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            const timespec wait{static_cast<time_t>(left.count() / 1000000000),
                                static_cast<long>(left.count() % 1000000000)};
            ppoll(&connection, 1, &wait, nullptr);
        }
    }
    // Sleeps on the server's reports from a program's exec at start until the window's colour
    // shows at its colour spot, and returns the milliseconds from start to the report of the
    // drawing that showed it, or a negative number after timeoutMs. Each new top-level window
    // is watched from its creation, so none of its drawing goes unreported (a server that
    // paints a background on mapping reports that too); the spot is grabbed once per report of
    // drawing, never in between, which leaves the server and the cores to the program measured.
    double waitForFirstPixel(Clock::time_point start, double timeoutMs) {
        std::vector<Damage> damages;
        double shownAt = -1;
        for (bool check = false; shownAt < 0;) {
            double reportedAt = -1;
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == CreateNotify && event.xcreatewindow.parent == root_) {
                    damages.push_back(
                        XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty));
                } else if (event.type == MapNotify && event.xmap.event == root_) {
                    mapped_.push_back(event.xmap.window);
                } else if (event.type == damageEvent_ + XDamageNotify) {
                    // Forgotten before the grab, so drawing after it is reported anew.
                    XDamageSubtract(display_, reinterpret_cast<XDamageNotifyEvent&>(event).damage,
                                    None, None);
                    check = true;
                    reportedAt = reportedAt < 0 ? msSince(start) : reportedAt;
                }
            }
            if (check) {
                check = false;
                if (grab(kColourSpot) == std::vector<std::uint32_t>{kWindowColour}) {
                    shownAt = reportedAt;
                    break;
                }
                continue; // the grab's round trip may have brought more reports
            }
            const double left = timeoutMs - msSince(start);
            if (left <= 0)
                break;
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            const auto leftNs = static_cast<long long>(left * 1e6);
            const timespec wait{static_cast<time_t>(leftNs / 1000000000),
                                static_cast<long>(leftNs % 1000000000)};
            ppoll(&connection, 1, &wait, nullptr);
        }
        for (Damage damage : damages)
            XDamageDestroy(display_, damage);
        XSync(display_, False);
        return shownAt;
    }
    // Sleeps until every window mapped during the last waitForFirstPixel() is gone from the
    // screen, or timeoutMs passes, so that the next start begins on the bare screen.
    void waitUntilUnmapped(double timeoutMs) {
        const auto start = Clock::now();
        while (!mapped_.empty() && msSince(start) < timeoutMs) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                const Window gone = event.type == UnmapNotify     ? event.xunmap.window
                                    : event.type == DestroyNotify ? event.xdestroywindow.window
                                                                  : None;
                std::erase(mapped_, gone);
            }
            if (mapped_.empty())
                break;
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, 10);
        }
        mapped_.clear();
    }

    // Finds the mapped 487 x 337 top-level window and takes its corner as the origin.
    bool locate() {
        Window rootReturn, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, root_, &rootReturn, &parent, &children, &count))
            return false;
        bool found = false;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(display_, children[i], &a) && a.map_state == IsViewable &&
                a.width == layout::toPixels(layout::kClientWidth) &&
                a.height == layout::toPixels(layout::kClientHeight)) {
                window_ = children[i];
                if (std::find(mapped_.begin(), mapped_.end(), window_) == mapped_.end())
                    mapped_.push_back(window_);
                originX_ = a.x;
                originY_ = a.y;
                found = true;
            }
        }
        XFree(children);
        return found;
    }

private:
    Display* display_;
    Window root_;
    Window window_ = None;
    int damageEvent_ = 0;
    Damage damage_ = None;
    std::vector<Window> mapped_;
    int originX_ = 0, originY_ = 0;
};

struct Child {
    pid_t pid = -1;
};

// The cores the session is held to, which the programs measured get, and the runner's own when
// BENCH_RUNNER_CORE names one outside them: the runner then takes nothing from their cores but
// the programs' spawning and the X server's replies to it.
struct Cores {
    cpu_set_t measured{}, runner{};
    bool apart = false;
};
Cores cores;

void placeRunner() {
    sched_getaffinity(0, sizeof cores.measured, &cores.measured);
    const char* core = std::getenv("BENCH_RUNNER_CORE");
    if (!core || !*core)
        return;
    const int n = std::atoi(core);
    if (n < 0 || n >= CPU_SETSIZE || CPU_ISSET(n, &cores.measured))
        return;
    CPU_ZERO(&cores.runner);
    CPU_SET(n, &cores.runner);
    cores.apart = sched_setaffinity(0, sizeof cores.runner, &cores.runner) == 0;
}

Child spawn(const std::vector<std::string>& command) {
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    Child child;
    // The child takes the cores of the thread that spawns it.
    if (cores.apart)
        sched_setaffinity(0, sizeof cores.measured, &cores.measured);
    const int failed = posix_spawn(&child.pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (cores.apart)
        sched_setaffinity(0, sizeof cores.runner, &cores.runner);
    if (failed != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    return child;
}

// Peak resident memory in MiB, after ending the child.
double end(Child child) {
    kill(child.pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child.pid, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Presses on target, releases, and returns the milliseconds from the release until any of the
// watched areas shows something new on the server; negative when nothing changed in time. The
// time is taken when the server reports the drawing that changed them.
double clickLatency(const XServer& screen, Rect target, const std::vector<Rect>& watched,
                    double timeoutMs = 500) {
    screen.moveTo(target);
    screen.button(true);
    std::this_thread::sleep_for(milliseconds(25)); // the pressed look is drawn by now
    std::vector<std::vector<std::uint32_t>> before;
    for (Rect r : watched)
        before.push_back(screen.grab(r));
    screen.forgetDrawing();
    screen.dropReports(); // every report so far is of drawing before the release
    const auto start = Clock::now();
    screen.button(false);
    // Reports that come while the areas are compared are kept: dropping one would leave later
    // drawing unreported. A report of drawing already compared costs one more grab.
    while (screen.waitForDrawing(timeoutMs - msSince(start))) {
        const double ms = msSince(start);
        screen.forgetDrawing();
        for (size_t i = 0; i < watched.size(); ++i)
            if (screen.grab(watched[i]) != before[i])
                return ms;
    }
    return -1;
}

// The runner's own time on the CPU and its wake-ups so far, not its children's.
std::pair<double, long> runnerUsage() {
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    const auto ms = [](timeval t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms(self.ru_utime) + ms(self.ru_stime), self.ru_nvcsw};
}

double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto lo = static_cast<size_t>(std::floor(at));
    const auto hi = std::min(lo + 1, values.size() - 1);
    return values[lo] + (values[hi] - values[lo]) * (at - static_cast<double>(lo));
}

// The median with a distribution-free 95 % interval from the order statistics.
struct Summary {
    double median, low, high, min, max;
};
Summary summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const double n = static_cast<double>(values.size());
    const double half = 1.96 * std::sqrt(n) / 2;
    const auto lowRank = static_cast<size_t>(std::max(0.0, std::floor(n / 2 - half)));
    const auto highRank = static_cast<size_t>(std::min(n - 1, std::ceil(n / 2 + half)));
    return {quantile(values, 0.5), values[lowRank], values[highRank], values.front(),
            values.back()};
}

struct Usage {
    double cpuMs = 0;
    long long wakeUps = 0;
};

// Summed over all threads: time on the CPU, and the times a thread went to sleep and woke.
Usage sample(pid_t pid) {
    Usage usage;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpuNs = 0;
        schedstat >> onCpuNs;
        usage.cpuMs += static_cast<double>(onCpuNs) / 1e6;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                usage.wakeUps += std::stoll(line.substr(line.find(':') + 1));
    }
    return usage;
}

Usage over(pid_t pid, int seconds) {
    const Usage before = sample(pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const Usage after = sample(pid);
    return {(after.cpuMs - before.cpuMs) / seconds, (after.wakeUps - before.wakeUps) / seconds};
}

// VmRSS and VmHWM of a live process, in MiB.
std::pair<double, double> memory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    double rss = 0, hwm = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            rss = std::stod(line.substr(6)) / 1024.0;
        if (line.rfind("VmHWM:", 0) == 0)
            hwm = std::stod(line.substr(6)) / 1024.0;
    }
    return {rss, hwm};
}

Child startAndShow(XServer& screen, const std::vector<std::string>& command) {
    screen.dropReports();
    const auto start = Clock::now();
    Child child = spawn(command);
    if (screen.waitForFirstPixel(start, 10000) < 0) {
        std::fprintf(stderr, "bench_runner: no window appeared\n");
        std::exit(1);
    }
    std::this_thread::sleep_for(milliseconds(300)); // let the first frames settle
    if (!screen.locate()) {
        std::fprintf(stderr, "bench_runner: no window of the game's size\n");
        std::exit(1);
    }
    screen.watch();
    return child;
}

void printLatency(const char* what, const std::vector<double>& ms, int missed) {
    std::printf("| %s | %zu | %.2f ms | %.2f ms | %.2f ms | %d |\n", what, ms.size(),
                quantile(ms, 0.5), quantile(ms, 0.99), *std::max_element(ms.begin(), ms.end()),
                missed);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s GAME BASELINE PAIRS CLICKS\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> game{argv[1]}, baseline{argv[2]},
        baselineTimer{argv[2], "--timer"};
    const int pairs = std::atoi(argv[3]);
    const int clicks = std::atoi(argv[4]);
    placeRunner();
    XServer screen;
    screen.park();

    // Where the window appears, from one calibration run.
    {
        Child child = spawn(game);
        const auto start = Clock::now();
        while (!screen.locate() && msSince(start) < 10000)
            std::this_thread::sleep_for(milliseconds(5));
        end(child);
        screen.waitUntilUnmapped(2000);
    }

    // Start-up, interleaved pairs in alternating order; the first pair only warms the caches.
    std::vector<double> timeRatio, memoryRatio, gameMs, baselineMs, gameMib, baselineMib;
    std::vector<double> runnerMs, runnerWakeUps; // the runner's own, from spawn to first pixel
    for (int i = -1; i < pairs; ++i) {
        double ms[2], mib[2];
        for (int k = 0; k < 2; ++k) {
            const int which = (i + k) % 2 == 0 ? 0 : 1; // 0 the game, 1 the baseline
            std::this_thread::sleep_for(milliseconds(50));
            screen.dropReports(); // of the windows before
            const auto usedBefore = runnerUsage();
            const auto start = Clock::now();
            Child child = spawn(which == 0 ? game : baseline);
            ms[which] = screen.waitForFirstPixel(start, 10000);
            const auto usedAfter = runnerUsage();
            if (i >= 0) {
                runnerMs.push_back(usedAfter.first - usedBefore.first);
                runnerWakeUps.push_back(static_cast<double>(usedAfter.second - usedBefore.second));
            }
            if (ms[which] < 0) {
                std::fprintf(stderr, "bench_runner: no window appeared\n");
                return 1;
            }
            mib[which] = end(child);
            screen.waitUntilUnmapped(2000);
        }
        if (i < 0)
            continue;
        gameMs.push_back(ms[0]);
        baselineMs.push_back(ms[1]);
        gameMib.push_back(mib[0]);
        baselineMib.push_back(mib[1]);
        timeRatio.push_back(ms[0] / ms[1]);
        memoryRatio.push_back(mib[0] / mib[1]);
    }
    const Summary t = summarise(timeRatio), m = summarise(memoryRatio);
    std::printf("| start-up, %d interleaved pairs | game | baseline | game / baseline: median "
                "[95 %% interval] | min | max |\n",
                pairs);
    std::printf("| --- | ---: | ---: | ---: | ---: | ---: |\n");
    std::printf("| exec to first pixel on the X server | %.1f ms | %.1f ms | **%.3f** [%.3f, "
                "%.3f] | %.3f | %.3f |\n",
                quantile(gameMs, 0.5), quantile(baselineMs, 0.5), t.median, t.low, t.high, t.min,
                t.max);
    std::printf("| peak resident memory | %.1f MiB | %.1f MiB | **%.3f** [%.3f, %.3f] | %.3f | "
                "%.3f |\n\n",
                quantile(gameMib, 0.5), quantile(baselineMib, 0.5), m.median, m.low, m.high, m.min,
                m.max);
    const double runnerTotal = std::accumulate(runnerMs.begin(), runnerMs.end(), 0.0);
    std::printf("The runner waits on the X server's reports: from each spawn to the first pixel "
                "it woke %.0f times (median) and used %.2f ms of CPU (mean), %s.\n\n",
                quantile(runnerWakeUps, 0.5),
                runnerMs.empty() ? 0.0 : runnerTotal / static_cast<double>(runnerMs.size()),
                cores.apart ? "on a core of its own" : "on the cores of the programs measured");

    if (clicks == 0) // start-up alone
        return 0;

    // Click to screen.
    std::printf("| click (XTest release) to the change on the X server | clicks | median | "
                "99th percentile | max | clicks that changed nothing on screen |\n"
                "| --- | ---: | ---: | ---: | ---: | ---: |\n");
    {
        Child child = startAndShow(screen, game);
        std::vector<double> ms;
        int missed = 0;
        // The answers alternate. A losing pick at the first question while the score is already
        // 0 changes nothing on screen; such clicks are counted apart.
        for (int i = 0; i < clicks; ++i) {
            const double latency = clickLatency(screen, i % 2 ? kLowerAnswer : kUpperAnswer,
                                                {kQuestionCaption, kScoreBox});
            latency < 0 ? ++missed : (ms.push_back(latency), 0);
            std::this_thread::sleep_for(milliseconds(20));
        }
        printLatency("game, an answer", ms, missed);
        screen.moveTo(kHintSpot);
        screen.button(true);
        screen.button(false);
        std::this_thread::sleep_for(milliseconds(200));
        ms.clear();
        missed = 0;
        // A new order may begin with the question already shown and the same visible keys;
        // such a click changes nothing and is counted apart.
        for (int i = 0; i < clicks; ++i) {
            const double latency =
                clickLatency(screen, kNewGame, {kQuestionCaption, kHintList}, 300);
            latency < 0 ? ++missed : (ms.push_back(latency), 0);
            std::this_thread::sleep_for(milliseconds(20));
        }
        printLatency("game, \"Чисти\" with the hint list shown", ms, missed);
        end(child);
        screen.waitUntilUnmapped(2000);
    }
    {
        std::vector<double> ms;
        int missed = 0;
        for (int i = 0; i < clicks; ++i) {
            Child child = startAndShow(screen, game);
            const double latency = clickLatency(screen, kHintSpot, {kHintList});
            latency < 0 ? ++missed : (ms.push_back(latency), 0);
            end(child);
            screen.waitUntilUnmapped(2000);
        }
        printLatency("game, first reveal of the hint list (a new process each)", ms, missed);
    }
    {
        Child child = startAndShow(screen, {argv[2]});
        std::vector<double> ms;
        int missed = 0;
        for (int i = 0; i < clicks; ++i) {
            const double latency = clickLatency(screen, kBaselineLabel, {kBaselineLabel});
            latency < 0 ? ++missed : (ms.push_back(latency), 0);
            std::this_thread::sleep_for(milliseconds(20));
        }
        printLatency("baseline, a label's new text", ms, missed);
        end(child);
        screen.waitUntilUnmapped(2000);
    }
    screen.park();

    // Idle.
    std::printf("\n| idle, per second over 10 s | wake-ups (all threads) | CPU |\n"
                "| --- | ---: | ---: |\n");
    auto idle = [](const char* what, Usage u) {
        std::printf("| %s | %lld | %.3f ms |\n", what, u.wakeUps, u.cpuMs);
    };
    {
        Child child = startAndShow(screen, baseline);
        std::this_thread::sleep_for(milliseconds(1000));
        idle("baseline, shown", over(child.pid, 10));
        end(child);
        screen.waitUntilUnmapped(2000);
    }
    {
        Child child = startAndShow(screen, baselineTimer);
        std::this_thread::sleep_for(milliseconds(1000));
        idle("baseline rewriting a text box every second", over(child.pid, 10));
        end(child);
        screen.waitUntilUnmapped(2000);
    }
    std::pair<double, double> after10, after1000;
    {
        Child child = startAndShow(screen, game);
        std::this_thread::sleep_for(milliseconds(1000));
        idle("game, waiting for the first answer", over(child.pid, 10));
        screen.moveTo(kUpperAnswer);
        screen.button(true);
        screen.button(false);
        const auto started = Clock::now();
        screen.park();
        std::this_thread::sleep_for(milliseconds(1500));
        idle("game, counting down", over(child.pid, 10));
        std::this_thread::sleep_for(milliseconds(62000) - (Clock::now() - started));
        idle("game, over", over(child.pid, 10));

        // Memory over many games, each an answer and a new game through the window.
        for (int g = 1; g <= 1000; ++g) {
            screen.moveTo(kUpperAnswer);
            screen.button(true);
            screen.button(false);
            screen.moveTo(kNewGame);
            screen.button(true);
            screen.button(false);
            std::this_thread::sleep_for(milliseconds(2));
            if (g == 10 || g == 1000) {
                std::this_thread::sleep_for(milliseconds(300));
                (g == 10 ? after10 : after1000) = memory(child.pid);
            }
        }
        end(child);
        screen.waitUntilUnmapped(2000);
    }
    std::printf("\n| memory of one game process | resident | peak |\n| --- | ---: | ---: |\n");
    std::printf("| after 10 games | %.2f MiB | %.2f MiB |\n", after10.first, after10.second);
    std::printf("| after 1000 games | %.2f MiB | %.2f MiB |\n", after1000.first, after1000.second);
    return 0;
}
