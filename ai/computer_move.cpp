// The computer's move: the level schedule decides whether this move is a weak one, both searches
// feed the evaluator, the values the next searches need are recorded, and the move is made.

#include "ai/opponent.h"
#include "ai/weights.h"

namespace vexlo {

namespace {

bool weakAtLevel(int32_t level, int32_t levelCycle) {
    switch (level) {
    case ID_LEVEL_BEGINNER:
        return true;
    case ID_LEVEL_INTERMEDIATE:
        return levelCycle > 2;
    case ID_LEVEL_ADVANCED:
        return levelCycle > 4;
    default:
        return false;
    }
}

} // namespace

Opponent::Opponent(Game& game) : game_(game) {
    game_.setComputerPlayer(this);
}

Opponent::~Opponent() {
    game_.setComputerPlayer(nullptr);
}

void Opponent::chooseComputerMove(int32_t die) {
    GameState& state = game_.state;
    state.bestMove = Move{};
    state.weakMove = 0;
    state.bestScore = NO_SCORE;
    // The first move of a game is never weak and does not advance the schedule.
    if (state.computerMoveCount >= 1) {
        state.weakMove = weakAtLevel(game_.presentation().currentLevel(), state.levelCycle) ? 1 : 0;
        state.levelCycle = state.levelCycle + 1 > 6 ? 1 : state.levelCycle + 1;
    }
    searchComputerJammerMoves(die);
    searchComputerRunnerMoves(die);
    state.scoreC = state.scoreA;
    state.lastContact = state.bestContact;
    state.scoreD = state.scoreB;
}

void Opponent::playComputerMove(int32_t die) {
    chooseComputerMove(die);
    GameState& state = game_.state;
    const Move move = state.bestMove;
    if (move.isNone()) {
        // No candidate was accepted: the computer passes and the board stays as it is.
        game_.passComputerMove();
    } else if (game_.liveBoard[move.fromLane][move.fromSquare] == JAMMER) {
        game_.applyComputerJammerMove(move, die);
    } else {
        game_.applyComputerRunnerMove(move);
    }
    state.undoUsed = 0;
}

} // namespace vexlo
