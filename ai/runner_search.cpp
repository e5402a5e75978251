// SPDX-License-Identifier: GPL-3.0-or-later
// The runner-move search: every runner move the move generator gives the side is one candidate
// for that side's evaluator.

#include "ai/opponent.h"
#include "core/legal_moves.h"

namespace vexlo {

template <Side mover> void Opponent::searchRunnerMoves(int32_t die) {
    forEachRunnerMove(game_.state.board, mover, die,
                      [this](const Move& move) { evaluate<mover>(move); });
}

void Opponent::searchComputerRunnerMoves(int32_t die) {
    searchRunnerMoves<Side::Computer>(die);
}

void Opponent::searchHumanRunnerMoves(int32_t die) {
    searchRunnerMoves<Side::Human>(die);
}

} // namespace vexlo
