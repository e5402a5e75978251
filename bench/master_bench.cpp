// SPDX-License-Identifier: GPL-3.0-or-later
// The Master level's look-ahead: one move in the starting and a crowded midgame position, and
// the slowest move over every bench position, die and side (the budget is 50 ms on one core).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "ai/master_search.h"
#include "bench/bench_boards.h"
#include "core/notation.h"
#include "engine/bench_positions.h"
#include "engine/position.h"

namespace vexlo {
namespace {

using bench::MIDGAME;
using bench::START;

void masterMoveIn(benchmark::State& run, const char* board) {
    std::string error;
    const Position position = positionFromBoard(*boardFromNotation(board, error), Side::Computer);
    int32_t die = 0;
    for (auto _ : run) {
        benchmark::DoNotOptimize(masterMove(position, die, MASTER_WEIGHTS));
        die = (die + 1) % 6;
    }
}

void BM_MasterMoveStart(benchmark::State& run) {
    masterMoveIn(run, START);
}
void BM_MasterMoveMidgame(benchmark::State& run) {
    masterMoveIn(run, MIDGAME);
}

// Every bench position with every die, for each side that may choose there; the counters give
// the slowest and the mean move.
void BM_MasterMoveOverBenchPositions(benchmark::State& run) {
    double slowest = 0.0;
    double total = 0.0;
    int64_t moves = 0;
    for (auto _ : run) {
        for (const std::string_view text : BENCH_POSITIONS) {
            std::string error;
            const std::optional<EnginePosition> parsed = parsePosition(positionWords(text), error);
            if (!parsed) {
                run.SkipWithError(error.c_str());
                return;
            }
            const Board& board = parsed->board;
            for (const Side side : {Side::Computer, Side::Human}) {
                const bool held = side == Side::Computer
                                      ? boardHolds(board, COMPUTER_MOVED_JAMMER) ||
                                            boardHolds(board, CLOSED_TO_HUMAN)
                                      : boardHolds(board, HUMAN_MOVED_JAMMER) ||
                                            boardHolds(board, CLOSED_TO_COMPUTER);
                if (held) {
                    continue; // that side never chooses with the other's markers on the board
                }
                const Position position = positionFromBoard(board, side);
                for (int32_t die = 0; die < 6; ++die) {
                    const auto start = std::chrono::steady_clock::now();
                    benchmark::DoNotOptimize(masterMove(position, die, MASTER_WEIGHTS));
                    const double ms = std::chrono::duration<double, std::milli>(
                                          std::chrono::steady_clock::now() - start)
                                          .count();
                    slowest = std::max(slowest, ms);
                    total += ms;
                    ++moves;
                }
            }
        }
    }
    run.counters["slowest_ms"] = slowest;
    run.counters["mean_ms"] = moves > 0 ? total / double(moves) : 0.0;
    run.counters["moves"] = double(moves);
}

BENCHMARK(BM_MasterMoveStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterMoveMidgame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterMoveOverBenchPositions)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace vexlo
