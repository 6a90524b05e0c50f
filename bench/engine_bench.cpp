// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the engine's own operations on in-memory lists: a new game, an answer, a tick.

#include <benchmark/benchmark.h>

#include "in_memory_lists.h"
#include "quiz_form_state.h"
#include "uniform_random.h"

namespace {

// The engine on its in-memory lists, with controls that do nothing, so only its own work counts.
class SilentControls : public InMemoryLists {
public:
    void setCaption(CaptionId, std::string_view) override {}
    void setText2(int, std::string_view) override {}
    void setText2ReadOnly(int, bool) override {}
    void setOption1Unselected(int) override {}
    void setFrame1Enabled(bool) override {}
    void setTimer1Enabled(bool) override {}
};

struct Game {
    Game() { state.Form_Load(); }
    SilentControls controls;
    ClockSeededRandom random{[] { return std::uint64_t{1}; }};
    QuizFormState state{controls, random};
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
