// The Hint adviser: the human-side twins of the computer's searches, always at full strength,
// and the marks of the advised move.

#include "ai/opponent.h"
#include "ai/weights.h"
#include "core/runner_rule.h"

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

void Opponent::searchHumanRunnerMoves(int32_t die) {
    const Board& board = game_.liveBoard;
    for (int32_t lane = 1; lane <= 8; ++lane) {
        for (int32_t square = 1; square <= 10; ++square) {
            if (board[lane][square] != HUMAN_RUNNER) {
                continue;
            }
            const RunnerTarget target = runnerTarget(board, lane, square, Side::Human, die);
            if (target.outcome != RunnerOutcome::Blocked) {
                evaluateForHuman(lane, square, lane, target.square);
            }
        }
    }
}

} // namespace vexlo
