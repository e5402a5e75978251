// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/canvas.h"

namespace vexlo {

// Draws on the surface through blockCopy and hands the clipped rectangle to report, which drops an
// empty one. Outside a batch the listener hears of a change at once; inside one, report grows a
// single bounding rectangle. Batches nest, and the outermost clears that rectangle when it starts
// and reports it when it ends.
void Canvas::copy(int32_t dx, int32_t dy, int32_t width, int32_t height, const Bitmap& source,
                  int32_t sx, int32_t sy) {
    report(blockCopy(surface_, dx, dy, width, height, &source, sx, sy, RasterOp::SRCCOPY));
}

void Canvas::black(int32_t dx, int32_t dy, int32_t width, int32_t height) {
    report(blockCopy(surface_, dx, dy, width, height, nullptr, 0, 0, RasterOp::BLACKNESS));
}

void Canvas::masked(int32_t dx, int32_t dy, int32_t width, int32_t height, const Bitmap& mask,
                    int32_t mx, int32_t my, const Bitmap& image, int32_t ix, int32_t iy) {
    const Rect anded = blockCopy(surface_, dx, dy, width, height, &mask, mx, my, RasterOp::SRCAND);
    const Rect ored =
        blockCopy(surface_, dx, dy, width, height, &image, ix, iy, RasterOp::SRCPAINT);
    // The rectangles differ when the mask and the image clip the block differently; both are then
    // reported, unless one is empty.
    if (anded == ored || ored.empty()) {
        report(anded);
    } else if (anded.empty()) {
        report(ored);
    } else {
        report(anded);
        report(ored);
    }
}

void Canvas::report(const Rect& changed) {
    if (changed.empty()) {
        return;
    }
    if (batchDepth_ > 0) {
        batched_ = united(batched_, changed);
        return;
    }
    if (listener_) {
        listener_(changed);
    }
}

Canvas::Batch::Batch(Canvas& canvas) : canvas_(canvas) {
    if (canvas_.batchDepth_++ == 0) {
        canvas_.batched_ = Rect{};
    }
}

Canvas::Batch::~Batch() {
    if (--canvas_.batchDepth_ == 0) {
        // Taken and reset first: with the depth back at 0, report runs the listener.
        const Rect gathered = canvas_.batched_;
        canvas_.batched_ = Rect{};
        canvas_.report(gathered);
    }
}

} // namespace vexlo
