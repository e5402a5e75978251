// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Master level as a player: the look-ahead's choice for either side of a position.

#include <cstdint>

#include "ai/master_search.h"
#include "core/game_state.h"
#include "core/position.h"

namespace vexlo {

// The Master level's choice in `position` with its die, and the move's one-ply expected chance
// (all zeros when the side has no move): the one search behind the level, Hint at Master, the
// review's "Master's move" and `match`.
MasterCandidate masterLevelMove(const Position& position);

// `position` with `side` to move, as the look-ahead sees it.
Position positionWithMover(const Position& position, Side side);

// Master's move for `side` with `die` in `position`, with its expected win chance (all zeros
// when the side has no move).
MasterCandidate masterMoveFor(const Position& position, Side side, int32_t die);

// The computer's choice at Master for the die of `position`: the look-ahead instead of the greedy
// searches and the level schedule. Leaves the move in bestMove and its win chance in bestScore,
// as the searches do.
Move chooseMasterComputerMove(const Position& position, SearchState& search);

} // namespace vexlo
