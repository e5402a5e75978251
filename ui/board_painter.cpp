// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_painter.h"

#include "ui/panel_painter.h"

namespace vexlo {

namespace {

// The anchor of a cell; painters given a lane or square off the board draw nothing.
const Rect* cellOf(int32_t lane, int32_t square) {
    // The playable test runs before the index is computed, so an off-board cell does not reach the
    // table. The result points into the shared cellRects and is not owned by the caller.
    return isPlayable(lane, square) ? &cellRects[cellIndex(lane, square)] : nullptr;
}

// The offset is measured from the cell's top-left corner; MARK_OFFSET and HINT_OFFSET give the two
// places used in these painters.
void markAt(Canvas& canvas, int32_t lane, int32_t square, Point offset, Mark mark) {
    if (const Rect* cell = cellOf(lane, square)) {
        blitCellMark(canvas, cell->left + offset.x, cell->top + offset.y, mark);
    }
}

} // namespace

void blitCellSprite(Canvas& canvas, int32_t lane, int32_t square, int32_t sprite) {
    const Rect* cell = cellOf(lane, square);
    // Valid sprites are 0 to SPRITE_HUMAN_HOME (4); any other number would address a part of the
    // sheet that holds no listed frame.
    if (cell == nullptr || sprite < 0 || sprite > SPRITE_HUMAN_HOME) {
        return;
    }
    const Artwork& art = canvas.art();
    // All sprites share the one 42 x 42 mask at (0, 0), and only the x in the ball sheet changes:
    // sprite 2 is read from x = 84.
    canvas.masked(cell->left, cell->top, SPRITE_SIZE, SPRITE_SIZE, art.ballMaskBitmap, 0, 0,
                  art.ballsBitmap, spriteX(sprite), 0);
}

// Takes surface coordinates rather than a cell, so there is no playable test here; markAt does it
// for marks on cells.
void blitCellMark(Canvas& canvas, int32_t x, int32_t y, Mark mark) {
    const Artwork& art = canvas.art();
    const bool cross = isCross(mark);
    // The mask and the colour sheet must be chosen together, since dots and crosses have different
    // shapes. The colour only selects x 0 or 5 in the sheet.
    canvas.masked(x, y, MARK_SIZE, MARK_SIZE, cross ? art.crossMaskBitmap : art.dotMaskBitmap, 0, 0,
                  cross ? art.crossesBitmap : art.dotsBitmap, markX(mark), 0);
}

void restoreCell(Canvas& canvas, int32_t lane, int32_t square, int32_t size) {
    if (const Rect* cell = cellOf(lane, square)) {
        // Lane 1, square 2 sums to 3, which is odd, so it copies from the light template at (0,
        // 0); lane 1, square 1 sums to 2 and copies from the dark one at (41, 0).
        const Point from = isLightCell(lane, square) ? LIGHT_TEMPLATE : DARK_TEMPLATE;
        canvas.copy(cell->left, cell->top, size, size, canvas.art().boardBitmap, from.x, from.y);
    }
}

void paintJammer(Canvas& canvas, int32_t lane, int32_t square) {
    blitCellSprite(canvas, lane, square, SPRITE_JAMMER);
}

void paintHumanRunner(Canvas& canvas, int32_t lane, int32_t square) {
    blitCellSprite(canvas, lane, square, SPRITE_HUMAN_RUNNER);
}

void paintComputerRunner(Canvas& canvas, int32_t lane, int32_t square) {
    blitCellSprite(canvas, lane, square, SPRITE_COMPUTER_RUNNER);
}

// The jammer goes down first so that the dot ends up on top of it. Red marks the human's move and
// blue the computer's.
void paintHumanMovedJammer(Canvas& canvas, int32_t lane, int32_t square) {
    blitCellSprite(canvas, lane, square, SPRITE_JAMMER);
    markAt(canvas, lane, square, MARK_OFFSET, DOT_RED);
}

void paintComputerMovedJammer(Canvas& canvas, int32_t lane, int32_t square) {
    blitCellSprite(canvas, lane, square, SPRITE_JAMMER);
    markAt(canvas, lane, square, MARK_OFFSET, DOT_BLUE);
}

// The clean square comes first because a mark covers only 5 x 5 pixels and would leave an earlier
// ball visible around it.
void paintClosedToComputer(Canvas& canvas, int32_t lane, int32_t square) {
    restoreCell(canvas, lane, square, SPRITE_SIZE);
    markAt(canvas, lane, square, MARK_OFFSET, CROSS_RED);
}

void paintClosedToHuman(Canvas& canvas, int32_t lane, int32_t square) {
    restoreCell(canvas, lane, square, SPRITE_SIZE);
    markAt(canvas, lane, square, MARK_OFFSET, CROSS_BLUE);
}

// Shows a dot where paintClosedToComputer shows a cross. paintCellCode does not call this painter,
// so a full repaint does not bring the dot back.
void paintClosedToComputerOrigin(Canvas& canvas, int32_t lane, int32_t square) {
    restoreCell(canvas, lane, square, SPRITE_SIZE);
    markAt(canvas, lane, square, MARK_OFFSET, DOT_RED);
}

// The blue counterpart for the human side; it too is absent from paintCellCode.
void paintClosedToHumanOrigin(Canvas& canvas, int32_t lane, int32_t square) {
    restoreCell(canvas, lane, square, SPRITE_SIZE);
    markAt(canvas, lane, square, MARK_OFFSET, DOT_BLUE);
}

void eraseCell(Canvas& canvas, int32_t lane, int32_t square) {
    restoreCell(canvas, lane, square, SPRITE_SIZE);
}

// Draws over whatever the cell shows, without restoring it first, so a ball already there stays.
void paintHintMark(Canvas& canvas, int32_t lane, int32_t square) {
    markAt(canvas, lane, square, HINT_OFFSET, DOT_RED);
}

// The hint dot lies in the 8 x 8 corner block, clear of every ball.
void eraseHintMark(Canvas& canvas, int32_t lane, int32_t square) {
    restoreCell(canvas, lane, square, 8);
}

// The piece codes draw over the existing picture, while the two closed codes restore the cell
// themselves. A caller changing a single cell must therefore erase the old contents first, also
// for codes that draw nothing.
void paintCellCode(Canvas& canvas, int32_t code, int32_t lane, int32_t square) {
    switch (code) {
    case JAMMER:
        paintJammer(canvas, lane, square);
        break;
    case HUMAN_RUNNER:
        paintHumanRunner(canvas, lane, square);
        break;
    case COMPUTER_RUNNER:
        paintComputerRunner(canvas, lane, square);
        break;
    case HUMAN_MOVED_JAMMER:
        paintHumanMovedJammer(canvas, lane, square);
        break;
    case COMPUTER_MOVED_JAMMER:
        paintComputerMovedJammer(canvas, lane, square);
        break;
    case CLOSED_TO_COMPUTER:
        paintClosedToComputer(canvas, lane, square);
        break;
    case CLOSED_TO_HUMAN:
        paintClosedToHuman(canvas, lane, square);
        break;
    default:
        break;
    }
}

void paintBoard(Canvas& canvas, const GameState& state, const Board& liveBoard) {
    // The whole picture goes down first, which wipes the old pieces and marks and lets empty cells
    // be skipped in the loop.
    canvas.copy(BOARD_LEFT, BOARD_TOP, BOARD_PICTURE_WIDTH, BOARD_PICTURE_HEIGHT,
                canvas.art().boardBitmap, 0, 0);
    // Lanes and squares count from 1, and the grid is indexed with the same numbers.
    for (int32_t lane = 1; lane <= LANES; ++lane) {
        for (int32_t square = 1; square <= SQUARES; ++square) {
            paintCellCode(canvas, liveBoard[lane][square], lane, square);
        }
    }
    // The opening roll suppresses the die of the side to move, but the board and pieces above are
    // already painted.
    if (state.openingRollActive != 0) {
        return;
    }
    // A turn value that is neither side's leaves both dice undrawn.
    if (state.turn == HUMAN_TURN) {
        paintHumanDie(canvas, state.die);
    } else if (state.turn == COMPUTER_TURN) {
        paintComputerDie(canvas, state.die);
    }
}

void paintTitle(Canvas& canvas) {
    canvas.copy(TITLE_AREA.left, TITLE_AREA.top, TITLE_AREA.width(), TITLE_AREA.height(),
                canvas.art().titleBitmap, 0, 0);
}

// Fills the same rectangle that paintTitle covers with black; it does not bring back the board
// picture, which takes a paintBoard call.
void clearTitleArea(Canvas& canvas) {
    canvas.black(TITLE_AREA.left, TITLE_AREA.top, TITLE_AREA.width(), TITLE_AREA.height());
}

} // namespace vexlo
