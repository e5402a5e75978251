// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's and Hint's searches and one evaluator call, in the starting position and in a
// crowded midgame position taken from a played game.

#include <benchmark/benchmark.h>

#include <string>

#include "ai/opponent.h"
#include "bench/bench_boards.h"
#include "core/notation.h"
#include "ui/recording_presentation.h"

namespace vexlo {
namespace {

using bench::MIDGAME;
using bench::START;

// Measures the computer's search, the Hint search and a single evaluator call on fixed positions.
// Each benchmark builds one Bench, which joins a game on a simulated clock to an opponent and
// loads the position from notation. The loops call the opponent directly, so no turns are played
// and the result is read from the game's state.
struct Bench {
    RecordingPresentation view;
    SimulatedClock clock;
    Game game{view, clock};
    Opponent opponent{game};

    explicit Bench(const char* position) {
        view.recording = false;
        std::string error;
        game.state.board = *boardFromNotation(position, error);
        game.state.gameActive = 1;
    }
};

void computerSearch(benchmark::State& run, const char* position) {
    Bench bench(position);
    int32_t die = 0;
    for (auto _ : run) {
        // Set again before each search, so that every iteration starts from the same count.
        bench.game.state.computerMoveCount = 3;
        bench.opponent.chooseComputerMove(die);
        benchmark::DoNotOptimize(bench.game.state.bestMove);
        // Steps through faces 0..5 in turn, so the reported time is an average over the six dice.
        die = (die + 1) % 6;
    }
    run.counters["evals/search"] =
        benchmark::Counter(double(bench.opponent.evaluations()) / double(run.iterations()));
}

void BM_ComputerSearchStart(benchmark::State& run) {
    computerSearch(run, START);
}
void BM_ComputerSearchMidgame(benchmark::State& run) {
    computerSearch(run, MIDGAME);
}

void BM_HintSearch(benchmark::State& run) {
    Bench bench(START);
    int32_t die = 0;
    for (auto _ : run) {
        bench.opponent.adviseHumanMove(die);
        benchmark::DoNotOptimize(bench.game.state.bestMove);
        die = (die + 1) % 6;
    }
}

void BM_EvaluatorCall(benchmark::State& run) {
    Bench bench(MIDGAME);
    for (auto _ : run) {
        // Lowered again each time, so that a score left by the previous iteration does not carry
        // over.
        bench.game.state.bestScore = -100.0f;
        bench.opponent.evaluateForComputer(4, 8, 5, 7);
        benchmark::DoNotOptimize(bench.game.state.bestScore);
    }
}

BENCHMARK(BM_ComputerSearchStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputerSearchMidgame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluatorCall)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace vexlo
