// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the review's window goes: beside the main window, on the screen's available area (the
// screen without its panels and docks), so none of it is cut off.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vexlo {

// The gap between the main window's frame and the review's.
constexpr int REVIEW_GAP = 8;

// The top-left corner of the review's outer frame, `review` large, for a main window whose outer
// frame is `board`: right of the board where the area holds it there, else left of it; else
// moved into the area as little as it must be, over the board if need be. A review larger than
// the area keeps its top-left corner (the caption and the first buttons) in the area.
QPoint reviewFramePosition(const QRect& board, const QSize& review, const QRect& available);

} // namespace vexlo
