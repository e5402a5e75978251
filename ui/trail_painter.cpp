// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/trail_painter.h"

#include "ui/board_painter.h"

namespace vexlo {

namespace {

// The dots a jammer move of die `die` has: 3n - 1 for n = die + 1 steps, or none.
int32_t jammerDots(int32_t die) {
    return die >= 0 && die <= 5 ? 3 * (die + 1) - 1 : 0;
}

bool onBoard(int32_t lane, int32_t square) {
    return lane >= 1 && lane <= LANES && square >= 1 && square <= SQUARES;
}

} // namespace

void traceJammerMove(Canvas& canvas, const GameState& state, int32_t die, Side side) {
    const Mark dot = side == Side::Human ? DOT_RED : DOT_BLUE;
    for (int32_t i = 0; i < jammerDots(die); ++i) {
        const Point p = state.jammerPath[size_t(i)];
        blitCellMark(canvas, p.x + MARK_OFFSET.x, p.y + MARK_OFFSET.y, dot);
    }
}

void traceRunnerMove(Canvas& canvas, int32_t lane, int32_t fromSquare, int32_t toSquare,
                     Side side) {
    const bool human = side == Side::Human;
    const int32_t distance = human ? toSquare - fromSquare : fromSquare - toSquare;
    if (distance < 1 || distance > 7 || !onBoard(lane, fromSquare)) {
        return;
    }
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
        if (!onBoard(lane, square)) {
            continue;
        }
        restoreCell(canvas, lane, square, SPRITE_SIZE);
        if (liveBoard[lane][square] == hopped) {
            blitCellSprite(canvas, lane, square, sprite);
        }
    }
}

void eraseJammerTrail(Canvas& canvas, const GameState& state, int32_t die) {
    // The first cell entered has the colour of the whole diagonal path.
    const Point first = state.jammerPath[2];
    const int32_t index = cellAt(first.x, first.y);
    const bool dark = index >= 0 && !isLightCell(laneOfIndex(index), squareOfIndex(index));
    const Point clean = dark ? DARK_CLEAN : LIGHT_CLEAN;
    for (int32_t i = 0; i < jammerDots(die); ++i) {
        const Point p = state.jammerPath[size_t(i)];
        canvas.copy(p.x + MARK_OFFSET.x, p.y + MARK_OFFSET.y, MARK_SIZE, MARK_SIZE,
                    canvas.art().boardBitmap, clean.x, clean.y);
    }
}

} // namespace vexlo
