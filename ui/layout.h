// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed geometry of the client area: where the board, its cells, the dice, the home
// columns, the count lines and the title lie, and the hit test that turns a point into a cell.
// Pure geometry over the board's cell numbering: it draws nothing.

#include <array>
#include <cstdint>

#include "core/board.h"
#include "ui/geometry.h"

namespace vexlo {

constexpr int32_t BOARD_LEFT = 152;
constexpr int32_t BOARD_TOP = 0;
constexpr int32_t CELL_SIZE = 41;
// Pieces and cell repairs cover the cell plus the grid line to its right and below it.
constexpr int32_t SPRITE_SIZE = 42;
constexpr Point MARK_OFFSET{18, 18};
constexpr Point HINT_OFFSET{3, 3};
// The board picture is one pixel wider and taller than the cells so its frame lines show.
constexpr int32_t BOARD_PICTURE_WIDTH = 329;
constexpr int32_t BOARD_PICTURE_HEIGHT = 411;

constexpr int32_t DIE_SIZE = 35;
constexpr Point COMPUTER_DIE_SLOT{540, 63};
constexpr Point HUMAN_DIE_SLOT{540, 309};

constexpr int32_t HOME_SLOT_SIZE = 35;
constexpr int32_t HOME_SLOTS = 6;
constexpr int32_t HOME_COLUMN_X = 0;
constexpr int32_t computerHomeSlotY(int32_t k) {
    return 35 * k;
}
constexpr int32_t humanHomeSlotY(int32_t k) {
    return 369 - 35 * k;
}

constexpr int32_t GLYPH_WIDTH = 13;
constexpr int32_t GLYPH_HEIGHT = 14;
constexpr int32_t COUNT_LINE_X = 50;
constexpr int32_t COMPUTER_COUNT_LINE_Y = 13;
constexpr int32_t HUMAN_COUNT_LINE_Y = 382;
constexpr int32_t COUNT_GLYPHS = 5;

constexpr Rect TITLE_AREA{103, 102, 103 + 426, 102 + 207};

// The smallest client area that holds everything the painters draw.
constexpr int32_t LAYOUT_WIDTH = 575;
constexpr int32_t LAYOUT_HEIGHT = 411;
// The computer's die ends the layout on the right and the board picture at the bottom.
static_assert(COMPUTER_DIE_SLOT.x + DIE_SIZE == LAYOUT_WIDTH);
static_assert(BOARD_TOP + BOARD_PICTURE_HEIGHT == LAYOUT_HEIGHT);

constexpr Rect cellRect(int32_t lane, int32_t square) {
    const int32_t left = BOARD_LEFT + CELL_SIZE * (lane - 1);
    const int32_t top = 410 - CELL_SIZE * square;
    return Rect{left, top, left + CELL_SIZE, top + CELL_SIZE};
}

using CellRects = std::array<Rect, CELL_COUNT>;

// Fills the table of cell rectangles in cellIndex order.
constexpr CellRects buildLayout() {
    CellRects rects{};
    for (int32_t index = 0; index < CELL_COUNT; ++index) {
        rects[index] = cellRect(laneOfIndex(index), squareOfIndex(index));
    }
    return rects;
}

// Built once; nothing changes it afterwards.
inline constexpr CellRects cellRects = buildLayout();

// The cellIndex of the cell containing (x, y) under the half-open rule, or NO_CELL.
constexpr int32_t cellAt(int32_t x, int32_t y) {
    for (int32_t index = 0; index < CELL_COUNT; ++index) {
        if (cellRects[index].contains(x, y)) {
            return index;
        }
    }
    return NO_CELL;
}

// The middle of a cell: where a click on it lands.
constexpr Point cellCentre(int32_t lane, int32_t square) {
    const Rect& rect = cellRects[cellIndex(lane, square)];
    return Point{rect.left + rect.width() / 2, rect.top + rect.height() / 2};
}

// The top left corner of a cell, where its sprite and its trail points are placed.
constexpr Point cellCorner(int32_t lane, int32_t square) {
    const Rect& rect = cellRects[cellIndex(lane, square)];
    return Point{rect.left, rect.top};
}

} // namespace vexlo
