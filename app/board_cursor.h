// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's cell cursor: which cell of the board it is on and whether it is shown. It
// starts hidden on the player's own row, stays inside the board, and knows the point a button
// release on its cell is reported at, so the game takes a key exactly as it takes a click.

#include <algorithm>
#include <cstdint>

#include "ui/layout.h"

namespace vexlo {

class BoardCursor {
  public:
    bool shown() const { return shown_; }
    int32_t lane() const { return lane_; }
    int32_t square() const { return square_; }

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
    // A mouse click takes over; the cursor keeps its cell for the next arrow key.
    void hide() { shown_ = false; }

    Rect cell() const { return cellRects[size_t(cellIndex(lane_, square_))]; }
    Point centre() const { return cellCentre(lane_, square_); }

  private:
    bool shown_ = false;
    // The middle of the player's home row, where the first move usually starts.
    int32_t lane_ = 4;
    int32_t square_ = 1;
};

} // namespace vexlo
