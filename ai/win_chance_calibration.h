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

// No knots yet: the network's chance as it is.
constexpr ChanceCalibration<0> WIN_CHANCE_CALIBRATION{};

} // namespace vexlo
