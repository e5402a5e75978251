// SPDX-License-Identifier: GPL-3.0-or-later
// The jammer-move search: every walk end the move generator proposes is handed to the mover's
// evaluator, which refuses the illegal ones. The order of the calls is the tie-break.

#include "ai/opponent.h"
#include "core/legal_moves.h"

namespace vexlo {

template <Side mover>
void Opponent::searchJammerMoves(const Position& position, SearchState& search) {
    forEachJammerCandidate(
        position.board, mover, position.die, searchBoard_,
        [&](const Move& move, bool) { evaluate<mover>(position, search, move); });
}

void Opponent::searchComputerJammerMoves(const Position& position, SearchState& search) {
    searchJammerMoves<Side::Computer>(position, search);
}

void Opponent::searchHumanJammerMoves(const Position& position, SearchState& search) {
    searchJammerMoves<Side::Human>(position, search);
}

} // namespace vexlo
