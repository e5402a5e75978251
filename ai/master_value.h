// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One estimator of a position's worth for everything that judges a game: the chance that the
// side to move wins, before its die is rolled, as the look-ahead computes it one turn deep: for
// each face of the die the best move's chance by the network (the opponent's chance after it,
// taken from one), averaged over the six faces. The chance a move leaves is one minus this value
// of the position it leaves, which is the chance the opponent starts from; and the one-ply
// judgement of masterCandidates is that same number. The luck of a face is its best chance
// minus the average over the faces, so it comes to nothing on average by construction.

#include <array>
#include <cstdint>

#include "ai/win_chance.h"
#include "core/step.h"

namespace vexlo {

struct ChanceBeforeDie {
    // For each face, the best move's chance (the pass's when the side has none).
    std::array<float, DIE_FACES> withFace{};
    // Their average: the value of the position.
    float chance = 0.0f;
};

// The side to move's chance before its die in `position` (whose die is ignored); 1 or 0 for every
// face when a side already has every runner home.
ChanceBeforeDie chanceBeforeDie(const Position& position, const WinNet& net);

// The chance `move` (all zeros: the pass) leaves the side to move in `position`: one minus the
// opponent's chanceBeforeDie after it.
float chanceAfterMove(const Position& position, const Move& move, const WinNet& net);

} // namespace vexlo
