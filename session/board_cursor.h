// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's cell cursor: which cell of the board it is on, whether it is shown, and the
// frame it is drawn with. It starts hidden on the player's own row and stays inside the board.
// The session moves it and takes Space and Return on its cell as the game's clicks there, so
// every frontend plays by the keys alike; a frontend only draws the frame over its picture
// (never into the game's surface) wherever the session says the cursor is.

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/board.h"
#include "ui/bitmap.h"
#include "ui/layout.h"

namespace vexlo {

// The keys the board takes: the four arrows, Space (the left button on the cursor's cell) and
// Return (the right button there).
enum class BoardKey : int32_t {
    Left = 0,
    Right = 1,
    Up = 2, // up the board, towards the computer's home row
    Down = 3,
    Space = 4,
    Return = 5,
};
constexpr int32_t BOARD_KEYS = 6;

// One band of the cursor's frame: `rect` is filled with `colour`, each band inside the one
// before, and the picture shows again inside the last (BoardCursor::inside).
struct CursorBand {
    Rect rect;
    Pixel colour;
};

// A yellow band with a black line on each side, so it shows on the white and grey squares and on
// every ball. It lies in the cell's outermost pixels, clear of the corner where Hint's dot is
// drawn, so a hinted cell under the cursor still shows its mark whole.
constexpr Pixel CURSOR_LINE = BLACK;
constexpr Pixel CURSOR_BAND = rgb(255, 214, 0);
constexpr int32_t CURSOR_FRAME_WIDTH = 3;
static_assert(CURSOR_FRAME_WIDTH <= HINT_OFFSET.x && CURSOR_FRAME_WIDTH <= HINT_OFFSET.y,
              "the cursor's frame would cover Hint's mark");

class BoardCursor {
  public:
    bool shown() const { return shown_; }
    int32_t lane() const { return lane_; }
    int32_t square() const { return square_; }
    int32_t cellIndex() const { return vexlo::cellIndex(lane_, square_); }

    // An arrow key: the first one only shows the cursor where it is; the next ones move it by
    // (lanes, squares), squares counting up the board, and stop at its edges.
    void step(int32_t lanes, int32_t squares) {
        if (!shown_) {
            shown_ = true;
            return;
        }
        lane_ = std::clamp(lane_ + lanes, 1, LANES);
        square_ = std::clamp(square_ + squares, 1, SQUARES);
    }
    // Shows the cursor on a cell of the board (one off it is taken as the nearest on it).
    void moveTo(int32_t lane, int32_t square) {
        shown_ = true;
        lane_ = std::clamp(lane, 1, LANES);
        square_ = std::clamp(square, 1, SQUARES);
    }
    // A mouse click takes over; the cursor keeps its cell for the next arrow key.
    void hide() { shown_ = false; }

    // The cursor's cell in surface pixels, and the frame drawn over it while it is shown.
    Rect cell() const { return cellRects[size_t(cellIndex())]; }
    std::array<CursorBand, 3> frame() const {
        return {CursorBand{shrunk(0), CURSOR_LINE}, CursorBand{shrunk(1), CURSOR_BAND},
                CursorBand{shrunk(2), CURSOR_LINE}};
    }
    Rect inside() const { return shrunk(CURSOR_FRAME_WIDTH); }

  private:
    Rect shrunk(int32_t by) const {
        const Rect c = cell();
        return Rect{c.left + by, c.top + by, c.right - by, c.bottom - by};
    }

    bool shown_ = false;
    // The middle of the player's home row, where the first move usually starts.
    int32_t lane_ = 4;
    int32_t square_ = 1;
};

} // namespace vexlo
