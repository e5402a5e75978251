// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagonal walk of a jammer: exactly N steps, straight on through free cells, turning at
// jammers, reversing at corners and bouncing off edges. The legality test, the path recorder and
// the searches all run this one walk; each supplies what to do at an arrival.

#include <array>
#include <cstdint>

#include "core/board.h"

namespace vexlo {

enum Direction : int32_t { UP_RIGHT = 0, DOWN_RIGHT = 1, DOWN_LEFT = 2, UP_LEFT = 3 };

constexpr int32_t DIRECTION_LANE[4] = {+1, +1, -1, -1};
constexpr int32_t DIRECTION_SQUARE[4] = {+1, -1, -1, +1};
constexpr int32_t MAX_JAMMER_STEPS = 6;

// Cyclic order UP_RIGHT -> DOWN_RIGHT -> DOWN_LEFT -> UP_LEFT -> UP_RIGHT.
constexpr int32_t cycleAfter(int32_t direction, int32_t count) {
    return (direction + count) % 4;
}
constexpr int32_t reverseOf(int32_t direction) {
    return (direction + 2) % 4;
}
// Flips the lane component.
constexpr int32_t mirroredInLane(int32_t direction) {
    return 3 - direction;
}
// Flips the square component.
constexpr int32_t mirroredInSquare(int32_t direction) {
    return direction ^ 1;
}

struct WalkCell {
    int32_t lane = 0;
    int32_t square = 0;
    friend constexpr bool operator==(const WalkCell&, const WalkCell&) = default;
};

// The cells entered so far by one branch: entry k is where the walker stands after k steps.
using WalkPath = std::array<WalkCell, MAX_JAMMER_STEPS + 1>;

// Tries step `steps + 1` in `direction` from (lane, square). `arrive(lane, square, path)` is called
// for every cell the walk enters on its last step; it may stand anywhere on the board, the origin
// included, and the caller decides what an arrival means.
template <class Arrive>
void walkJammer(const Board& board, int32_t direction, int32_t steps, int32_t lane, int32_t square,
                int32_t stepCount, WalkPath& path, Arrive& arrive) {
    if (steps == stepCount) {
        return;
    }
    const int32_t dl = DIRECTION_LANE[direction];
    const int32_t ds = DIRECTION_SQUARE[direction];
    const int32_t qLane = lane + dl;
    const int32_t qSquare = square + ds;
    if (!isFree(board[qLane][qSquare])) {
        return;
    }
    path[steps + 1] = WalkCell{qLane, qSquare};
    if (steps + 1 == stepCount) {
        arrive(qLane, qSquare, path);
        return;
    }
    const int32_t beyond = board[qLane + dl][qSquare + ds];
    if (isFree(beyond)) {
        walkJammer(board, direction, steps + 1, qLane, qSquare, stepCount, path, arrive);
    } else if (isJammer(beyond)) {
        for (int32_t turn = 1; turn <= 3; ++turn) {
            walkJammer(board, cycleAfter(direction, turn), steps + 1, qLane, qSquare, stepCount,
                       path, arrive);
        }
    } else if (beyond == CORNER) {
        walkJammer(board, reverseOf(direction), steps + 1, qLane, qSquare, stepCount, path, arrive);
    } else if (beyond == EDGE) {
        // Which edge: the cell beside Q towards the lane side is border exactly when the edge
        // ahead is a border lane.
        const bool laneEdge = isBorder(board[qLane + dl][qSquare]);
        const int32_t mirrored = laneEdge ? mirroredInLane(direction) : mirroredInSquare(direction);
        walkJammer(board, mirrored, steps + 1, qLane, qSquare, stepCount, path, arrive);
        walkJammer(board, reverseOf(direction), steps + 1, qLane, qSquare, stepCount, path, arrive);
    }
    // A runner beyond ends the branch.
}

// Every walk of `stepCount` steps from the origin, start directions in their fixed order. The
// board must already hold EMPTY on the origin.
template <class Arrive>
void walkJammerFrom(const Board& board, int32_t lane, int32_t square, int32_t stepCount,
                    Arrive& arrive) {
    WalkPath path{};
    path[0] = WalkCell{lane, square};
    for (int32_t direction = UP_RIGHT; direction <= UP_LEFT; ++direction) {
        walkJammer(board, direction, 0, lane, square, stepCount, path, arrive);
    }
}

} // namespace vexlo
