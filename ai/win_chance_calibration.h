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

// The network is too cautious: of the positions it gives 0.35 only 15 % are won, of those it
// gives 0.65 some 83 %. Fitted on 4000 games of Master against Master (seats alternated, fair
// dice, seed 1), pooling the chance before the die and the chance of the chosen move, by
//   vexlo-engine calibration --games 4000 --seed 1 | scripts/fit-win-chance-calibration.py
// and checked on the games of another seed (README.md, "Win chances"). A new network needs a new
// fit.
constexpr ChanceCalibration<9> WIN_CHANCE_CALIBRATION{{
    {0.0291f, 0.0147f},
    {0.1717f, 0.0432f},
    {0.2638f, 0.0778f},
    {0.3534f, 0.1523f},
    {0.4526f, 0.3723f},
    {0.5476f, 0.6003f},
    {0.6478f, 0.8291f},
    {0.7357f, 0.9323f},
    {0.8168f, 0.9643f},
}};

} // namespace vexlo
