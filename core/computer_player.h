// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's side of the game, as the game calls it: the opponent library provides it. It
// chooses from the position alone, with the level and the searches' group of the state; the game
// applies the choice and paints it.

#include <cstdint>

#include "core/board.h"
#include "core/game_state.h"
#include "core/position.h"

namespace vexlo {

class ComputerPlayer {
  public:
    virtual ~ComputerPlayer() = default;
    // The computer's move at `level` for the die of `position` (the computer to move), or a Move
    // of all zeros to pass. Leaves the choice and what the next searches need in `search`.
    virtual Move chooseComputerMove(const Position& position, int32_t level,
                                    SearchState& search) = 0;
    // The move Hint advises the player for the die of `position`, or a Move of all zeros when
    // there is none.
    virtual Move adviseHumanMove(const Position& position, SearchState& search) = 0;
};

} // namespace vexlo
