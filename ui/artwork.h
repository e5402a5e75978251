#pragma once
// The game's bitmaps, decoded from the BMP files built into the program.

#include <cstdint>

#include "ui/bitmap.h"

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

// Loads the ten bitmaps of the board and its panels in their fixed order.
Artwork loadArtwork();
// The About box emblem and the window icon.
Bitmap loadLogo();
Bitmap loadIcon();

} // namespace vexlo
