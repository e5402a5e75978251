// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint adviser: the player's twins of the computer's searches, always at full strength.

#include "ai/opponent.h"
#include "ai/weights.h"

namespace vexlo {

Move Opponent::adviseHumanMove(int32_t die) {
    GameState& state = game_.state;
    state.bestScore = NO_SCORE;
    state.bestMove = Move{};
    searchHumanJammerMoves(die);
    searchHumanRunnerMoves(die);
    return state.bestMove;
}

} // namespace vexlo
