// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/master_timing.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "ai/master_move.h"
#include "ai/master_rollout.h"
#include "ai/master_search.h"
#include "ai/win_chance.h"
#include "core/notation.h"
#include "core/split_mix.h"
#include "core/step.h"
#include "engine/bench_positions.h"

namespace vexlo {

namespace {

// FNV-1a over 32-bit words.
constexpr uint64_t FOLD_START = 0xcbf29ce484222325ull;
// The word goes in lowest byte first: 0x01020304 is folded as 04, 03, 02, 01. The bytes come from
// shifts, not from memory, so the machine's byte order doesn't affect the result. Each step
// depends on the hash so far, so the same words in another order give another signature.
uint64_t fold(uint64_t hash, uint32_t word) {
    for (int32_t byte = 0; byte < 4; ++byte) {
        hash = (hash ^ ((word >> (8 * byte)) & 0xffu)) * 0x100000001b3ull;
    }
    return hash;
}

// A float's bits (Emscripten's library has no std::bit_cast yet).
uint32_t bitsOf(float value) {
    uint32_t bits;
    // Copying the bytes keeps within the aliasing rules, which reading the float through an
    // integer pointer would break.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The chance is folded by its bits as well as the move, so a run that picks the same moves with a
// chance differing in its last bit still gets another signature.
uint64_t foldChoice(uint64_t hash, const MasterCandidate& choice) {
    hash = fold(hash, static_cast<uint32_t>(choice.move.fromLane));
    hash = fold(hash, static_cast<uint32_t>(choice.move.fromSquare));
    hash = fold(hash, static_cast<uint32_t>(choice.move.toLane));
    hash = fold(hash, static_cast<uint32_t>(choice.move.toSquare));
    return fold(hash, bitsOf(choice.chance));
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Each bench position's board, in the table's order.
std::vector<Board> benchBoards() {
    std::vector<Board> boards;
    for (const std::string_view text : BENCH_POSITIONS) {
        std::string error;
        // The board is the text up to the first space; without a space, find gives npos and substr
        // keeps the whole text. An entry that doesn't parse is left out, so indexes into the
        // result count parsed boards only.
        const std::optional<Board> board = boardFromNotation(text.substr(0, text.find(' ')), error);
        if (board) {
            boards.push_back(*board);
        }
    }
    return boards;
}

bool holds(const Board& board, int32_t code) {
    for (int32_t lane = 1; lane <= PLAY_LANES; ++lane) {
        for (int32_t square = 1; square <= PLAY_SQUARES; ++square) {
            if (board[lane][square] == code) {
                return true;
            }
        }
    }
    return false;
}

// Whether `side` may be the one to choose on `board`: never with the other's markers on it.
bool mayChoose(const Board& board, Side side) {
    return side == Side::Computer
               ? !holds(board, COMPUTER_MOVED_JAMMER) && !holds(board, CLOSED_TO_HUMAN)
               : !holds(board, HUMAN_MOVED_JAMMER) && !holds(board, CLOSED_TO_COMPUTER);
}

} // namespace

MasterCandidate levelChoice(const Position& position) {
    return masterLevelMove(position);
}

MasterCandidate rolloutChoice(const Position& position) {
    return masterRolloutMove(position, position.die, MASTER_WEIGHTS);
}

// Sides aren't filtered by mayChoose here, unlike in masterMovesOverBenchPositions. The order of
// boards, sides, dice and moves carries into networkSignature, so changing it changes that
// signature.
std::vector<Position> evaluatedPositions() {
    std::vector<Position> out;
    for (const Board& board : benchBoards()) {
        for (const Side side : {Side::Computer, Side::Human}) {
            const Position position = positionFromBoard(board, side);
            for (int32_t die = 0; die < DIE_FACES; ++die) {
                Board scratch;
                forEachDistinctMove(position, die, scratch, [&](const Move& move) {
                    // Each move is played on its own copy, so every result is one move away from
                    // the same position.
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

MoveTimes masterMovesOverBenchPositions(int32_t every, MasterChooser choose) {
    MoveTimes result;
    result.signature = FOLD_START;
    const std::vector<Board> boards = benchBoards();
    // With 8 this takes boards 0, 8, 16 and so on. A step of 0 would never advance, so anything
    // below 1 counts as 1.
    for (size_t at = 0; at < boards.size(); at += static_cast<size_t>(std::max(every, 1))) {
        for (const Side side : {Side::Computer, Side::Human}) {
            if (!mayChoose(boards[at], side)) {
                continue;
            }
            Position position = positionFromBoard(boards[at], side);
            for (int32_t die = 0; die < DIE_FACES; ++die) {
                position.die = die;
                const auto start = std::chrono::steady_clock::now();
                const MasterCandidate choice = choose(position);
                // The clock is read before push_back runs, so neither the vector's growth nor the
                // folding below is counted in the time.
                result.ms.push_back(millisecondsSince(start));
                result.signature = foldChoice(result.signature, choice);
            }
        }
    }
    return result;
}

MoveTimes masterMovesInPlayedGames(int32_t games, MasterChooser choose) {
    // A game nobody has won after this many moves is dropped there, but its times and choices stay
    // in the result.
    constexpr int32_t MOVE_LIMIT = 1000;
    MoveTimes result;
    result.signature = FOLD_START;
    // One dice sequence runs through all the games, so a game's length decides which rolls the
    // later ones get.
    uint64_t dice = 1;
    const auto roll = [&] {
        dice += SPLIT_MIX_STEP;
        // The upper 32 bits modulo DIE_FACES give a die from 0 to DIE_FACES - 1.
        return static_cast<int32_t>((splitMix(dice) >> 32) % DIE_FACES);
    };
    for (int32_t game = 0; game < games; ++game) {
        Position position = startingPosition(game % 2 == 0 ? Side::Human : Side::Computer);
        position.die = roll();
        for (int32_t ply = 0; ply < MOVE_LIMIT; ++ply) {
            // Taken before the move is played, because the win check below asks about the side
            // that has just moved.
            const Side mover = sideToMove(position);
            const auto start = std::chrono::steady_clock::now();
            const MasterCandidate choice = choose(position);
            result.ms.push_back(millisecondsSince(start));
            result.signature = foldChoice(result.signature, choice);
            playMove(position, choice.move, roll());
            if (hasWon(position, mover)) {
                break;
            }
        }
    }
    return result;
}

// The times are taken by value, so sorting them leaves the caller's in playing order; printTimes
// still reads the first move's time from the front.
TimeSummary summaryOf(std::vector<double> times) {
    TimeSummary summary;
    summary.count = times.size();
    // With no times the summary stays all zeros, which avoids a division by zero and back() on an
    // empty vector.
    if (times.empty()) {
        return summary;
    }
    std::sort(times.begin(), times.end());
    double total = 0.0;
    for (const double ms : times) {
        total += ms;
    }
    summary.mean = total / static_cast<double>(times.size());
    // The index rounds down and stays below the size: 200 times give index 198, while up to 100
    // times give the last one, so p99 then equals the slowest.
    summary.p99 = times[times.size() * 99 / 100];
    summary.slowest = times.back();
    return summary;
}

uint64_t networkSignature(const std::vector<Position>& positions) {
    uint64_t hash = FOLD_START;
    for (const Position& position : positions) {
        WinFeatures features;
        winFeatures(position, features);
        std::array<float, WIN_HIDDEN> hidden{};
        // This call has to come before the loop below, which folds the hidden activations it
        // writes through the pointer.
        hash = fold(hash, bitsOf(winChanceOf(MASTER_WEIGHTS, features, hidden.data())));
        for (const float activation : hidden) {
            hash = fold(hash, bitsOf(activation));
        }
        hash = fold(hash, bitsOf(winChance(MASTER_WEIGHTS, position)));
    }
    return hash;
}

double networkNanoseconds(const std::vector<Position>& positions, int32_t rounds) {
    std::vector<WinFeatures> features(positions.size());
    // Features are worked out before the clock starts, so only the network is timed.
    for (size_t i = 0; i < positions.size(); ++i) {
        winFeatures(positions[i], features[i]);
    }
    float sink = 0.0f;
    const auto start = std::chrono::steady_clock::now();
    for (int32_t round = 0; round < rounds; ++round) {
        for (const WinFeatures& taken : features) {
            sink += winChanceOf(MASTER_WEIGHTS, taken);
        }
    }
    const double ms = millisecondsSince(start);
    volatile float kept = sink; // the sum is used, so no evaluation is left out
    (void)kept;
    // Milliseconds times 1e6 are nanoseconds: 20 rounds of 5,000 positions in 50 ms make 500 ns
    // each. Rounds and positions must both be above 0, as their product is the divisor.
    return ms * 1e6 / (static_cast<double>(rounds) * static_cast<double>(features.size()));
}

double judgementNanoseconds(const std::vector<Position>& positions, int32_t rounds) {
    float sink = 0.0f;
    const auto start = std::chrono::steady_clock::now();
    for (int32_t round = 0; round < rounds; ++round) {
        for (const Position& position : positions) {
            // Features are worked out inside the timed loop here, so the excess over
            // networkNanoseconds is roughly their cost.
            sink += winChance(MASTER_WEIGHTS, position);
        }
    }
    const double ms = millisecondsSince(start);
    volatile float kept = sink;
    (void)kept;
    return ms * 1e6 / (static_cast<double>(rounds) * static_cast<double>(positions.size()));
}

} // namespace vexlo
