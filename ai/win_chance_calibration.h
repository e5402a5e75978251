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
// only some 16 % are won, of those it puts at 0.64 some 84 %. Fitted on 4000 games of Master
// against Master (seats alternated, fair dice, 2000 each of seeds 1 and 3), pooling the chance
// before the die and the chance the chosen move leaves, both as the analysis's one estimator
// gives them (ai/master_value.h), by
//   (vexlo-engine calibration --games 2000 --seed 1 --bins 40;
//    vexlo-engine calibration --games 2000 --seed 3 --bins 40)
//     | scripts/fit-win-chance-calibration.py
// and checked on the games of seed 2 (docs/win-chances.md). A new network needs a new fit.
constexpr ChanceCalibration<29> WIN_CHANCE_CALIBRATION{{
    {0.1112f, 0.0314f}, {0.1886f, 0.0461f}, {0.2138f, 0.0520f}, {0.2388f, 0.0567f},
    {0.2636f, 0.0796f}, {0.2882f, 0.0928f}, {0.3129f, 0.1068f}, {0.3380f, 0.1322f},
    {0.3627f, 0.1645f}, {0.3878f, 0.2075f}, {0.4126f, 0.2609f}, {0.4381f, 0.3309f},
    {0.4630f, 0.4023f}, {0.4876f, 0.4620f}, {0.5124f, 0.5380f}, {0.5367f, 0.5948f},
    {0.5619f, 0.6691f}, {0.5874f, 0.7391f}, {0.6122f, 0.7926f}, {0.6373f, 0.8354f},
    {0.6620f, 0.8678f}, {0.6871f, 0.8932f}, {0.7118f, 0.9072f}, {0.7364f, 0.9204f},
    {0.7612f, 0.9433f}, {0.7862f, 0.9480f}, {0.8114f, 0.9539f}, {0.8440f, 0.9644f},
    {0.9225f, 0.9718f},
}};

} // namespace vexlo
