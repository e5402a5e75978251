#pragma once
// A plain pixel buffer and the one block-copy operation the painters use, with the four raster
// operations of the original drawing surfaces. Every copy is clipped to both bitmaps.

#include <cstdint>
#include <vector>

#include "ui/layout.h"

namespace vexlo {

// 0x00RRGGBB.
using Pixel = uint32_t;

constexpr Pixel rgb(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int32_t width, int32_t height, Pixel fill = 0);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    Pixel pixel(int32_t x, int32_t y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
    void setPixel(int32_t x, int32_t y, Pixel value) {
        pixels_[size_t(y) * size_t(width_) + size_t(x)] = value;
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
// both bitmaps. Returns the rectangle of `destination` that was written (empty when none).
Rect blockCopy(Bitmap& destination, int32_t dx, int32_t dy, int32_t width, int32_t height,
               const Bitmap* source, int32_t sx, int32_t sy, RasterOp op);

} // namespace vexlo
