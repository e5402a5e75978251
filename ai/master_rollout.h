// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Master level's choice by truncated rollouts: the one-ply judgement's best few moves are each
// played on several times for a number of turns, both sides choosing the network's greedy move for
// the die they roll, and the position reached is judged as the one-ply judgement judges the one a
// move leaves: over the six faces of the next die, the best move's chance by the network. A game
// that ends on the way counts as won or lost. With no turns played a continuation is exactly the
// one-ply judgement, so the rollouts only ever replace its guess about the next turns by play.
//
// Every candidate sees the same dice, continuation by continuation, drawn from the position
// itself, so two candidates differ by their moves and not by their luck, and the choice is a
// function of the position on any machine. The first turns' luck can also be taken out: at such a
// turn the greedy move is found for every face, and what the face rolled gained over the six
// faces' mean (by the network) is taken off the result; its mean is nothing whatever the
// continuation, so the estimate keeps its expectation and loses much of its spread. Nothing is
// allocated.

#include <array>
#include <cstdint>

#include "ai/master_search.h"
#include "ai/win_chance.h"
#include "core/position.h"

namespace vexlo {

// Who plays the continuations: the network's greedy move for the die (the move that leaves the
// opponent the least chance), or the Expert level's searches for either side.
enum class RolloutPolicy { Network, Expert };

struct MasterRollout {
    // The one-ply judgement's best moves looked at again (1 chooses the one-ply move).
    int32_t candidates = 6;
    // Only the candidates whose one-ply chance is within this of the best one's are rolled out:
    // the rollouts decide among the moves the judgement cannot tell apart, and a move it rates
    // far lower is never chosen on the luck of a few continuations.
    float margin = 1.0f;
    // The continuations of each candidate, each with dice of its own.
    int32_t continuations = 8;
    // The turns each continuation plays after the candidate, both sides counted.
    int32_t turns = 4;
    // The first turns of each continuation whose luck is taken out.
    int32_t luckTurns = 4;
    RolloutPolicy policy = RolloutPolicy::Network;
    // Further rounds (one continuation for every candidate) start only while fewer positions than
    // this have been judged by the network, so the work stays bounded in a crowded position; every
    // candidate always gets the same number of continuations.
    int64_t evaluationBudget = 60000;
};
constexpr int32_t MAX_ROLLOUT_CONTINUATIONS = 64;
constexpr int32_t MAX_ROLLOUT_TURNS = 400;
constexpr MasterRollout MASTER_ROLLOUT{};

// The die of a continuation's turn (0 is the opponent's turn right after the candidate) in the
// rollouts from a position whose seed is `seed`.
int32_t rolloutDie(uint64_t seed, int32_t continuation, int32_t turn);

// The seed of the rollouts from `position` with `die`: everything the game's rules read in it
// (the board, the side to move, the homes and the markers' moves), not the move counts.
uint64_t rolloutSeed(const Position& position, int32_t die);

struct MasterRolloutValues {
    // The one-ply judgement's leading candidates, best first, with their one-ply chances.
    std::array<MasterCandidate, MAX_MASTER_DEEP_CANDIDATES> leading{};
    // Each candidate's mean over its continuations: the mover's chance.
    std::array<float, MAX_MASTER_DEEP_CANDIDATES> value{};
    int32_t count = 0;
    // The continuations each candidate played.
    int32_t rounds = 0;
    // The positions the network judged in the rollouts.
    int64_t evaluations = 0;
};

// The rollouts of the leading candidates of `position` with `die`. With a single candidate (or
// none) nothing is rolled out: its value is its one-ply chance.
void masterRolloutValues(const Position& position, int32_t die, const WinNet& net,
                         const MasterRollout& rollout, MasterRolloutValues& out);

// The candidate with the best rollout value (equal ones in the one-ply order) with its one-ply
// chance, the chance the analysis and the candidates list give it; a Move of all zeros (the
// pass's chance) when the side has no move.
MasterCandidate masterRolloutMove(const Position& position, int32_t die, const WinNet& net,
                                  const MasterRollout& rollout = MASTER_ROLLOUT);

} // namespace vexlo
