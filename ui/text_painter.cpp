// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_painter.h"

#include <stdexcept>
#include <string>

#include "ui/artwork.h"
#include "ui/bmp_reader.h"
#include "ui/embedded_files.h"

namespace vexlo {

namespace {

// Cuts the font bitmap into fixed cells, measures each glyph's advance once at loading, and then
// draws or measures text with that table. Loading rejects a bitmap of the wrong size or one
// without a question mark, because both drawing and measuring fall back on that glyph. Text passes
// through the same decoding and fallback in both, so a measured width agrees with the distance the
// pen travels. Filling the numbers into a pattern is separate and works on plain bytes.
bool hasGlyph(const Font& font, uint8_t code) {
    return code >= FONT_FIRST && font.advances[code] > 0;
}

// A character the font has, else '?'.
uint8_t drawable(const Font& font, uint8_t code) {
    // The fallback always has a width, as fontFromBitmap refuses a font whose '?' has none.
    return hasGlyph(font, code) ? code : static_cast<uint8_t>('?');
}

uint32_t blendChannel(uint32_t under, uint32_t over, uint32_t alpha) {
    // Adding 127 rounds to the nearest value where plain division would cut down: 100 under 0 at
    // alpha 1 gives 25527 / 255 = 100, not 99. Alpha 0 keeps `under` and 255 gives `over` exactly.
    // Alpha must not exceed 255, or the unsigned subtraction wraps.
    return (under * (255 - alpha) + over * alpha + 127) / 255;
}

} // namespace

Font fontFromBitmap(Bitmap glyphs) {
    // Checked before any pixel is read, so the cell arithmetic below stays inside the bitmap.
    if (glyphs.width() != FONT_BITMAP_WIDTH || glyphs.height() != FONT_BITMAP_HEIGHT) {
        throw std::runtime_error("the font bitmap is " + std::to_string(glyphs.width()) + " x " +
                                 std::to_string(glyphs.height()) + " instead of " +
                                 std::to_string(FONT_BITMAP_WIDTH) + " x " +
                                 std::to_string(FONT_BITMAP_HEIGHT));
    }
    Font font;
    for (int32_t code = FONT_FIRST; code < 0x100; ++code) {
        // For 'A' (65) the index is 33, which is column 1, row 1: left 14, top 15.
        const int32_t left = ((code - FONT_FIRST) % FONT_COLUMNS) * FONT_CELL_WIDTH;
        const int32_t top = ((code - FONT_FIRST) / FONT_COLUMNS) * FONT_CELL_HEIGHT;
        int32_t advance = 0;
        // The count ends at the first pixel that is not white, or at the cell's width. A count of
        // 0 marks the character as lacking.
        while (advance < FONT_CELL_WIDTH && glyphs.pixel(left + advance, top) == WHITE) {
            ++advance;
        }
        font.advances[static_cast<size_t>(code)] = static_cast<uint8_t>(advance);
    }
    if (font.advances['?'] == 0) {
        throw std::runtime_error("the font bitmap has no question mark");
    }
    // Moved only now, since the loop above still reads the pixels.
    font.glyphs = std::move(glyphs);
    return font;
}

Font loadFont() {
    const std::span<const uint8_t> bytes = embeddedFile("font.bmp");
    if (bytes.empty()) {
        throw std::runtime_error("the bitmap font.bmp is not built into the program");
    }
    std::string error;
    std::optional<Bitmap> image = readBmp(bytes, error);
    if (!image) {
        throw std::runtime_error("the bitmap font.bmp is damaged: " + error);
    }
    return fontFromBitmap(std::move(*image));
}

int32_t textWidth(const Font& font, std::string_view text) {
    int32_t width = 0;
    forEachLatin1(text, [&](uint8_t code) { width += font.advances[drawable(font, code)]; });
    return width;
}

int32_t drawText(Bitmap& target, const Font& font, int32_t x, int32_t top, std::string_view text,
                 Pixel colour) {
    int32_t pen = x;
    forEachLatin1(text, [&](uint8_t raw) {
        const uint8_t code = drawable(font, raw);
        const int32_t left = ((code - FONT_FIRST) % FONT_COLUMNS) * FONT_CELL_WIDTH;
        // The added 1 skips the row that holds the advance, which would otherwise show as a white
        // line.
        const int32_t cellTop = ((code - FONT_FIRST) / FONT_COLUMNS) * FONT_CELL_HEIGHT + 1;
        for (int32_t j = 0; j < TEXT_LINE_HEIGHT; ++j) {
            for (int32_t i = 0; i < FONT_CELL_WIDTH; ++i) {
                const uint32_t alpha = blueOf(font.glyphs.pixel(left + i, cellTop + j));
                // Cell column 1 lands on the pen, so a glyph may reach one pixel to its left; at x
                // = 0 that column is clipped.
                const int32_t tx = pen - 1 + i;
                const int32_t ty = top + j;
                if (alpha == 0 || !target.contains(tx, ty)) {
                    continue;
                }
                const Pixel under = target.pixel(tx, ty);
                target.setPixel(tx, ty,
                                rgb(blendChannel(redOf(under), redOf(colour), alpha),
                                    blendChannel(greenOf(under), greenOf(colour), alpha),
                                    blendChannel(blueOf(under), blueOf(colour), alpha)));
            }
        }
        // Advances even when the glyph was clipped away, so the returned x does not depend on the
        // bitmap's size.
        pen += font.advances[code];
    });
    return pen;
}

std::string fillText(std::string_view pattern, std::span<const std::string> arguments) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto k = static_cast<size_t>(pattern[i + 1] - '1');
            // Inserted text is not searched again, so an argument may itself contain %1. With the
            // one argument "57", "%1%" becomes "57%": the last % has no digit after it and is
            // copied.
            if (k < arguments.size()) {
                out += arguments[k];
                // Skips the digit; the loop's own step skips the %.
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace vexlo
