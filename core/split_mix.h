// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SplitMix64, the small generator the self-play runs and the trainer draw their games' seeds
// and dice from: fast, and the same numbers on every platform and compiler.

#include <cstdint>

namespace vexlo {

// The step between successive states.
constexpr uint64_t SPLIT_MIX_STEP = 0x9e3779b97f4a7c15ull;

// The generator's output for one state: every bit of the input stirred into every bit of the
// result.
constexpr uint64_t splitMix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

} // namespace vexlo
