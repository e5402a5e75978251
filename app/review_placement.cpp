// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/review_placement.h"

#include <algorithm>

namespace vexlo {

namespace {

// `start` moved as little as it must for `length` to lie within [low, high]; `low` where it
// cannot.
int within(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length + 1));
}

} // namespace

QPoint reviewFramePosition(const QRect& board, const QSize& review, const QRect& available) {
    const int top = within(board.top(), review.height(), available.top(), available.bottom());
    const int right = board.right() + 1 + REVIEW_GAP;
    if (right + review.width() - 1 <= available.right()) {
        return {right, top};
    }
    const int left = board.left() - REVIEW_GAP - review.width();
    if (left >= available.left()) {
        return {left, top};
    }
    return {within(right, review.width(), available.left(), available.right()), top};
}

} // namespace vexlo
