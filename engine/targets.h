// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the human's jammer may go with the die: every empty cell the game's legality walk
// reaches, with the number of walks that arrive and the cells of the first of them as the path
// recorder leaves them for the trail.

#include <cstdint>
#include <vector>

#include "core/game.h"
#include "core/jammer_walk.h"

namespace vexlo {

struct JammerTarget {
    int32_t lane = 0;
    int32_t square = 0;
    int32_t paths = 0;
    // The die + 1 cells entered by the first walk in search order, the destination last.
    std::vector<WalkCell> first;
};

// Destinations holding EMPTY in lane-major order (lane 1..8, square 1..10 within a lane), from
// the jammer on (lane, square) of liveBoard. Uses the game's checkJammerMove and
// recordJammerPath, so it changes their scratch fields and nothing else.
std::vector<JammerTarget> jammerTargets(Game& game, int32_t lane, int32_t square, int32_t die);

} // namespace vexlo
