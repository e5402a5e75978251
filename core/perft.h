// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts the lines of play from a position, as a chess engine's perft does, to hold the move
// generator and the step together over a few plies: at every ply each face of the die is rolled,
// and the side to move makes each of its distinct legal moves (a jammer's destination reached by
// several walks is one move), or passes when the die allows none, and hands over to the other
// side. A game won ends its line there.

#include <cstdint>
#include <span>

#include "core/position.h"

namespace vexlo {

// The lines grow some hundredfold a ply: four plies take a minute or two, five would take
// hours.
constexpr int32_t MAX_PERFT_DEPTH = 4;

// counts[d - 1] receives the number of lines of d plies from `start`, its side to move first,
// for d = 1..counts.size() (at most MAX_PERFT_DEPTH). The die of `start` is not used.
void perft(const Position& start, std::span<uint64_t> counts);

} // namespace vexlo
