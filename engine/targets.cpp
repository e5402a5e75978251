// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/targets.h"

#include "ui/layout.h"

namespace vexlo {

std::vector<JammerTarget> jammerTargets(Game& game, int32_t lane, int32_t square, int32_t die) {
    std::vector<JammerTarget> targets;
    for (int32_t toLane = 1; toLane <= 8; ++toLane) {
        for (int32_t toSquare = 1; toSquare <= 10; ++toSquare) {
            if (game.liveBoard[toLane][toSquare] != EMPTY) {
                continue;
            }
            game.checkJammerMove(lane, square, toLane, toSquare, die);
            if (game.state.jammerMoveLegal != 1) {
                continue;
            }
            game.recordJammerPath(lane, square, toLane, toSquare, die);
            JammerTarget target{toLane, toSquare, game.state.pathsFound, {}};
            // Slot 3k + 2 of the recorded path is the top-left corner of the cell entered on
            // step k + 1, and the hit test puts a corner inside its own cell.
            for (int32_t k = 0; k <= die; ++k) {
                const Point corner = game.state.jammerPath[static_cast<size_t>(3 * k + 2)];
                const int32_t index = cellAt(corner.x, corner.y);
                target.first.push_back(WalkCell{laneOfIndex(index), squareOfIndex(index)});
            }
            targets.push_back(std::move(target));
        }
    }
    return targets;
}

} // namespace vexlo
