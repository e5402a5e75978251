// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board and everything on its cells: the three drawing steps (a sprite through the ball
// mask, a 5 x 5 mark through its mask, a clean square from the board picture), one painter per
// cell code, the whole board from the grid, and the title picture shown before the first game.

#include <cstdint>

#include "core/board.h"
#include "core/game_state.h"
#include "ui/artwork.h"
#include "ui/canvas.h"

namespace vexlo {

// The sprite drawn at the cell's top-left corner with its black background transparent.
void blitCellSprite(Canvas& canvas, int32_t lane, int32_t square, int32_t sprite);
// A 5 x 5 mark at the surface point (x, y) with its black background transparent.
void blitCellMark(Canvas& canvas, int32_t x, int32_t y, Mark mark);
// A size x size block of the board's own clean square of the cell's colour over its top-left.
void restoreCell(Canvas& canvas, int32_t lane, int32_t square, int32_t size);

void paintJammer(Canvas& canvas, int32_t lane, int32_t square);
void paintHumanRunner(Canvas& canvas, int32_t lane, int32_t square);
void paintComputerRunner(Canvas& canvas, int32_t lane, int32_t square);
void paintHumanMovedJammer(Canvas& canvas, int32_t lane, int32_t square);
void paintComputerMovedJammer(Canvas& canvas, int32_t lane, int32_t square);
void paintClosedToComputer(Canvas& canvas, int32_t lane, int32_t square);
void paintClosedToHuman(Canvas& canvas, int32_t lane, int32_t square);
void paintClosedToComputerOrigin(Canvas& canvas, int32_t lane, int32_t square);
void paintClosedToHumanOrigin(Canvas& canvas, int32_t lane, int32_t square);
void eraseCell(Canvas& canvas, int32_t lane, int32_t square);
void paintHintMark(Canvas& canvas, int32_t lane, int32_t square);
void eraseHintMark(Canvas& canvas, int32_t lane, int32_t square);

// The painter of a cell code as a full repaint shows it; codes that show an empty square (0 and
// anything unknown) draw nothing.
void paintCellCode(Canvas& canvas, int32_t code, int32_t lane, int32_t square);

// The board picture, every piece and marker of `liveBoard`, and the die of the side to move
// (none while the opening roll is on screen).
void paintBoard(Canvas& canvas, const GameState& state, const Board& liveBoard);

void paintTitle(Canvas& canvas);
void clearTitleArea(Canvas& canvas);

} // namespace vexlo
