// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ui/layout.h"

namespace vexlo {
namespace {

// Pins the board's screen geometry: the rectangle of a cell, the numbering of cells, the way back
// from a pixel to a cell, and the fixed areas beside the board. Cells are 41 pixels wide and high,
// and square 1 lies at the bottom, so y falls as the square rises.
TEST(Layout, CellRectangles) {
    struct Case {
        int32_t lane, square;
        Rect rect;
    } cases[] = {
        {1, 1, {152, 369, 193, 410}},
        {8, 1, {439, 369, 480, 410}},
        {1, 10, {152, 0, 193, 41}},
        {8, 10, {439, 0, 480, 41}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cellRects[cellIndex(c.lane, c.square)], c.rect) << c.lane << "," << c.square;
    }
}

TEST(Layout, CellIndexConversions) {
    struct Case {
        int32_t index, lane, square;
    } cases[] = {{0, 1, 1}, {7, 8, 1}, {8, 1, 2}, {72, 1, 10}, {79, 8, 10}};
    // The index runs along the lanes first: lane 1, square 10 gives 9 * 8 + 0 = 72.
    for (const Case& c : cases) {
        EXPECT_EQ(cellIndex(c.lane, c.square), c.index);
        EXPECT_EQ(laneOfIndex(c.index), c.lane);
        EXPECT_EQ(squareOfIndex(c.index), c.square);
    }
}

TEST(Layout, HitTestIsHalfOpen) {
    struct Case {
        int32_t x, y, index;
    } cases[] = {
        {152, 0, 72},   {479, 409, 7},  {193, 369, 1},  {192, 368, 8}, {480, 0, -1},
        {480, 200, -1}, {300, 410, -1}, {151, 200, -1}, {0, 0, -1},    {60, 390, -1},
        {550, 70, -1},  {-1, -1, -1},   {300, -1, -1},
    };
    // Right and bottom edges belong to the neighbour, so x 193 is already lane 2; off the board
    // the answer is -1.
    for (const Case& c : cases) {
        EXPECT_EQ(cellAt(c.x, c.y), c.index) << "(" << c.x << ", " << c.y << ")";
    }
    for (int32_t i = 0; i < CELL_COUNT; ++i) {
        EXPECT_EQ(cellAt(cellRects[i].left, cellRects[i].top), i);
        EXPECT_EQ(cellAt(cellRects[i].right - 1, cellRects[i].bottom - 1), i);
    }
}

// The sixth home slot of each side, where the two columns come closest.
static_assert(computerHomeSlotY(5) == 175);
static_assert(humanHomeSlotY(5) == 194);

} // namespace
// The union of the rectangles a painter reports, as the canvas's batch and the web frame's event
// gather them: an empty rectangle, wherever it lies, adds nothing.
TEST(Layout, UnitedHoldsBothRectanglesAndIgnoresAnEmptyOne) {
    struct Case {
        Rect a;
        Rect b;
        Rect both;
    };
    for (const Case c :
         {Case{{0, 0, 4, 4}, {2, 3, 9, 5}, {0, 0, 9, 5}},
          Case{{5, 5, 6, 6}, {1, 8, 2, 9}, {1, 5, 6, 9}},
          Case{{3, 3, 7, 7}, {4, 4, 5, 5}, {3, 3, 7, 7}}, Case{{}, {2, 3, 9, 5}, {2, 3, 9, 5}},
          Case{{2, 3, 9, 5}, {100, 100, 100, 120}, {2, 3, 9, 5}}}) {
        EXPECT_EQ(united(c.a, c.b), c.both);
        EXPECT_EQ(united(c.b, c.a), c.both);
    }
    EXPECT_TRUE(united(Rect{-5, -5, -5, -5}, Rect{}).empty());
}

} // namespace vexlo
