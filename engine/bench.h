// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's benchmark: a fixed set of positions from self-play, searched at every level for
// both sides and every die, with a signature over every choice so a change of behaviour shows
// even when the speed does not.

#include <cstdint>
#include <string>

namespace vexlo {

struct BenchResult {
    int32_t positions = 0;
    int32_t searches = 0;
    uint64_t evaluations = 0;
    // Time spent inside the searches only.
    int64_t searchMicros = 0;
    // FNV-1a 64 over every chosen move and the bits of its score, in search order.
    uint64_t signature = 0;
};

BenchResult runBench();

// 16 lower-case hexadecimal digits.
std::string signatureText(uint64_t signature);

} // namespace vexlo
