// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text in the program's own pixels: the built-in font (Latin-1 in one size, drawn by the artwork
// generator into res/font.bmp with each glyph's advance) and the measuring and drawing of a UTF-8
// string with it, blended into a bitmap. A character the font lacks is drawn as '?'. The texts
// come already translated: nothing here knows of languages.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ui/bitmap.h"

namespace vexlo {

// The layout of res/font.bmp: the cell of character c (FONT_FIRST..0xFF) is column
// (c - FONT_FIRST) % FONT_COLUMNS, row (c - FONT_FIRST) / FONT_COLUMNS. The first pixel row of a
// cell holds the advance as that many white pixels; the rows below it are the glyph's coverage
// (grey 0..255), its pen one pixel into the cell.
constexpr int32_t FONT_FIRST = 0x20;
constexpr int32_t FONT_COLUMNS = 32;
constexpr int32_t FONT_CELL_WIDTH = 14;
constexpr int32_t FONT_CELL_HEIGHT = 15;
constexpr int32_t FONT_BITMAP_WIDTH = FONT_COLUMNS * FONT_CELL_WIDTH;
constexpr int32_t FONT_BITMAP_HEIGHT = ((0x100 - FONT_FIRST) / FONT_COLUMNS) * FONT_CELL_HEIGHT;
// A line of text: the glyph rows of a cell, the baseline 11 rows below its top.
constexpr int32_t TEXT_LINE_HEIGHT = FONT_CELL_HEIGHT - 1;
constexpr int32_t TEXT_BASELINE = 11;

struct Font {
    Bitmap glyphs;                       // res/font.bmp
    std::array<uint8_t, 256> advances{}; // by Latin-1 code, 0 below FONT_FIRST
};

// The built-in font; throws std::runtime_error like loadArtwork when it is damaged.
Font loadFont();
// Reads the advances out of a font bitmap of the layout above.
Font fontFromBitmap(Bitmap glyphs);

// The Latin-1 code of each character of `text` in turn ('?' for one beyond Latin-1 or a broken
// sequence) handed to `each`.
template <class Each> void forEachLatin1(std::string_view text, Each each) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        uint32_t code = '?';
        size_t length = 1;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < text.size() &&
                   (static_cast<uint8_t>(text[i + 1]) & 0xC0) == 0x80) {
            code = ((lead & 0x1Fu) << 6) | (static_cast<uint8_t>(text[i + 1]) & 0x3Fu);
            length = 2;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
        }
        if (length > 2) {
            // Beyond Latin-1: skip its continuation bytes, however many of them are there.
            size_t end = i + 1;
            while (end < text.size() && end < i + length &&
                   (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) {
                ++end;
            }
            length = end - i;
        }
        each(code < 0x100 ? static_cast<uint8_t>(code) : static_cast<uint8_t>('?'));
        i += length;
    }
}

// The width in pixels of `text` drawn with `font`.
int32_t textWidth(const Font& font, std::string_view text);

// Draws `text` with its line's top at (x, top) in `colour`, each glyph's coverage blended over
// what is there, clipped to the bitmap. Returns the x after the last glyph.
int32_t drawText(Bitmap& target, const Font& font, int32_t x, int32_t top, std::string_view text,
                 Pixel colour);

// `pattern` with %1..%9 replaced by the arguments given; a % with no argument stays as it is.
std::string fillText(std::string_view pattern, std::span<const std::string> arguments);

} // namespace vexlo
