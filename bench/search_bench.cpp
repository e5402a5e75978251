// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's and Hint's searches and one evaluator call, in the starting position and in a
// crowded midgame position taken from a played game.

#include <benchmark/benchmark.h>

#include <string>

#include "ai/opponent.h"
#include "bench/bench_boards.h"
#include "core/levels.h"
#include "core/notation.h"

namespace vexlo {
namespace {

using bench::MIDGAME;
using bench::START;

// The players on one position, with the searches' group of the state they carry on.
struct Bench {
    Position position;
    SearchState search;
    Opponent opponent;

    explicit Bench(const char* board) {
        std::string error;
        position.board = *boardFromNotation(board, error);
    }
};

void computerSearch(benchmark::State& run, const char* board) {
    Bench bench(board);
    bench.position.turn = COMPUTER_TURN;
    bench.position.computerMoveCount = 3;
    for (auto _ : run) {
        bench.opponent.chooseComputerMove(bench.position, ID_LEVEL_ADVANCED, bench.search);
        benchmark::DoNotOptimize(bench.search.bestMove);
        bench.position.die = (bench.position.die + 1) % 6;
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
    bench.position.turn = HUMAN_TURN;
    for (auto _ : run) {
        bench.opponent.adviseHumanMove(bench.position, bench.search);
        benchmark::DoNotOptimize(bench.search.bestMove);
        bench.position.die = (bench.position.die + 1) % 6;
    }
}

void BM_EvaluatorCall(benchmark::State& run) {
    Bench bench(MIDGAME);
    bench.position.turn = COMPUTER_TURN;
    for (auto _ : run) {
        bench.search.bestScore = -100.0f;
        bench.opponent.evaluateForComputer(bench.position, bench.search, Move{4, 8, 5, 7});
        benchmark::DoNotOptimize(bench.search.bestScore);
    }
}

BENCHMARK(BM_ComputerSearchStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputerSearchMidgame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluatorCall)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace vexlo
