// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/dice.h"

namespace vexlo {
namespace {

// Checks the generator's draws for known seeds and that a die thrown by the clock depends on
// nothing but the clock's reading. FixedClock gives the same reading on every call, and firstDraw
// seeds a fresh generator, so the tests can compare a die with the first draw modulo 6.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(int32_t t) : t_(t) {}
    int32_t now() override { return t_; }
    int32_t millisecondsToNextSecond() override { return 1000; }

  private:
    int32_t t_;
};

int32_t firstDraw(uint32_t seed) {
    Generator generator;
    generator.seed(seed);
    return generator.draw();
}

TEST(Dice, GeneratorFollowsItsRule) {
    EXPECT_EQ(firstDraw(1), 41);
    EXPECT_EQ(firstDraw(0), 38);
    Generator generator;
    generator.seed(1);
    generator.draw();
    EXPECT_EQ(generator.draw(), 18467) << "the second draw of seed 1";
}

TEST(Dice, RollsAreFixedByTheClock) {
    for (int32_t t : {0, 1, 1734567890, -5}) {
        FixedClock clock(t);
        EXPECT_EQ(rollDieTimeSeed(clock), firstDraw(static_cast<uint32_t>(t)) % 6);
        EXPECT_EQ(rollDieTimeSeed(clock), rollDieTimeSeed(clock)) << "same second, same die";
    }
    FixedClock one(1);
    // The first draw of seed 1 is 41 and 41 % 6 = 5, so this line checks a plain number and not
    // the formula against itself.
    EXPECT_EQ(rollDieTimeSeed(one), 5);
}

TEST(Dice, SquaredSeedWrapsLikeA32BitSignedProduct) {
    // 1734567890 squared does not fit in 32 bits; the seed is the low 32 bits of the product.
    const int32_t t = 1734567890;
    // The product is about 3.0e18, below the 9.2e18 that int64_t holds, so it is exact before it
    // is cut to 32 bits.
    const int64_t wide = int64_t{t} * int64_t{t};
    const uint32_t wrapped = static_cast<uint32_t>(static_cast<uint64_t>(wide));
    FixedClock clock(t);
    EXPECT_EQ(rollDieSquaredSeed(clock), firstDraw(wrapped) % 6);
    FixedClock small(7);
    EXPECT_EQ(rollDieSquaredSeed(small), firstDraw(49) % 6);
}

} // namespace
} // namespace vexlo
