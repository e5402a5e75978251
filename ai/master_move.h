// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Master level in a game: the look-ahead's choice for either side on the live board.

#include <cstdint>

#include "ai/master_search.h"
#include "core/game.h"

namespace vexlo {

// The Master level's choice in `position` with its die, and the move's one-ply expected chance
// (all zeros when the side has no move): the one search behind the level, Hint at Master, the
// review's "Master's move" and `match`.
MasterCandidate masterLevelMove(const Position& position);

// The game's position with `side` to move, as the look-ahead sees it.
Position positionOfGame(const Game& game, Side side);

// Master's move for `side` with the die in the game's position, with its expected win chance
// (all zeros when the side has no move).
MasterCandidate masterMoveInGame(const Game& game, Side side, int32_t die);

// The computer's choice at Master: the look-ahead instead of the greedy searches and the level
// schedule. Leaves the move in bestMove and its win chance in bestScore, as the searches do.
Move chooseMasterComputerMove(Game& game, int32_t die);

} // namespace vexlo
