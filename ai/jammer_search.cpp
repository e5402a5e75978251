// The jammer-move search: every jammer coded JAMMER, in lane-major order, walks every path of
// die + 1 steps and each end is handed to the mover's evaluator. The order of the calls is the
// tie-break, so it must not change.

#include "ai/opponent.h"
#include "core/jammer_walk.h"

namespace vexlo {

template <Side mover> void Opponent::searchJammerMoves(int32_t die) {
    Board& board = game_.searchBoard;
    copyBoard(game_.liveBoard, board);
    const int32_t steps = die + 1;
    for (int32_t lane = 1; lane <= 8; ++lane) {
        for (int32_t square = 1; square <= 10; ++square) {
            if (board[lane][square] != JAMMER) {
                continue;
            }
            board[lane][square] = EMPTY;
            auto arrive = [&](int32_t toLane, int32_t toSquare, const WalkPath&) {
                if constexpr (mover == Side::Computer) {
                    evaluateForComputer(lane, square, toLane, toSquare);
                } else {
                    evaluateForHuman(lane, square, toLane, toSquare);
                }
            };
            walkJammerFrom(board, lane, square, steps, arrive);
            board[lane][square] = JAMMER;
        }
    }
}

void Opponent::searchComputerJammerMoves(int32_t die) {
    searchJammerMoves<Side::Computer>(die);
}

void Opponent::searchHumanJammerMoves(int32_t die) {
    searchJammerMoves<Side::Human>(die);
}

} // namespace vexlo
