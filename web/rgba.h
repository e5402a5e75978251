// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The surface's pixels as a browser canvas takes them: four bytes a pixel, red, green, blue and
// an opaque alpha.

#include <cstdint>
#include <vector>

#include "ui/bitmap.h"

namespace vexlo::web {

// Writes the pixels of `area` (inside the bitmap) into `out`, a buffer of the bitmap's size.
void copyRgba(const Bitmap& bitmap, const Rect& area, uint8_t* out);
std::vector<uint8_t> toRgba(const Bitmap& bitmap);

} // namespace vexlo::web
