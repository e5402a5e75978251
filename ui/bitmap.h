// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain pixel buffer and the one block-copy operation the painters use, with the four raster
// operations of the original drawing surfaces. Every copy is clipped to both bitmaps.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/layout.h"

namespace vexlo {

// 0x00RRGGBB.
using Pixel = uint32_t;

constexpr Pixel rgb(uint32_t r, uint32_t g, uint32_t b) {
    return (r << 16) | (g << 8) | b;
}
constexpr uint32_t redOf(Pixel p) {
    return (p >> 16) & 0xFF;
}
constexpr uint32_t greenOf(Pixel p) {
    return (p >> 8) & 0xFF;
}
constexpr uint32_t blueOf(Pixel p) {
    return p & 0xFF;
}

constexpr Pixel BLACK = rgb(0, 0, 0);
constexpr Pixel WHITE = rgb(255, 255, 255);

class Bitmap {
  public:
    Bitmap() = default;
    // A negative size gives an empty bitmap.
    Bitmap(int32_t width, int32_t height, Pixel fill = 0);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Unchecked: the caller keeps (x, y) inside the bitmap (see contains()).
    Pixel pixel(int32_t x, int32_t y) const {
        return pixels_[size_t(y) * size_t(width_) + size_t(x)];
    }
    void setPixel(int32_t x, int32_t y, Pixel value) {
        pixels_[size_t(y) * size_t(width_) + size_t(x)] = value;
    }
    bool contains(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }
    const Pixel* data() const { return pixels_.data(); }
    Pixel* data() { return pixels_.data(); }
    friend bool operator==(const Bitmap&, const Bitmap&) = default;

  private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<Pixel> pixels_;
};

enum class RasterOp {
    SRCCOPY,   // destination = source
    SRCAND,    // destination = destination AND source
    SRCPAINT,  // destination = destination OR source
    BLACKNESS, // destination = black; the source is not read
};

// Copies the width x height block at (sx, sy) of `source` to (dx, dy) of `destination`, clipped to
// both bitmaps: only pixels whose source and destination both lie inside their bitmaps are
// touched (for BLACKNESS only the destination counts, and `source` may be null). A null source
// with any other operation copies nothing. Source and destination may be the same bitmap, even
// with overlapping blocks. Returns the rectangle of `destination` that was written (empty when
// none).
Rect blockCopy(Bitmap& destination, int32_t dx, int32_t dy, int32_t width, int32_t height,
               const Bitmap* source, int32_t sx, int32_t sy, RasterOp op);

} // namespace vexlo
