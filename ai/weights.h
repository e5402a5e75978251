// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evaluation weights, as single-precision constants: -0.6f and -0.8f are the nearest 32-bit
// floats, and the scores depend on exactly those values.

#include <array>

namespace vexlo {

// By runLength k = 0..9.
inline constexpr std::array<float, 10> OPEN_RUN_WEIGHTS = {0.0f,  0.0f,  0.0f,  0.0f,  -0.6f,
                                                           -0.8f, -1.0f, -1.0f, -1.0f, -1.0f};
// By distanceToGo d = 1..10 (index d - 1).
inline constexpr std::array<float, 10> PROGRESS_WEIGHTS = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f,
                                                           3.0f, 4.0f, 5.0f, 5.5f, 6.0f};
// By blockerDepth e = 1..9 (index e - 1).
inline constexpr std::array<float, 9> BLOCKER_PLACE_WEIGHTS = {0.25f, 0.25f, 0.5f, 0.5f, 0.5f,
                                                               0.75f, 1.5f,  2.0f, 3.0f};
inline constexpr std::array<float, 9> WEAK_BLOCKER_PLACE_WEIGHTS = {
    0.25f, 0.25f, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f};
// By blockerDepth e = 1..4 (index e - 1), for a runner of the side to move close to home.
inline constexpr std::array<float, 4> NEAR_HOME_BLOCKER_WEIGHTS = {2.0f, 3.0f, 2.0f, 1.0f};

inline constexpr float BLOCKER_COUNT_WEIGHT = 2.0f;
inline constexpr float WEAK_BLOCKER_COUNT_WEIGHT = 0.25f;
inline constexpr float ENDGAME_PROGRESS_FACTOR = 5.0f;
inline constexpr float HOME_BONUS = 100.0f;
inline constexpr float ENDGAME_HOME_BONUS = 10.0f;
// Endgame mode starts when the mover's pips fall below this and exactly one contact lane is left.
inline constexpr float ENDGAME_PIPS = 11.0f;
// The near-home blocker weights apply while the mover's recorded pips are below this.
inline constexpr float NEAR_HOME_PIPS = 15.0f;
inline constexpr float NO_SCORE = -100.0f;

} // namespace vexlo
