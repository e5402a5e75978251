// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands the game's pixel buffers to the window system.

#include <QImage>

#include "ui/bitmap.h"

namespace vexlo {

// An opaque 32-bit copy of the bitmap.
QImage toImage(const Bitmap& bitmap);

} // namespace vexlo
