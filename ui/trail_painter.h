// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Move trails: the dotted line a move leaves on the board until the next hand-over, and the two
// erasers that take it away again with clean board colour.

#include <array>
#include <cstdint>

#include "core/board.h"
#include "core/game_state.h"
#include "core/jammer_walk.h"
#include "ui/canvas.h"

namespace vexlo {

// A jammer trail has three points a step: two dots along the diagonal and the corner of the cell
// entered.
constexpr int32_t JAMMER_TRAIL_POINTS = 3 * MAX_JAMMER_STEPS;
using TrailPoints = std::array<Point, JAMMER_TRAIL_POINTS>;

// The points of a walk's cells: for step k, 14 and 28 pixels from the corner of cell k towards
// the corner of cell k + 1, then that corner. A step with a cell off the board (a trail never
// recorded) has its three points at the origin of the surface.
TrailPoints jammerTrailPoints(const WalkPath& cells);

// Distance of trail dot j from the first one along a straight run: dots are 14, 14 and 13
// pixels apart, three to a square.
constexpr int32_t trailOffset(int32_t j) {
    return CELL_SIZE * (j / 3) + 14 * (j % 3);
}

// The dots of the recorded jammer trail of a die-`die` move (all its points but the last),
// red for the human's move and blue for the computer's; a die outside 0..5 draws nothing.
void traceJammerMove(Canvas& canvas, const GameState& state, int32_t die, Side side);

// The dots of a runner move from `fromSquare` to `toSquare` (11 or 0 for a bear-off), up the
// screen for the human and down for the computer; a distance outside 1..7 draws nothing.
void traceRunnerMove(Canvas& canvas, int32_t lane, int32_t fromSquare, int32_t toSquare, Side side);

// Restores the squares of the runner trail of the record in the state, putting back the
// opponent's runner the move hopped.
void eraseRunnerTrail(Canvas& canvas, const GameState& state, const Board& liveBoard);

// Covers the dots of the recorded jammer trail with the trail's own board colour.
void eraseJammerTrail(Canvas& canvas, const GameState& state, int32_t die);

} // namespace vexlo
