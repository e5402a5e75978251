// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calibration of the Master network's chances: a piecewise-linear map from the network's
// chance to the share of games that such positions go on to win. Between two knots the map is
// the straight line through them; below the first and above the last it runs straight to
// (0, 0) and (1, 1), so a certain loss and a certain win stay certain.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vexlo {

struct ChanceKnot {
    float network = 0.0f;
    float shown = 0.0f;
};

// Knots ordered by the network's chance, strictly rising in both columns.
template <size_t N> using ChanceCalibration = std::array<ChanceKnot, N>;

template <size_t N>
constexpr float calibratedChance(const ChanceCalibration<N>& knots, float chance) {
    ChanceKnot low{0.0f, 0.0f};
    for (size_t i = 0; i <= N; ++i) {
        const ChanceKnot high = i < N ? knots[i] : ChanceKnot{1.0f, 1.0f};
        if (chance <= high.network) {
            if (chance <= low.network) {
                return low.shown;
            }
            const float t = (chance - low.network) / (high.network - low.network);
            return low.shown + t * (high.shown - low.shown);
        }
        low = high;
    }
    return 1.0f;
}

// The network is too cautious: of the positions whose chance before the die it puts at 0.36
// only some 15 % are won, of those it puts at 0.64 some 85 %. Fitted on 2000 games of Master
// against Master (seats alternated, fair dice, seed 1), pooling the chance before the die and
// the chance the chosen move leaves, both as the analysis's one estimator gives them
// (ai/master_value.h), by
//   vexlo-engine calibration --games 2000 --seed 1 --bins 40
//     | scripts/fit-win-chance-calibration.py
// and checked on the games of seed 2 (docs/win-chances.md). A new network needs a new fit.
constexpr ChanceCalibration<26> WIN_CHANCE_CALIBRATION{{
    {0.1127f, 0.0238f}, {0.1883f, 0.0275f}, {0.2298f, 0.0600f}, {0.2633f, 0.0882f},
    {0.2882f, 0.0927f}, {0.3130f, 0.1106f}, {0.3380f, 0.1269f}, {0.3627f, 0.1544f},
    {0.3878f, 0.2090f}, {0.4127f, 0.2563f}, {0.4380f, 0.3260f}, {0.4629f, 0.4027f},
    {0.4876f, 0.4590f}, {0.5124f, 0.5410f}, {0.5368f, 0.5951f}, {0.5620f, 0.6740f},
    {0.5873f, 0.7437f}, {0.6122f, 0.7910f}, {0.6373f, 0.8456f}, {0.6620f, 0.8731f},
    {0.6870f, 0.8894f}, {0.7118f, 0.9073f}, {0.7367f, 0.9118f}, {0.7702f, 0.9400f},
    {0.8117f, 0.9725f}, {0.8873f, 0.9762f},
}};

} // namespace vexlo
