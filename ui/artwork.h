// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's bitmaps, decoded from the BMP files built into the program, and the positions of the
// pictures inside them.

#include <cstdint>
#include <span>

#include "ui/bitmap.h"
#include "ui/layout.h"

namespace vexlo {

constexpr int32_t IDB_BALLS = 133;
constexpr int32_t IDB_BOARD = 134;
constexpr int32_t IDB_DICE = 135;
constexpr int32_t IDB_DOTS = 136;
constexpr int32_t IDB_DOT_MASK = 137;
constexpr int32_t IDB_BALL_MASK = 138;
constexpr int32_t IDB_CROSSES = 140;
constexpr int32_t IDB_CROSS_MASK = 141;
constexpr int32_t IDB_DIGITS = 142;
constexpr int32_t IDB_TITLE = 143;
constexpr int32_t IDB_LOGO = 145;
// The window icon: 32 x 32 in 16 colours.
constexpr int32_t IDI_VEXLO = 102;

// Sprites of IDB_BALLS; sprite k is the 42 x 42 frame at x = 42 k.
constexpr int32_t SPRITE_COMPUTER_RUNNER = 0;
constexpr int32_t SPRITE_HUMAN_RUNNER = 1;
constexpr int32_t SPRITE_JAMMER = 2;
constexpr int32_t SPRITE_COMPUTER_HOME = 3;
constexpr int32_t SPRITE_HUMAN_HOME = 4;
constexpr int32_t spriteX(int32_t sprite) {
    return SPRITE_SIZE * sprite;
}

// The 5 x 5 marks: dots of IDB_DOTS and crosses of IDB_CROSSES, red at x 0 and blue at x 5.
enum Mark : int32_t { DOT_RED, DOT_BLUE, CROSS_RED, CROSS_BLUE };
constexpr int32_t MARK_SIZE = 5;
constexpr bool isCross(Mark mark) {
    return mark == CROSS_RED || mark == CROSS_BLUE;
}
constexpr int32_t markX(Mark mark) {
    return mark == DOT_BLUE || mark == CROSS_BLUE ? 5 : 0;
}

// Clean squares cut from the top-left of IDB_BOARD: a light square framed by grid lines, and an
// all-grey block (a dark square with its lines).
constexpr Point LIGHT_TEMPLATE{0, 0};
constexpr Point DARK_TEMPLATE{41, 0};
// 5 x 5 blocks of plain board colour, for wiping single dots.
constexpr Point LIGHT_CLEAN{1, 1};
constexpr Point DARK_CLEAN{41, 0};
// A cell shows the light square when lane + square is odd.
constexpr bool isLightCell(int32_t lane, int32_t square) {
    return (lane + square) % 2 != 0;
}

// The digit glyphs of IDB_DIGITS: glyph 0 is the figure 1 ... 8 the figure 9, 9 the figure 0 and
// 10 the slash; the blue set starts at x 0, the red set at x 143.
constexpr int32_t GLYPH_SLASH = 10;
constexpr int32_t RED_GLYPHS_X = 143;
constexpr int32_t glyphOfDigit(int32_t digit) {
    return digit == 0 ? 9 : digit - 1;
}

struct Artwork {
    Bitmap boardBitmap;
    Bitmap ballsBitmap;
    Bitmap ballMaskBitmap;
    Bitmap diceBitmap;
    Bitmap dotMaskBitmap;
    Bitmap dotsBitmap;
    Bitmap crossesBitmap;
    Bitmap crossMaskBitmap;
    Bitmap digitsBitmap;
    Bitmap titleBitmap;
};

// Loads the ten bitmaps of the board and its panels in their fixed order. The files are part of
// the program, so a failure is a build fault: it throws std::runtime_error naming the file and
// what is wrong with it.
Artwork loadArtwork();
// The About box emblem (83 x 83) and the window icon (32 x 32); they throw like loadArtwork.
Bitmap loadLogo();
Bitmap loadIcon();

// The embedded BMP file of a resource id (the bitmaps above and IDI_VEXLO), or an empty span.
std::span<const uint8_t> artworkFile(int32_t id);

} // namespace vexlo
