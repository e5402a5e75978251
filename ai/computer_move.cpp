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

Move Opponent::chooseComputerMove(const Position& position, int32_t level, SearchState& search) {
    if (isLookAheadLevel(level)) {
        return chooseMasterComputerMove(position, search);
    }
    search.bestMove = Move{};
    search.weakMove = 0;
    search.bestScore = NO_SCORE;
    // The first move of a game is never weak and does not advance the schedule.
    if (position.computerMoveCount >= 1) {
        search.weakMove = weakAtLevel(level, search.levelCycle) ? 1 : 0;
        search.levelCycle = search.levelCycle + 1 > LEVEL_CYCLE_LENGTH ? 1 : search.levelCycle + 1;
    }
    searchComputerJammerMoves(position, search);
    searchComputerRunnerMoves(position, search);
    search.scoreC = search.scoreA;
    search.lastContact = search.bestContact;
    search.scoreD = search.scoreB;
    return search.bestMove;
}

} // namespace vexlo
