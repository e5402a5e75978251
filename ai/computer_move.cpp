// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's choice: the level schedule decides whether this move is a weak one, both
// searches feed the evaluator and the values the next searches need are recorded.

#include "ai/master_move.h"
#include "ai/opponent.h"
#include "ai/weights.h"
#include "core/levels.h"

namespace vexlo {

namespace {

bool weakAtLevel(int32_t level, int32_t levelCycle) {
    const LevelInfo* info = levelInfo(level);
    return info != nullptr && levelCycle > info->weakAbove;
}

} // namespace

Opponent::Opponent(Game& game) : game_(game) {
    game_.setComputerPlayer(this);
}

Opponent::~Opponent() {
    game_.setComputerPlayer(nullptr);
}

Move Opponent::chooseComputerMove(int32_t die) {
    if (isLookAheadLevel(game_.presentation().currentLevel())) {
        return chooseMasterComputerMove(game_, die);
    }
    GameState& state = game_.state;
    state.bestMove = Move{};
    state.weakMove = 0;
    state.bestScore = NO_SCORE;
    // The first move of a game is never weak and does not advance the schedule.
    if (state.computerMoveCount >= 1) {
        state.weakMove = weakAtLevel(game_.presentation().currentLevel(), state.levelCycle) ? 1 : 0;
        state.levelCycle = state.levelCycle + 1 > LEVEL_CYCLE_LENGTH ? 1 : state.levelCycle + 1;
    }
    searchComputerJammerMoves(die);
    searchComputerRunnerMoves(die);
    state.scoreC = state.scoreA;
    state.lastContact = state.bestContact;
    state.scoreD = state.scoreB;
    return state.bestMove;
}

} // namespace vexlo
