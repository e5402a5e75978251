// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint adviser: the player's twins of the computer's searches, always at full strength.

#include "ai/opponent.h"
#include "ai/weights.h"

namespace vexlo {

Move Opponent::adviseHumanMove(const Position& position, SearchState& search) {
    search.bestScore = NO_SCORE;
    search.bestMove = Move{};
    searchHumanJammerMoves(position, search);
    searchHumanRunnerMoves(position, search);
    return search.bestMove;
}

} // namespace vexlo
