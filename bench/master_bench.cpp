// SPDX-License-Identifier: GPL-3.0-or-later
// The Master level's choice: one move in the starting and a crowded midgame position, the
// slowest move over every bench position, die and side, and the spread of move times over whole
// games Master plays against itself (the budget is 50 ms a move on one core); and the network's
// evaluation alone, in nanoseconds, that most of that time goes to.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "ai/master_move.h"
#include "ai/master_search.h"
#include "bench/bench_boards.h"
#include "bench/master_timing.h"
#include "core/notation.h"
#include "engine/position.h"

namespace vexlo {
namespace {

using bench::MIDGAME;
using bench::START;

void masterMoveIn(benchmark::State& run, const char* board) {
    std::string error;
    Position position = positionFromBoard(*boardFromNotation(board, error), Side::Computer);
    position.die = 0;
    for (auto _ : run) {
        benchmark::DoNotOptimize(masterLevelMove(position));
        position.die = (position.die + 1) % 6;
    }
}

void BM_MasterMoveStart(benchmark::State& run) {
    masterMoveIn(run, START);
}
void BM_MasterMoveMidgame(benchmark::State& run) {
    masterMoveIn(run, MIDGAME);
}

void reportTimes(benchmark::State& run, const MoveTimes& times) {
    const TimeSummary summary = summaryOf(times.ms);
    run.counters["moves"] = double(summary.count);
    run.counters["mean_ms"] = summary.mean;
    run.counters["p99_ms"] = summary.p99;
    run.counters["slowest_ms"] = summary.slowest;
}

// Every bench position with every die, for each side that may choose there.
void BM_MasterMoveOverBenchPositions(benchmark::State& run) {
    MoveTimes times;
    for (auto _ : run) {
        times = masterMovesOverBenchPositions();
    }
    reportTimes(run, times);
}

// Whole games of Master against itself from the starting position with fair dice drawn from a
// fixed seed.
void BM_MasterMoveInPlayedGames(benchmark::State& run) {
    MoveTimes times;
    for (auto _ : run) {
        times = masterMovesInPlayedGames(12);
    }
    reportTimes(run, times);
}

// The network's output for features already taken: the hidden layer's sums over the inputs that
// are not 0, its sigmoids and the output.
void BM_WinNetworkEvaluation(benchmark::State& run) {
    std::vector<WinFeatures> features;
    for (const Position& position : evaluatedPositions()) {
        winFeatures(position, features.emplace_back());
    }
    size_t at = 0;
    for (auto _ : run) {
        benchmark::DoNotOptimize(winChanceOf(MASTER_WEIGHTS, features[at]));
        at = at + 1 == features.size() ? 0 : at + 1;
    }
}

// A position's whole judgement as the searches ask it: the features and the network.
void BM_WinChanceOfPosition(benchmark::State& run) {
    const std::vector<Position> positions = evaluatedPositions();
    size_t at = 0;
    for (auto _ : run) {
        benchmark::DoNotOptimize(winChance(MASTER_WEIGHTS, positions[at]));
        at = at + 1 == positions.size() ? 0 : at + 1;
    }
}

BENCHMARK(BM_WinNetworkEvaluation)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_WinChanceOfPosition)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_MasterMoveStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterMoveMidgame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterMoveOverBenchPositions)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MasterMoveInPlayedGames)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace vexlo
