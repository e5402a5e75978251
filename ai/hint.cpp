// The Hint adviser: the human-side twins of the computer's searches, always at full strength,
// and the marks of the advised move.

#include "ai/opponent.h"
#include "ai/weights.h"

namespace vexlo {

void Opponent::adviseHumanMove(int32_t die) {
    GameState& state = game_.state;
    state.bestScore = NO_SCORE;
    state.bestMove = Move{};
    searchHumanJammerMoves(die);
    searchHumanRunnerMoves(die);
}

void Opponent::onHint() {
    GameState& state = game_.state;
    if (state.turn != HUMAN_TURN) {
        return;
    }
    state.hintMove = Move{};
    adviseHumanMove(state.die);
    state.hintMove = state.bestMove;
    const Move& move = state.bestMove;
    const int32_t originCode = game_.liveBoard[move.fromLane][move.fromSquare];
    Presentation& view = game_.presentation();
    if (originCode == JAMMER) {
        view.paintHintMark(move.fromLane, move.fromSquare);
        view.paintHintMark(move.toLane, move.toSquare);
    } else if (move.toSquare == 11 || originCode == HUMAN_RUNNER) {
        // A runner's way is fixed by the die: only the runner is marked.
        view.paintHintMark(move.fromLane, move.fromSquare);
        state.hintMove.toLane = 0;
        state.hintMove.toSquare = 0;
    }
}

} // namespace vexlo
