// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decodes Windows BMP files: uncompressed 1-, 4- and 8-bit palettised and 24- and 32-bit images,
// stored bottom-up or top-down. Anything damaged, truncated or of another kind is refused with a
// message naming the fault; the decoder never reads outside the bytes it is given.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ui/bitmap.h"

namespace vexlo {

// Larger images are refused, so a damaged size field cannot ask for gigabytes.
constexpr int32_t BMP_MAX_SIDE = 16384;

// The image, or nullopt with `error` set to what is wrong with the data.
std::optional<Bitmap> readBmp(std::span<const uint8_t> data, std::string& error);

} // namespace vexlo
