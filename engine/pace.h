// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A person's pace at the board, for the programs that play whole games on a simulated clock: how
// long the player's side takes over a move or over a box before it closes it.
//
// The game seeds each die from the clock as it is rolled, and the same second gives the same
// face. The computer's die is rolled as its turn begins, so two of its rolls lie the player's
// pace plus the computer's fixed 3.75 s apart. A pace that hardly varies spaces them almost
// evenly, and an even spacing of a few seconds never gives the same face twice running (and
// gives the face of three rolls before far too often). A pace spread over many seconds, as a
// person's is, spaces the rolls so that each face follows the last about one time in six.

#include <cstdint>

#include "core/split_mix.h"

namespace vexlo {

// 1 s to 21 s, most often about 11 s: the sum of two even draws over 10 s, after a second that
// even a quick player takes.
constexpr int64_t PACE_MIN_MS = 1000;
constexpr uint64_t PACE_SPREAD_MS = 10000;

template <class Random> int64_t personPaceMs(Random& random) {
    const uint64_t first = random() % PACE_SPREAD_MS;
    const uint64_t second = random() % PACE_SPREAD_MS;
    return PACE_MIN_MS + static_cast<int64_t>(first + second);
}

// The seed of game `game`'s pace in a run fixed by `base` (a seed, or a start time): its own
// stream, apart from any other the run draws from the same base.
constexpr uint64_t paceSeed(uint64_t base, int32_t game) {
    constexpr uint64_t PACE_STREAM = 0x7061636570616365ull;
    return splitMix(splitMix(base + static_cast<uint64_t>(game) * SPLIT_MIX_STEP) ^ PACE_STREAM);
}

} // namespace vexlo
