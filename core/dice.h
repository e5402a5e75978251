// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dice: a small linear congruential generator reseeded from the clock at every roll, so a
// given clock reading gives the same die on every platform.

#include <cstdint>

#include "core/board.h"
#include "core/clock.h"

namespace vexlo {

class Generator {
  public:
    void seed(uint32_t value) { state_ = value; }
    // 0..32767.
    int32_t draw() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int32_t>((state_ >> 16) & 32767u);
    }

  private:
    uint32_t state_ = 1;
};

// Where a game's dice come from when they are not the clock's: a replay feeds the recorded ones.
class DiceSource {
  public:
    virtual ~DiceSource() = default;
    // The next die, 0..5; `squaredSeed` says which of the clock's two rolls it stands for, so a
    // source that runs out can go on as the clock would.
    virtual int32_t nextDie(bool squaredSeed) = 0;
};

// 0..5: seeded with one clock reading.
int32_t rollDieTimeSeed(Clock& clock);
// 0..5: seeded with the product of two clock readings, wrapping as 32-bit signed.
int32_t rollDieSquaredSeed(Clock& clock);

} // namespace vexlo
