// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bitmap.h"

#include <algorithm>
#include <cstddef>

namespace vexlo {

// Builds pixel buffers and copies clipped blocks between them. The constructor sets both sides to
// 0 if either is not positive, so width, height and buffer length always agree; it relies on
// width_ and height_ being declared before pixels_, which is sized from them. blockCopy first cuts
// the requested block down to the part inside both bitmaps, then applies the raster operation row
// by row and returns the rectangle it wrote. Its unchecked pointer arithmetic depends on that
// clipping.
Bitmap::Bitmap(int32_t width, int32_t height, Pixel fill)
    : width_(width > 0 && height > 0 ? width : 0), height_(width > 0 && height > 0 ? height : 0),
      pixels_(size_t(width_) * size_t(height_), fill) {}

Rect blockCopy(Bitmap& destination, int32_t dx, int32_t dy, int32_t width, int32_t height,
               const Bitmap* source, int32_t sx, int32_t sy, RasterOp op) {
    const bool readsSource = op != RasterOp::BLACKNESS;
    if (readsSource && source == nullptr) {
        return Rect{};
    }
    // The block's own coordinates i in [x0, x1) and j in [y0, y1) that land inside both bitmaps.
    // 64-bit arithmetic keeps extreme arguments from overflowing.
    int64_t x0 = std::max<int64_t>(0, -int64_t{dx});
    // A negative dy skips the first -dy rows of the block. With dy = -3 and height 5, rows 3 and 4
    // remain and land on destination rows 0 and 1.
    int64_t y0 = std::max<int64_t>(0, -int64_t{dy});
    int64_t x1 = std::min<int64_t>(width, int64_t{destination.width()} - dx);
    int64_t y1 = std::min<int64_t>(height, int64_t{destination.height()} - dy);
    if (readsSource) {
        // The source narrows the same block-relative range, so a cut on either side shifts both
        // start points equally and the pixels stay aligned.
        x0 = std::max<int64_t>(x0, -int64_t{sx});
        y0 = std::max<int64_t>(y0, -int64_t{sy});
        x1 = std::min<int64_t>(x1, int64_t{source->width()} - sx);
        y1 = std::min<int64_t>(y1, int64_t{source->height()} - sy);
    }
    // Also catches zero or negative widths and heights, before the differences are used as counts.
    if (x1 <= x0 || y1 <= y0) {
        return Rect{};
    }
    const int32_t columns = int32_t(x1 - x0);
    const int32_t rows = int32_t(y1 - y0);
    const int32_t left = int32_t(dx + x0);
    const int32_t top = int32_t(dy + y0);
    const Rect written{left, top, left + columns, top + rows};

    if (op == RasterOp::BLACKNESS) {
        for (int32_t j = 0; j < rows; ++j) {
            Pixel* out = destination.data() + size_t(top + j) * size_t(destination.width()) + left;
            std::fill(out, out + columns, BLACK);
        }
        return written;
    }

    const int32_t srcLeft = int32_t(sx + x0);
    const int32_t srcTop = int32_t(sy + y0);
    // A copy within one bitmap reads everything before it writes anything.
    std::vector<Pixel> staged;
    const Pixel* in = source->data();
    size_t inStride = size_t(source->width());
    if (source == &destination) {
        // The staged copy holds just the clipped block, so its stride becomes the block width and
        // it starts at offset 0.
        staged.resize(size_t(columns) * size_t(rows));
        for (int32_t j = 0; j < rows; ++j) {
            const Pixel* row = in + size_t(srcTop + j) * inStride + srcLeft;
            std::copy(row, row + columns, staged.begin() + ptrdiff_t(j) * columns);
        }
        in = staged.data();
        inStride = size_t(columns);
    } else {
        in += size_t(srcTop) * inStride + size_t(srcLeft);
    }
    for (int32_t j = 0; j < rows; ++j) {
        const Pixel* from = in + size_t(j) * inStride;
        Pixel* out = destination.data() + size_t(top + j) * size_t(destination.width()) + left;
        switch (op) {
        case RasterOp::SRCCOPY:
            std::copy(from, from + columns, out);
            break;
        case RasterOp::SRCAND:
            // A white source pixel keeps the destination colour and a black one clears it to
            // black.
            for (int32_t i = 0; i < columns; ++i) {
                out[i] &= from[i];
            }
            break;
        case RasterOp::SRCPAINT:
            // A black source pixel leaves the destination as it is; over black, the source colour
            // appears unchanged.
            for (int32_t i = 0; i < columns; ++i) {
                out[i] |= from[i];
            }
            break;
        // Unreachable after the early return above; it completes the switch over the enum.
        case RasterOp::BLACKNESS:
            break;
        }
    }
    return written;
}

} // namespace vexlo
