// The runner-move search: every runner of the side to move, by ascending lane, that the die does
// not block is one candidate for that side's evaluator; a bear-off goes to square 0 (computer)
// or 11 (human).

#include "ai/opponent.h"
#include "core/runner_rule.h"

namespace vexlo {

template <Side mover> void Opponent::searchRunnerMoves(int32_t die) {
    constexpr int32_t runner = mover == Side::Computer ? COMPUTER_RUNNER : HUMAN_RUNNER;
    const Board& board = game_.liveBoard;
    for (int32_t lane = 1; lane <= 8; ++lane) {
        for (int32_t square = 1; square <= 10; ++square) {
            if (board[lane][square] != runner) {
                continue;
            }
            const RunnerTarget target = runnerTarget(board, lane, square, mover, die);
            if (target.outcome == RunnerOutcome::Blocked) {
                continue;
            }
            if constexpr (mover == Side::Computer) {
                evaluateForComputer(lane, square, lane, target.square);
            } else {
                evaluateForHuman(lane, square, lane, target.square);
            }
        }
    }
}

void Opponent::searchComputerRunnerMoves(int32_t die) {
    searchRunnerMoves<Side::Computer>(die);
}

void Opponent::searchHumanRunnerMoves(int32_t die) {
    searchRunnerMoves<Side::Human>(die);
}

} // namespace vexlo
