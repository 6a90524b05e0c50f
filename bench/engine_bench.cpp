// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the engine's own operations: a new game, an answer, a tick.

#include <benchmark/benchmark.h>

#include "quiz_form_state.h"
#include "uniform_random.h"

namespace {

// The engine alone, on a fixed seed, so only its own work counts.
struct Game {
    Game() { state.Form_Load(); }
    ClockSeededRandom random{[] { return std::uint64_t{1}; }};
    QuizFormState state{random};
};

void NewGame(benchmark::State& bench) {
    Game game;
    for (auto _ : bench)
        game.state.Command1_Click(2);
}
BENCHMARK(NewGame);

void Answer(benchmark::State& bench) {
    Game game;
    std::int16_t index = 0;
    for (auto _ : bench) {
        game.state.Option1_Click(index);
        index = static_cast<std::int16_t>(1 - index);
    }
}
BENCHMARK(Answer);

void Tick(benchmark::State& bench) {
    Game game;
    for (auto _ : bench) {
        game.state.Timer1_Timer();
        if (game.state.ElapsedSeconds == QuizFormState::kGameSeconds)
            game.state.Command1_Click(2);
    }
}
BENCHMARK(Tick);

} // namespace

BENCHMARK_MAIN();
