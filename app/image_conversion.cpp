// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/image_conversion.h"

namespace vexlo {

// Copies the bitmap pixel by pixel. Format_RGB32 expects its top byte to be 0xff, so a pixel of
// 0x00123456 is stored as 0xff123456.
QImage toImage(const Bitmap& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int32_t y = 0; y < bitmap.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int32_t x = 0; x < bitmap.width(); ++x) {
            line[x] = 0xff000000u | bitmap.pixel(x, y);
        }
    }
    return image;
}

} // namespace vexlo
