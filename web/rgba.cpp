// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/rgba.h"

namespace vexlo::web {

void copyRgba(const Bitmap& bitmap, const Rect& area, uint8_t* out) {
    for (int32_t y = area.top; y < area.bottom; ++y) {
        // Rows in the buffer have the bitmap's width, not the area's, so bytes outside the area
        // stay untouched: with a bitmap 10 pixels wide, row 2 and left 3 give (2 * 10 + 3) * 4 =
        // byte 92.
        uint8_t* at = out + (size_t(y) * size_t(bitmap.width()) + size_t(area.left)) * 4;
        for (int32_t x = area.left; x < area.right; ++x, at += 4) {
            const Pixel p = bitmap.pixel(x, y);
            at[0] = static_cast<uint8_t>(redOf(p));
            at[1] = static_cast<uint8_t>(greenOf(p));
            at[2] = static_cast<uint8_t>(blueOf(p));
            at[3] = 255;
        }
    }
}

std::vector<uint8_t> toRgba(const Bitmap& bitmap) {
    std::vector<uint8_t> out(size_t(bitmap.width()) * size_t(bitmap.height()) * 4);
    copyRgba(bitmap, Rect{0, 0, bitmap.width(), bitmap.height()}, out.data());
    return out;
}

} // namespace vexlo::web
