// SPDX-License-Identifier: GPL-3.0-or-later
// The Master level's choice: one move in the starting and a crowded midgame position, the
// slowest move over every bench position, die and side, and the spread of move times over whole
// games Master plays against itself (the budget is 50 ms a move on one core); and the network's
// evaluation alone, in nanoseconds, that most of that time goes to.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "ai/master_move.h"
#include "ai/master_search.h"
#include "bench/bench_boards.h"
#include "core/notation.h"
#include "core/split_mix.h"
#include "core/step.h"
#include "engine/bench_positions.h"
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
                Position position = positionFromBoard(board, side);
                for (int32_t die = 0; die < 6; ++die) {
                    position.die = die;
                    const auto start = std::chrono::steady_clock::now();
                    benchmark::DoNotOptimize(masterLevelMove(position));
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

// Whole games of Master against itself from the starting position with fair dice drawn from a
// fixed seed; the counters give the mean, the 99th percentile and the slowest of the moves.
void BM_MasterMoveInPlayedGames(benchmark::State& run) {
    constexpr int32_t GAMES = 12;
    constexpr int32_t MOVE_LIMIT = 1000;
    std::vector<double> times;
    for (auto _ : run) {
        times.clear();
        uint64_t dice = 1;
        const auto roll = [&] {
            dice += SPLIT_MIX_STEP;
            return static_cast<int32_t>((splitMix(dice) >> 32) % DIE_FACES);
        };
        for (int32_t game = 0; game < GAMES; ++game) {
            Position position = startingPosition(game % 2 == 0 ? Side::Human : Side::Computer);
            position.die = roll();
            for (int32_t ply = 0; ply < MOVE_LIMIT; ++ply) {
                const Side mover = sideToMove(position);
                const auto start = std::chrono::steady_clock::now();
                const MasterCandidate choice = masterLevelMove(position);
                times.push_back(std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
                playMove(position, choice.move, roll());
                if (hasWon(position, mover)) {
                    break;
                }
            }
        }
    }
    std::sort(times.begin(), times.end());
    double total = 0.0;
    for (const double ms : times) {
        total += ms;
    }
    const size_t count = times.size();
    run.counters["moves"] = double(count);
    run.counters["mean_ms"] = count > 0 ? total / double(count) : 0.0;
    run.counters["p99_ms"] = count > 0 ? times[count * 99 / 100] : 0.0;
    run.counters["slowest_ms"] = count > 0 ? times.back() : 0.0;
}

// The positions every bench position reaches in one move of either side with any die: what the
// searches hand the network.
std::vector<Position> evaluatedPositions() {
    std::vector<Position> out;
    for (const std::string_view text : BENCH_POSITIONS) {
        std::string error;
        const std::optional<EnginePosition> parsed = parsePosition(positionWords(text), error);
        if (!parsed) {
            continue;
        }
        for (const Side side : {Side::Computer, Side::Human}) {
            const Position position = positionFromBoard(parsed->board, side);
            for (int32_t die = 0; die < DIE_FACES; ++die) {
                Board scratch;
                forEachDistinctMove(position, die, scratch, [&](const Move& move) {
                    Position after = position;
                    playMove(after, move);
                    out.push_back(after);
                    return true;
                });
            }
        }
    }
    return out;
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
