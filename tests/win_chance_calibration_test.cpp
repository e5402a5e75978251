// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration of Master's chances: the piecewise-linear map between its knots, and the
// committed map, which must keep every order of chances and stay a chance.

#include <gtest/gtest.h>

#include "ai/win_chance.h"
#include "ai/win_chance_calibration.h"

namespace vexlo {
namespace {

// Checks the calibration in three steps: a small hand-made map with known results, then the
// committed knots themselves, then the chance finally shown, swept over the whole range. The first
// two tests pin the interpolation and the shape of its table; the last checks order, range and
// symmetry on the result.
TEST(WinChanceCalibration, RunsStraightBetweenTheKnotsAndToTheCorners) {
    // Halfway between these knots, 0.4 gives 0.1 + 0.5 * 0.6 = 0.4; past the last, 0.8 runs
    // towards (1, 1) and gives 0.85.
    constexpr ChanceCalibration<2> knots{{{0.2f, 0.1f}, {0.6f, 0.7f}}};
    const struct {
        float network;
        float shown;
    } cases[] = {
        {-0.5f, 0.0f}, {0.0f, 0.0f},  {0.1f, 0.05f}, {0.2f, 0.1f}, {0.4f, 0.4f},
        {0.6f, 0.7f},  {0.8f, 0.85f}, {1.0f, 1.0f},  {1.5f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(calibratedChance(knots, c.network), c.shown, 1e-6f) << c.network;
    }
    // With no knots only the corners remain, so the map must return its input exactly.
    constexpr ChanceCalibration<0> none{};
    for (const float chance : {0.0f, 0.25f, 0.5f, 1.0f}) {
        EXPECT_EQ(calibratedChance(none, chance), chance);
    }
}

TEST(WinChanceCalibration, TheCommittedKnotsRiseInsideTheSquare) {
    // Starting at the corner (0, 0) holds the first knot strictly above zero too.
    float network = 0.0f;
    float shown = 0.0f;
    for (const ChanceKnot& knot : WIN_CHANCE_CALIBRATION) {
        EXPECT_GT(knot.network, network);
        EXPECT_GT(knot.shown, shown);
        network = knot.network;
        shown = knot.shown;
    }
    // The loop leaves the last knot here, which must stay short of the corner (1, 1).
    EXPECT_LT(network, 1.0f);
    EXPECT_LT(shown, 1.0f);
}

TEST(WinChanceCalibration, TheShownChanceKeepsTheOrderStaysAChanceAndIsTheSameFromBothSides) {
    EXPECT_GE(shownWinChance(0.0f), 0.0f);
    EXPECT_LE(shownWinChance(1.0f), 1.0f);
    EXPECT_EQ(shownWinChance(0.0f), 0.0f) << "a certain loss stays certain";
    EXPECT_EQ(shownWinChance(1.0f), 1.0f) << "a certain win stays certain";
    // A power of two makes each i / STEPS and its complement exact in float, so the tolerance
    // below covers only the map's own rounding.
    constexpr int32_t STEPS = 1 << 14;
    float previous = shownWinChance(0.0f);
    for (int32_t i = 1; i <= STEPS; ++i) {
        const float chance = static_cast<float>(i) / STEPS;
        const float shown = shownWinChance(chance);
        EXPECT_GE(shown, previous) << chance;
        EXPECT_GE(shown, 0.0f) << chance;
        EXPECT_LE(shown, 1.0f) << chance;
        EXPECT_NEAR(shown + shownWinChance(1.0f - chance), 1.0f, 1e-6f)
            << "the two sides of one position are shown chances that add up to one: " << chance;
        previous = shown;
    }
}

} // namespace
} // namespace vexlo
