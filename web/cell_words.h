// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one cell of the board holds, in words, for the page's grid of cells that a screen reader
// reads in place of the picture: the piece or marker on it, the marks of a picked jammer and of
// Hint, and on the player's turn what the die lets the player do from there, which a sighted
// player sees at a glance.

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/record.h"

namespace vexlo::web {

// "lane 3, square 5: your runner, can move to square 9". A lane or square off the board is
// taken as the nearest on it.
std::string cellWords(const GameState& state, int32_t lane, int32_t square);

// What the panels beside the board show, in words: "Your die: 4. The computer's die: none. Borne
// off: you 2, the computer 1. Squares to go: you 34, the computer 40. Jammers in front: you 3, the
// computer 2."; empty before a game.
std::string scoreWords(const GameRecord& record, const GameState& state);

} // namespace vexlo::web
