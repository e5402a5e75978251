// SPDX-License-Identifier: GPL-3.0-or-later
// The jammer-move search: every walk end the move generator proposes is handed to the mover's
// evaluator, which refuses the illegal ones. The order of the calls is the tie-break.

#include "ai/opponent.h"
#include "core/legal_moves.h"

namespace vexlo {

template <Side mover> void Opponent::searchJammerMoves(int32_t die) {
    forEachJammerCandidate(game_.state.board, mover, die, game_.searchBoard,
                           [this](const Move& move, bool) { evaluate<mover>(move); });
}

void Opponent::searchComputerJammerMoves(int32_t die) {
    searchJammerMoves<Side::Computer>(die);
}

void Opponent::searchHumanJammerMoves(int32_t die) {
    searchJammerMoves<Side::Human>(die);
}

} // namespace vexlo
