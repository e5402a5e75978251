// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/master_move.h"

namespace vexlo {

MasterCandidate masterLevelMove(const Position& position) {
    return masterDeepMove(position, position.die, MASTER_WEIGHTS);
}

Position positionOfGame(const Game& game, Side side) {
    Position position = game.state;
    position.turn = turnOf(side);
    return position;
}

MasterCandidate masterMoveInGame(const Game& game, Side side, int32_t die) {
    Position position = positionOfGame(game, side);
    position.die = die;
    return masterLevelMove(position);
}

Move chooseMasterComputerMove(Game& game, int32_t die) {
    const MasterCandidate choice = masterMoveInGame(game, Side::Computer, die);
    GameState& state = game.state;
    state.weakMove = 0;
    state.bestMove = choice.move;
    state.bestScore = choice.chance;
    return choice.move;
}

} // namespace vexlo
