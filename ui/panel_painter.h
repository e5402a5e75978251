// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panels beside the board: the two dice, the two home columns of runners borne off, and the
// two race-count lines.

#include <cstdint>

#include "core/game_state.h"
#include "ui/canvas.h"

namespace vexlo {

// The human's die face (none for a value outside 0..5) with the computer's die place black, and
// the mirror image.
void paintHumanDie(Canvas& canvas, int32_t die);
void paintComputerDie(Canvas& canvas, int32_t die);
// Both opening dice at once, neither place cleared first.
void paintOpeningDice(Canvas& canvas, int32_t computerDie, int32_t humanDie);
void clearDiceSlots(Canvas& canvas);

// A home column from its count: balls in the first `count` slots and black in the rest, the
// sixth slot only for the counts 0 and 6. The sixth slots of the two columns overlap; a black
// sixth slot leaves out the shared rows while the other column shows its sixth ball there.
void paintComputerHome(Canvas& canvas, const GameState& state);
void paintHumanHome(Canvas& canvas, const GameState& state);

// Both count lines from the four counts of the state, two digits each; a digit outside 0..9 (a
// count of 100 or more) leaves its place as it was.
void paintRaceCounts(Canvas& canvas, const GameState& state);

// The source x in IDB_DIGITS of glyph g (glyphOfDigit or GLYPH_SLASH) in the red or blue set.
constexpr int32_t glyphSourceX(int32_t glyph, bool red) {
    return (red ? RED_GLYPHS_X : 0) + GLYPH_WIDTH * glyph;
}

} // namespace vexlo
