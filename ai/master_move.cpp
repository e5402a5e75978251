// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/master_move.h"

namespace vexlo {

MasterCandidate masterLevelMove(const Position& position) {
    // The deeper search picks among the one-ply leaders, but the chance returned is still the
    // chosen move's one-ply figure, so a rejected candidate may show a higher one.
    return masterDeepMove(position, position.die, MASTER_WEIGHTS);
}

Position positionWithMover(const Position& position, Side side) {
    Position seen = position;
    seen.turn = turnOf(side);
    return seen;
}

MasterCandidate masterMoveFor(const Position& position, Side side, int32_t die) {
    Position seen = positionWithMover(position, side);
    // masterLevelMove reads the die from the position, so it is set on the copy.
    seen.die = die;
    return masterLevelMove(seen);
}

Move chooseMasterComputerMove(const Position& position, SearchState& search) {
    const MasterCandidate choice = masterMoveFor(position, Side::Computer, position.die);
    // Clears a flag an earlier weak move may have left; levelCycle and the recorded scores stay as
    // they were.
    search.weakMove = 0;
    search.bestMove = choice.move;
    search.bestScore = choice.chance;
    return choice.move;
}

} // namespace vexlo
