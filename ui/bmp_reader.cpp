// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bmp_reader.h"

#include <array>
#include <vector>

namespace vexlo {

namespace {

// Decodes an uncompressed BMP held in memory into a Bitmap. readBmp works strictly in order: it
// checks the fixed headers, then the image properties, then reads the palette for 1, 4 and 8 bits
// per pixel, then proves that all pixel rows lie inside the data, and only then converts them. The
// byte readers do no bounds checks, so each check must stay ahead of the reads that depend on it.
// Every refusal goes through fail(), which sets the message and yields nullopt.
constexpr size_t FILE_HEADER_SIZE = 14;
constexpr uint32_t INFO_HEADER_SIZE = 40;
constexpr uint32_t BI_RGB = 0;

// Reads a little-endian 16-bit value, low byte first: the bytes 0x36 0x04 give 0x0436 = 1078. The
// caller must make sure that at + 1 is inside the data.
uint32_t u16(std::span<const uint8_t> d, size_t at) {
    return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8;
}
uint32_t u32(std::span<const uint8_t> d, size_t at) {
    return u16(d, at) | u16(d, at + 2) << 16;
}
// Reinterprets the 32 bits as two's complement, so 0xFFFFFFFF becomes -1; this is how a negative,
// top-down height is recognised.
int32_t s32(std::span<const uint8_t> d, size_t at) {
    return static_cast<int32_t>(u32(d, at));
}

std::optional<Bitmap> fail(std::string& error, std::string message) {
    error = std::move(message);
    return std::nullopt;
}

} // namespace

std::optional<Bitmap> readBmp(std::span<const uint8_t> data, std::string& error) {
    error.clear();
    // At least 54 bytes are needed, which covers every fixed header field read below; the last one
    // ends at byte 50.
    if (data.size() < FILE_HEADER_SIZE + INFO_HEADER_SIZE) {
        return fail(error, "truncated BMP: " + std::to_string(data.size()) +
                               " bytes, too short for the file and image headers");
    }
    if (data[0] != 'B' || data[1] != 'M') {
        return fail(error, "not a BMP file: it does not start with \"BM\"");
    }
    // A declared size of 0 is accepted as unspecified, and extra bytes after the declared size are
    // tolerated.
    const uint64_t declaredSize = u32(data, 2);
    if (declaredSize != 0 && declaredSize > data.size()) {
        return fail(error, "truncated BMP: the header declares " + std::to_string(declaredSize) +
                               " bytes but only " + std::to_string(data.size()) + " are present");
    }
    const uint64_t pixelOffset = u32(data, 10);
    const uint32_t headerSize = u32(data, 14);
    // Longer headers are accepted because the fields read here sit at the same offsets; the extra
    // length only moves the start of the palette.
    if (headerSize < INFO_HEADER_SIZE) {
        return fail(error, "unsupported BMP: image header of " + std::to_string(headerSize) +
                               " bytes (at least 40 expected)");
    }
    if (FILE_HEADER_SIZE + uint64_t{headerSize} > data.size()) {
        return fail(error, "truncated BMP: the image header runs past the end of the data");
    }
    const int32_t width = s32(data, 18);
    const int32_t rawHeight = s32(data, 22);
    const uint32_t planes = u16(data, 26);
    const uint32_t bitCount = u16(data, 28);
    const uint32_t compression = u32(data, 30);
    const uint32_t coloursUsed = u32(data, 46);

    // INT32_MIN is refused because negating it below would overflow.
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) {
        return fail(error, "damaged BMP: image size " + std::to_string(width) + " x " +
                               std::to_string(rawHeight));
    }
    const bool topDown = rawHeight < 0;
    const int32_t height = topDown ? -rawHeight : rawHeight;
    if (width > BMP_MAX_SIDE || height > BMP_MAX_SIDE) {
        return fail(error, "unsupported BMP: image of " + std::to_string(width) + " x " +
                               std::to_string(height) + " is larger than " +
                               std::to_string(BMP_MAX_SIDE) + " on a side");
    }
    if (planes != 1) {
        return fail(error, "damaged BMP: " + std::to_string(planes) + " planes (1 expected)");
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) {
        return fail(error, "unsupported BMP: " + std::to_string(bitCount) + " bits per pixel");
    }
    if (compression != BI_RGB) {
        return fail(error, "unsupported BMP: compression method " + std::to_string(compression) +
                               " (only uncompressed images are read)");
    }

    // The palette follows the image header and ends before the pixels.
    std::vector<Pixel> palette;
    if (bitCount <= 8) {
        const uint32_t maxColours = 1u << bitCount;
        // Zero means a full palette: 2, 16 or 256 entries for 1, 4 or 8 bits.
        const uint32_t colours = coloursUsed == 0 ? maxColours : coloursUsed;
        if (colours > maxColours) {
            return fail(error, "damaged BMP: " + std::to_string(colours) + " palette entries for " +
                                   std::to_string(bitCount) + " bits per pixel");
        }
        const uint64_t paletteStart = FILE_HEADER_SIZE + uint64_t{headerSize};
        // Each entry takes 4 bytes. With a 40-byte header and 16 colours the palette runs from
        // byte 54 to byte 118.
        const uint64_t paletteEnd = paletteStart + 4 * uint64_t{colours};
        if (paletteEnd > data.size()) {
            return fail(error, "truncated BMP: the palette runs past the end of the data");
        }
        if (paletteEnd > pixelOffset) {
            return fail(error, "damaged BMP: the palette overlaps the pixel data");
        }
        palette.reserve(colours);
        for (uint32_t i = 0; i < colours; ++i) {
            const size_t at = size_t(paletteStart + 4 * uint64_t{i});
            // Entries are stored blue, green, red and a fourth byte, which is ignored.
            palette.push_back(rgb(data[at + 2], data[at + 1], data[at]));
        }
    } else if (pixelOffset < FILE_HEADER_SIZE + uint64_t{headerSize}) {
        return fail(error, "damaged BMP: the pixel data overlaps the headers");
    }

    // Rows are padded to a multiple of 4 bytes. A 253 pixel row at 4 bits has 1012 bits, and (1012
    // + 31) / 32 * 4 gives 128 bytes.
    const uint64_t rowBytes = (uint64_t{uint32_t(width)} * bitCount + 31) / 32 * 4;
    const uint64_t pixelBytes = rowBytes * uint64_t{uint32_t(height)};
    // The offset is compared first so that the subtraction cannot wrap below zero. Once this
    // passes, every row read in the loop is within the data.
    if (pixelOffset > data.size() || pixelBytes > data.size() - pixelOffset) {
        return fail(error, "truncated BMP: " + std::to_string(pixelBytes) +
                               " bytes of pixels expected at offset " +
                               std::to_string(pixelOffset) + " but the data has " +
                               std::to_string(data.size()) + " bytes");
    }

    Bitmap image(width, height);
    for (int32_t row = 0; row < height; ++row) {
        // Bottom-up files store the lowest row first, so file row 0 goes to y = height - 1.
        const int32_t y = topDown ? row : height - 1 - row;
        const size_t rowStart = size_t(pixelOffset + rowBytes * uint64_t{uint32_t(row)});
        for (int32_t x = 0; x < width; ++x) {
            Pixel value = 0;
            if (bitCount <= 8) {
                const size_t bit = size_t(x) * bitCount;
                const uint32_t byte = data[rowStart + bit / 8];
                // The leftmost pixel sits in the highest bits of a byte. At 4 bits, x = 0 gives
                // shift 4 (the upper half) and x = 1 gives shift 0 (the lower half).
                const uint32_t shift = 8 - bitCount - uint32_t(bit % 8);
                const uint32_t index = (byte >> shift) & ((1u << bitCount) - 1);
                // A palette may hold fewer colours than the bit depth allows, so an index that
                // fits the bits can still be past its end.
                if (index >= palette.size()) {
                    return fail(error, "damaged BMP: pixel (" + std::to_string(x) + ", " +
                                           std::to_string(y) + ") uses colour " +
                                           std::to_string(index) + " of a palette of " +
                                           std::to_string(palette.size()));
                }
                value = palette[index];
            } else {
                // Pixels take 3 or 4 bytes in blue, green, red order; the fourth byte of a 32-bit
                // pixel is ignored, so no alpha survives.
                const size_t at = rowStart + size_t(x) * (bitCount / 8);
                value = rgb(data[at + 2], data[at + 1], data[at]);
            }
            image.setPixel(x, y, value);
        }
    }
    return image;
}

} // namespace vexlo
