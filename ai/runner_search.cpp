// SPDX-License-Identifier: GPL-3.0-or-later
// The runner-move search: every runner move the move generator gives the side is one candidate
// for that side's evaluator.

#include "ai/opponent.h"
#include "core/legal_moves.h"

namespace vexlo {

template <Side mover>
void Opponent::searchRunnerMoves(const Position& position, SearchState& search) {
    forEachRunnerMove(position.board, mover, position.die,
                      [&](const Move& move) { evaluate<mover>(position, search, move); });
}

void Opponent::searchComputerRunnerMoves(const Position& position, SearchState& search) {
    searchRunnerMoves<Side::Computer>(position, search);
}

void Opponent::searchHumanRunnerMoves(const Position& position, SearchState& search) {
    searchRunnerMoves<Side::Human>(position, search);
}

} // namespace vexlo
