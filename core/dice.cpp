// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dice.h"

namespace vexlo {

int32_t rollDieTimeSeed(Clock& clock) {
    Generator generator;
    generator.seed(static_cast<uint32_t>(clock.now()));
    return generator.draw() % DIE_FACES;
}

int32_t rollDieSquaredSeed(Clock& clock) {
    const int32_t first = clock.now();
    const int32_t second = clock.now();
    // Signed overflow is undefined in C++, so multiply unsigned: the bits are those of the
    // wrapping 32-bit signed product.
    const uint32_t product = static_cast<uint32_t>(first) * static_cast<uint32_t>(second);
    Generator generator;
    generator.seed(product);
    return generator.draw() % DIE_FACES;
}

} // namespace vexlo
