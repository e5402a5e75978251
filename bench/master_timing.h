// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Master level costs, measured the same way on the desktop and in the browser's build:
// the positions the searches hand the network, the time of Master's move over the bench positions
// and over whole games, and signatures of the network's values and of Master's choices, which are
// equal wherever the arithmetic is the same to the bit.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ai/master_search.h"
#include "core/position.h"

namespace vexlo {

// The positions every bench position reaches in one move of either side with any die: what the
// searches hand the network.
std::vector<Position> evaluatedPositions();

// The times of a set of moves, in milliseconds, and the signature of the moves chosen.
struct MoveTimes {
    std::vector<double> ms;
    uint64_t signature = 0;
};

// A player of Master's kind: its choice for the side to move with the position's die.
using MasterChooser = MasterCandidate (*)(const Position& position);

// The Master level's choice, and the truncated rollouts' (`match`'s master-rollout).
MasterCandidate levelChoice(const Position& position);
MasterCandidate rolloutChoice(const Position& position);

// The player's move in every bench position with every die, for each side that may choose there.
// `every` takes one bench position in that many (1: all of them).
MoveTimes masterMovesOverBenchPositions(int32_t every = 1, MasterChooser choose = levelChoice);

// Whole games of the player against itself from the starting position, the first mover
// alternating, with fair dice drawn from a fixed seed.
MoveTimes masterMovesInPlayedGames(int32_t games, MasterChooser choose = levelChoice);

// The mean, the 99th percentile and the slowest of a set of times.
struct TimeSummary {
    size_t count = 0;
    double mean = 0.0;
    double p99 = 0.0;
    double slowest = 0.0;
};
TimeSummary summaryOf(std::vector<double> times);

// The bits of the network's judgement of every position, its output and its hidden layer, folded
// into one number.
uint64_t networkSignature(const std::vector<Position>& positions);

// Nanoseconds per evaluation of the network on features already taken, and of a position's whole
// judgement (its features and the network), over `positions` round and round `rounds` times.
double networkNanoseconds(const std::vector<Position>& positions, int32_t rounds);
double judgementNanoseconds(const std::vector<Position>& positions, int32_t rounds);

} // namespace vexlo
