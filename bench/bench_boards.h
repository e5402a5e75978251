// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two positions the search benchmarks time: the start, and a crowded midgame position taken
// from a played game.

namespace vexlo::bench {

inline constexpr const char* START =
    ".BBBBBB./.JJJJJJ./......../......../......../......../......../......../.JJJJJJ./.RRRRRR.";
inline constexpr const char* MIDGAME =
    ".B...B../......../.J.JJJ../...J..../JRBRRJJ./..J..R../.JJ...B./.......J/......../......R.";

} // namespace vexlo::bench
