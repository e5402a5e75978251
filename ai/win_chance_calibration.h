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

// The network learnt from its own games is close to calibrated already: of the positions whose
// chance before the die it puts at 0.21 some 18 % are won, of those at 0.79 some 82 %. Fitted on
// 2000 games of Master against Master (seats alternated, fair dice, 1000 each of seeds 1 and 3),
// pooling the chance before the die and the chance the chosen move leaves, both as the
// analysis's one estimator gives them (ai/master_value.h), by
//   (vexlo-engine calibration --games 1000 --seed 1 --bins 40;
//    vexlo-engine calibration --games 1000 --seed 3 --bins 40)
//     | scripts/fit-win-chance-calibration.py
// and checked on the games of seed 2 (docs/win-chances.md). A new network needs a new fit.
constexpr ChanceCalibration<40> WIN_CHANCE_CALIBRATION{{
    {0.0104f, 0.0100f}, {0.0380f, 0.0314f}, {0.0625f, 0.0442f}, {0.0874f, 0.0641f},
    {0.1125f, 0.0739f}, {0.1376f, 0.1176f}, {0.1627f, 0.1403f}, {0.1875f, 0.1549f},
    {0.2126f, 0.1761f}, {0.2374f, 0.2045f}, {0.2627f, 0.2437f}, {0.2875f, 0.2772f},
    {0.3127f, 0.3108f}, {0.3377f, 0.3266f}, {0.3630f, 0.3573f}, {0.3877f, 0.3810f},
    {0.4129f, 0.4012f}, {0.4380f, 0.4309f}, {0.4620f, 0.4586f}, {0.4875f, 0.4807f},
    {0.5125f, 0.5193f}, {0.5380f, 0.5414f}, {0.5620f, 0.5691f}, {0.5850f, 0.5960f},
    {0.6123f, 0.6190f}, {0.6370f, 0.6427f}, {0.6623f, 0.6734f}, {0.6873f, 0.6892f},
    {0.7125f, 0.7228f}, {0.7373f, 0.7563f}, {0.7626f, 0.7955f}, {0.7874f, 0.8239f},
    {0.8125f, 0.8451f}, {0.8373f, 0.8597f}, {0.8624f, 0.8824f}, {0.8875f, 0.9261f},
    {0.9126f, 0.9359f}, {0.9375f, 0.9558f}, {0.9620f, 0.9686f}, {0.9919f, 0.9923f},
}};

} // namespace vexlo
