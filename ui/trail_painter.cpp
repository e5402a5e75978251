// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/trail_painter.h"

#include "ui/board_painter.h"

namespace vexlo {

namespace {

// The dots a jammer move of die `die` has: 3n - 1 for n = die + 1 steps, or none.
int32_t jammerDots(int32_t die) {
    // Draws the dotted trail of a jammer's or runner's move and takes it away again. No list of
    // drawn dots is kept: erasing works the places out anew from the trail recorded in the game
    // state, so that record has to stay unchanged between tracing and erasing. Jammer dots are
    // cleaned one by one with a patch of plain board, while a runner's trail is removed by
    // restoring whole cells. In both kinds the dot on the final cell is left out, hence the 1
    // subtracted from three dots a step.
    return isDieFace(die) ? 3 * (die + 1) - 1 : 0;
}

int32_t sign(int32_t value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

bool onBoard(const WalkCell& cell) {
    return isPlayable(cell.lane, cell.square);
}

} // namespace

TrailPoints jammerTrailPoints(const WalkPath& cells) {
    TrailPoints points{};
    for (int32_t k = 0; k < MAX_JAMMER_STEPS; ++k) {
        const WalkCell& left = cells[size_t(k)];
        const WalkCell& entered = cells[size_t(k + 1)];
        // A skipped step keeps its three slots at their initial value, so the points of later
        // steps do not shift.
        if (!onBoard(left) || !onBoard(entered)) {
            continue;
        }
        const Point from = cellCorner(left.lane, left.square);
        const Point to = cellCorner(entered.lane, entered.square);
        const int32_t ux = sign(to.x - from.x);
        const int32_t uy = sign(to.y - from.y);
        // Two points between the cells, then the entered cell itself. A step right and up from
        // (100, 200) has ux = 1 and uy = -1, giving (114, 186) and (128, 172).
        points[size_t(3 * k)] = Point{from.x + 14 * ux, from.y + 14 * uy};
        points[size_t(3 * k + 1)] = Point{from.x + 28 * ux, from.y + 28 * uy};
        points[size_t(3 * k + 2)] = to;
    }
    return points;
}

void traceJammerMove(Canvas& canvas, const GameState& state, int32_t die, Side side) {
    const Mark dot = side == Side::Human ? DOT_RED : DOT_BLUE;
    const TrailPoints points = jammerTrailPoints(state.jammerTrail);
    // Die 2 makes three steps and 8 dots, indices 0 to 7; index 8 would be the last cell entered.
    for (int32_t i = 0; i < jammerDots(die); ++i) {
        const Point p = points[size_t(i)];
        blitCellMark(canvas, p.x + MARK_OFFSET.x, p.y + MARK_OFFSET.y, dot);
    }
}

void traceRunnerMove(Canvas& canvas, int32_t lane, int32_t fromSquare, int32_t toSquare,
                     Side side) {
    const bool human = side == Side::Human;
    // Positive only in the side's own direction: a human runner goes to higher squares, the
    // computer's to lower ones. A move the wrong way is therefore dropped by the check below.
    const int32_t distance = human ? toSquare - fromSquare : fromSquare - toSquare;
    if (distance < 1 || distance > 7 || !isPlayable(lane, fromSquare)) {
        return;
    }
    // Looked up only after the check above has found the starting cell playable.
    const Rect& start = cellRects[cellIndex(lane, fromSquare)];
    const Mark dot = human ? DOT_RED : DOT_BLUE;
    for (int32_t j = 0; j < 3 * distance - 1; ++j) {
        const int32_t along = human ? -trailOffset(j) : trailOffset(j);
        blitCellMark(canvas, start.left + MARK_OFFSET.x, start.top + MARK_OFFSET.y + along, dot);
    }
}

void eraseRunnerTrail(Canvas& canvas, const GameState& state, const Board& liveBoard) {
    const int32_t lane = state.runnerTrailLane;
    const int32_t from = state.runnerTrailFrom;
    const int32_t to = state.runnerTrailTo;
    // Equal ends mean there is no trail, and no direction could be derived from them.
    if (from == to) {
        return;
    }
    // A human trail climbs and may have hopped a computer runner; a computer trail descends.
    const int32_t step = to > from ? +1 : -1;
    const int32_t hopped = step > 0 ? COMPUTER_RUNNER : HUMAN_RUNNER;
    const int32_t sprite = step > 0 ? SPRITE_COMPUTER_RUNNER : SPRITE_HUMAN_RUNNER;
    // Squares off the board are never drawn, so the walk stops where the board ends whatever the
    // record says.
    for (int32_t square = from; square != to && square >= 0 && square <= SQUARES + 1;
         square += step) {
        if (!isPlayable(lane, square)) {
            continue;
        }
        // Restoring wipes the whole cell, so a hopped runner standing there must be drawn again
        // afterwards. The walk takes in `from` but stops before `to`: from 3 to 6 it restores 3, 4
        // and 5 and leaves the cell moved to untouched.
        restoreCell(canvas, lane, square, SPRITE_SIZE);
        if (liveBoard[lane][square] == hopped) {
            blitCellSprite(canvas, lane, square, sprite);
        }
    }
}

void eraseJammerTrail(Canvas& canvas, const GameState& state, int32_t die) {
    // The first cell entered has the colour of the whole diagonal path.
    const TrailPoints points = jammerTrailPoints(state.jammerTrail);
    // Entry 0 is the cell the jammer left, so the first one entered is entry 1.
    const WalkCell& first = state.jammerTrail[1];
    const bool dark =
        isPlayable(first.lane, first.square) && !isLightCell(first.lane, first.square);
    const Point clean = dark ? DARK_CLEAN : LIGHT_CLEAN;
    // The same count and points as in traceJammerMove, so each dot drawn for this die is covered
    // by a clean patch of equal size.
    for (int32_t i = 0; i < jammerDots(die); ++i) {
        const Point p = points[size_t(i)];
        canvas.copy(p.x + MARK_OFFSET.x, p.y + MARK_OFFSET.y, MARK_SIZE, MARK_SIZE,
                    canvas.art().boardBitmap, clean.x, clean.y);
    }
}

} // namespace vexlo
