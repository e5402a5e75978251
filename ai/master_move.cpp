// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/master_move.h"

namespace vexlo {

Position positionWithMover(const Position& position, Side side) {
    Position seen = position;
    seen.turn = turnOf(side);
    return seen;
}

MasterCandidate masterMoveFor(const Position& position, Side side, int32_t die) {
    return masterDeepMove(positionWithMover(position, side), die, MASTER_WEIGHTS);
}

Move chooseMasterComputerMove(const Position& position, SearchState& search) {
    const MasterCandidate choice = masterMoveFor(position, Side::Computer, position.die);
    search.weakMove = 0;
    search.bestMove = choice.move;
    search.bestScore = choice.chance;
    return choice.move;
}

} // namespace vexlo
