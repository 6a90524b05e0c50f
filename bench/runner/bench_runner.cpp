// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures start-up (exec to first frame, peak resident memory) and idle cost (CPU time and
// voluntary context switches over 10 s) of the game beside a bare Qt window, runs interleaved.
// Usage: bench_runner GAME BARE_WINDOW [RUNS]. Needs an X server and xdotool.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// Each measurement launches a fresh process through spawn, reads its standard output over a pipe,
// and waits in readFirstFrame for the timestamp it prints. measureStartUp subtracts its own
// earlier clock reading from that timestamp and takes peak memory from the child's exit record.
// measureIdle instead leaves the process running and subtracts two samples of its counters under
// /proc. main reduces the start-up figures to medians and prints two Markdown tables. A failed
// launch or a missing timestamp ends the whole run.
extern char** environ;

namespace {

// The monotonic clock has one origin for all processes on the machine, so this value can be
// subtracted from the one a child prints.
long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Whoever receives a Child must both reap pid and close out.
struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
};

// command[0] has to be a path, since posix_spawn does not search PATH.
Child spawn(const std::vector<std::string>& command, bool exitAfterFirstFrame) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    if (exitAfterFirstFrame)
        env.emplace_back("BENCH_EXIT_AFTER_FIRST_FRAME=1");
    // These pointers lead into the strings of env and args, so both vectors must be complete
    // before the pointers are taken and must live until posix_spawn returns. Each array ends with
    // a null pointer, as exec requires.
    std::vector<char*> envp, argv;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = command;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    Child child;
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, a child that died without printing would never produce
    // end of file, and readFirstFrame would block forever.
    close(pipeFds[1]);
    child.out = fdopen(pipeFds[0], "r");
    return child;
}

long long readFirstFrame(Child& child) {
    long long ns = 0;
    // Blocks until the child prints its number; end of file or other text makes the result differ
    // from 1.
    if (std::fscanf(child.out, "%lld", &ns) != 1) {
        std::fprintf(stderr, "no first frame reported\n");
        std::exit(1);
    }
    return ns;
}

struct StartUp {
    double ms;
    double mib;
};

StartUp measureStartUp(const std::vector<std::string>& command) {
    // Read before spawn, so the cost of creating the process counts as start-up.
    const long long start = monotonicNs();
    Child child = spawn(command, true);
    const long long frame = readFirstFrame(child);
    int status = 0;
    rusage usage{};
    // wait4 yields the usage of this one child, not a total over all children. Linux gives
    // ru_maxrss in KiB, so 51200 becomes 50.0 MiB.
    wait4(child.pid, &status, 0, &usage);
    std::fclose(child.out);
    return {static_cast<double>(frame - start) / 1e6,
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

struct Usage {
    long long cpuNs = 0;
    long long switches = 0;
};

// Summed over all threads: on-CPU time from schedstat, voluntary switches from status.
Usage sample(pid_t pid) {
    Usage usage;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpu = 0;
        // The first field is the thread's time on the CPU in nanoseconds; it stays 0 if the file
        // cannot be read.
        schedstat >> onCpu;
        usage.cpuNs += onCpu;
        std::ifstream status(task.path() / "status");
        // The name must match at position 0, which keeps out the nonvoluntary_ctxt_switches line.
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                usage.switches += std::stoll(line.substr(line.find(':') + 1));
    }
    return usage;
}

Usage measureIdle(const std::vector<std::string>& command, bool startCountdown) {
    Child child = spawn(command, false);
    readFirstFrame(child);
    if (startCountdown) // the upper answer button of a window placed at the screen's corner
        if (std::system("xdotool mousemove 236 125 click 1") != 0)
            std::fprintf(stderr, "could not click the answer button\n");
    // Lets start-up work and the click die down before the first sample.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const Usage before = sample(child.pid);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const Usage after = sample(child.pid);
    kill(child.pid, SIGTERM);
    waitpid(child.pid, nullptr, 0);
    std::fclose(child.out);
    return {after.cpuNs - before.cpuNs, after.switches - before.switches};
}

// Takes a copy, so sorting leaves the caller's order alone. values must not be empty. With 21
// values the result is values[10]; with 4 it is the mean of values[1] and values[2].
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME BARE_WINDOW [RUNS]\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> game{argv[1]}, bare{argv[2]}, bareTimer{argv[2], "--timer"};
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;

    measureStartUp(game); // warm the file cache for both
    measureStartUp(bare);
    std::vector<double> gameMs, gameMib, bareMs, bareMib;
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so neither always runs on a cache the other warmed.
        for (int k = 0; k < 2; ++k) {
            // Round 0 runs the game and then the bare window, round 1 the reverse; every round
            // adds one result to each side.
            const bool gameTurn = (i + k) % 2 == 0;
            const StartUp s = measureStartUp(gameTurn ? game : bare);
            (gameTurn ? gameMs : bareMs).push_back(s.ms);
            (gameTurn ? gameMib : bareMib).push_back(s.mib);
        }
    }
    std::printf("| start-up (median of %d runs) | game | bare window | game / bare |\n", runs);
    std::printf("| --- | ---: | ---: | ---: |\n");
    std::printf("| exec to first frame | %.1f ms | %.1f ms | %.3f |\n", median(gameMs),
                median(bareMs), median(gameMs) / median(bareMs));
    std::printf("| peak resident memory | %.1f MiB | %.1f MiB | %.3f |\n\n", median(gameMib),
                median(bareMib), median(gameMib) / median(bareMib));

    std::printf("| idle, over 10 s | CPU time | voluntary context switches |\n");
    std::printf("| --- | ---: | ---: |\n");
    const struct {
        const char* name;
        const std::vector<std::string>& command;
        bool countdown;
    } idle[] = {{"game, waiting", game, false},
                {"bare window", bare, false},
                {"game, counting down", game, true},
                {"bare window with a 1 s timer", bareTimer, false}};
    for (const auto& scenario : idle) {
        const Usage u = measureIdle(scenario.command, scenario.countdown);
        std::printf("| %s | %.2f ms | %lld |\n", scenario.name, static_cast<double>(u.cpuNs) / 1e6,
                    u.switches);
    }
    return 0;
}
