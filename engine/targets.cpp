// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/targets.h"

namespace vexlo {

// Tries each cell of the playing area and lets the game's own legality check and path recorder
// answer for it through `game.state`. Those fields are shared scratch, so they are read before the
// next cell is tried.
std::vector<JammerTarget> jammerTargets(Game& game, int32_t lane, int32_t square, int32_t die) {
    std::vector<JammerTarget> targets;
    for (int32_t toLane = 1; toLane <= PLAY_LANES; ++toLane) {
        for (int32_t toSquare = 1; toSquare <= PLAY_SQUARES; ++toSquare) {
            if (game.state.board[toLane][toSquare] != EMPTY) {
                continue;
            }
            game.checkJammerMove(lane, square, toLane, toSquare, die);
            if (game.state.jammerMoveLegal != 1) {
                continue;
            }
            game.recordJammerPath(lane, square, toLane, toSquare, die);
            JammerTarget target{toLane, toSquare, game.state.pathsFound, {}};
            // The trail holds the origin, then the cell entered on each step.
            for (int32_t k = 1; k <= die + 1; ++k) {
                // The die is zero-based: with die 2 this copies trail entries 1, 2 and 3, leaving
                // out the origin at 0.
                target.first.push_back(game.state.jammerTrail[static_cast<size_t>(k)]);
            }
            targets.push_back(std::move(target));
        }
    }
    return targets;
}

} // namespace vexlo
