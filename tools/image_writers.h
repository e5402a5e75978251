// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writers for the file formats the tools produce: palettised BMP for the game's artwork and PNG
// for pictures a person looks at. Both write the same bytes for the same picture every time.

#include <cstdint>
#include <string>
#include <vector>

namespace vexlo::tools {

// 0x00RRGGBB, as in the game's bitmaps.
using Rgb = uint32_t;

// A BMP of `bitsPerPixel` 4 or 8: palette of at most 16 or 256 colours, one palette index per
// pixel in rows from the top.
std::vector<uint8_t> encodeBmp(int32_t width, int32_t height, int32_t bitsPerPixel,
                               const std::vector<Rgb>& palette,
                               const std::vector<uint8_t>& indices);

// 0xAARRGGBB, not premultiplied: 0 is transparent, 0xFF opaque.
using Argb = uint32_t;

// An 8-bit RGB PNG (colour type 2) of pixels in rows from the top. The compression is our own
// (row filters and deflate with the fixed code), so the bytes depend on nothing but the pixels.
std::vector<uint8_t> encodePng(int32_t width, int32_t height, const std::vector<Rgb>& pixels);
// The same with an alpha channel (colour type 6).
std::vector<uint8_t> encodePngWithAlpha(int32_t width, int32_t height,
                                        const std::vector<Argb>& pixels);

// Writes the bytes to `path`; false when the file cannot be written.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace vexlo::tools
