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
// gives 0.65 some 84 %. Fitted on 4000 games of Master against Master (seats alternated, fair
// dice, seed 1), pooling the chance before the die and the chance of the chosen move, by
//   vexlo-engine calibration --games 4000 --seed 1 --bins 40
//     | scripts/fit-win-chance-calibration.py
// and checked on the games of seed 2 (docs/win-chances.md). A new network needs a new fit.
constexpr ChanceCalibration<22> WIN_CHANCE_CALIBRATION{{
    {0.1080f, 0.0329f}, {0.2070f, 0.0491f}, {0.2384f, 0.0638f}, {0.2951f, 0.0836f},
    {0.3380f, 0.1205f}, {0.3628f, 0.1684f}, {0.3877f, 0.2173f}, {0.4128f, 0.2806f},
    {0.4377f, 0.3333f}, {0.4627f, 0.3920f}, {0.4872f, 0.4595f}, {0.5125f, 0.5058f},
    {0.5367f, 0.5713f}, {0.5621f, 0.6442f}, {0.5873f, 0.7006f}, {0.6122f, 0.7526f},
    {0.6374f, 0.8155f}, {0.6624f, 0.8606f}, {0.6874f, 0.9052f}, {0.7293f, 0.9300f},
    {0.7867f, 0.9503f}, {0.8168f, 0.9643f},
}};

} // namespace vexlo
