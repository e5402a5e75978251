// SPDX-License-Identifier: GPL-3.0-or-later
// The raster layer: the four block-copy operations and their clipping to both bitmaps.

#include <gtest/gtest.h>

#include <climits>

#include "tests/picture_test_support.h"
#include "ui/bitmap.h"

namespace vexlo::testing {
namespace {

// Checks blockCopy against a slow per-pixel model. The pattern function makes repeatable, varied
// bitmaps, and referenceCopy visits each destination pixel and applies the operation only where
// the block and the bitmaps allow it; the table test then compares both the pixels and the
// returned rectangle. Its cases cover clipping at every side and at the integer limits, while the
// remaining tests cover a null or empty source, overlap within one bitmap and the two-step masked
// drawing.
Bitmap pattern(int32_t width, int32_t height, uint32_t seed) {
    Bitmap b(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // The multiplication spreads neighbouring coordinates over different values, so a copy
            // shifted by one pixel shows up; the shift by 8 leaves 24 bits.
            b.setPixel(x, y, ((uint32_t(x) * 73u + uint32_t(y) * 151u + seed) * 2654435761u) >> 8);
        }
    }
    return b;
}

// What a copy must do, pixel by pixel: only pixels with both ends inside their bitmaps change.
Rect referenceCopy(Bitmap& to, int32_t dx, int32_t dy, int32_t w, int32_t h, const Bitmap& from,
                   int32_t sx, int32_t sy, RasterOp op) {
    // Impossible starting edges: left still at INT_MAX after the loops means that nothing was
    // written, and gives an empty Rect.
    int32_t left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    // Walks the destination's pixels, so extreme block sizes cost nothing.
    for (int32_t y = 0; y < to.height(); ++y) {
        for (int32_t x = 0; x < to.width(); ++x) {
            // Taken in 64 bits, because a dy of INT_MIN + 1 with y = 5 gives 2147483652, beyond
            // the 32-bit range.
            const int64_t i = int64_t{x} - dx, j = int64_t{y} - dy;
            if (i < 0 || j < 0 || i >= w || j >= h) {
                continue;
            }
            const int64_t u = sx + i, v = sy + j;
            const bool inSource = u >= 0 && v >= 0 && u < from.width() && v < from.height();
            // BLACKNESS writes without reading, so only the other three are limited by the
            // source's edges.
            if (op != RasterOp::BLACKNESS && !inSource) {
                continue;
            }
            const Pixel s = op == RasterOp::BLACKNESS ? 0 : from.pixel(int32_t(u), int32_t(v));
            const Pixel d = to.pixel(x, y);
            to.setPixel(x, y,
                        op == RasterOp::SRCCOPY    ? s
                        : op == RasterOp::SRCAND   ? (d & s)
                        : op == RasterOp::SRCPAINT ? (d | s)
                                                   : BLACK);
            left = std::min(left, x);
            top = std::min(top, y);
            // Right and bottom are one past the last pixel written.
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    return left == INT_MAX ? Rect{} : Rect{left, top, right, bottom};
}

struct CopyCase {
    const char* name;
    int32_t dx, dy, w, h, sx, sy;
    Rect written; // on a 20 x 12 destination from a 9 x 7 source
};

// Worked example, the block before the source's left and top: source x starts at -2 and y at -3,
// so the first 2 columns and 3 rows have nothing to read. Writing begins at (4 + 2, 4 + 3) = (6,
// 7) and ends before (4 + 5, 4 + 5) = (9, 9).
const CopyCase COPY_CASES[] = {
    {"inside both", 3, 2, 4, 3, 1, 1, {3, 2, 7, 5}},
    {"whole source", 0, 0, 9, 7, 0, 0, {0, 0, 9, 7}},
    {"larger than the source", 5, 1, 30, 30, 0, 0, {5, 1, 14, 8}},
    {"past the destination's right and bottom", 17, 10, 6, 6, 0, 0, {17, 10, 20, 12}},
    {"before the destination's left and top", -3, -2, 6, 5, 0, 0, {0, 0, 3, 3}},
    {"source block before the source's left and top", 4, 4, 5, 5, -2, -3, {6, 7, 9, 9}},
    {"source block past the source's right and bottom", 0, 0, 6, 6, 6, 5, {0, 0, 3, 2}},
    {"clipped by both at once", -1, 9, 8, 8, -2, 0, {1, 9, 7, 12}},
    {"wholly left of the destination", -10, 0, 5, 5, 0, 0, {}},
    {"wholly below the destination", 0, 12, 5, 5, 0, 0, {}},
    {"wholly outside the source", 0, 0, 4, 4, 9, 0, {}},
    {"source far above", 0, 0, 4, 4, 0, -50, {}},
    {"empty block", 2, 2, 0, 5, 0, 0, {}},
    {"negative size", 2, 2, -4, -4, 0, 0, {}},
    {"coordinates near the integer limits", INT_MAX - 1, INT_MIN + 1, INT_MAX, INT_MAX, 0, 0, {}},
    {"size at the integer limit", 0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN, {}},
    {"source offset at the integer limit", 0, 0, 4, 4, INT_MAX, 0, {}},
};

TEST(BlockCopy, EveryOperationWritesExactlyTheClippedBlock) {
    const RasterOp ops[] = {RasterOp::SRCCOPY, RasterOp::SRCAND, RasterOp::SRCPAINT,
                            RasterOp::BLACKNESS};
    const char* opNames[] = {"SRCCOPY", "SRCAND", "SRCPAINT", "BLACKNESS"};
    const Bitmap source = pattern(9, 7, 99);
    for (const CopyCase& c : COPY_CASES) {
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(std::string(c.name) + " / " + opNames[k]);
            Bitmap actual = pattern(20, 12, 5);
            Bitmap expected = actual;
            const Rect want =
                referenceCopy(expected, c.dx, c.dy, c.w, c.h, source, c.sx, c.sy, ops[k]);
            const Rect got = blockCopy(actual, c.dx, c.dy, c.w, c.h, &source, c.sx, c.sy, ops[k]);
            EXPECT_EQ(differences(actual, expected), "");
            EXPECT_EQ(got, want);
            // The written rectangle allows for source clipping, which BLACKNESS does not have: in
            // the case larger than the source it fills {5, 1, 20, 12} rather than {5, 1, 14, 8}.
            if (ops[k] != RasterOp::BLACKNESS) {
                EXPECT_EQ(got, c.written);
            }
        }
    }
}

TEST(BlockCopy, BlacknessIgnoresTheSourceAndNeedsNone) {
    Bitmap actual = pattern(20, 12, 5);
    Bitmap expected = actual;
    refBlack(expected, 15, -2, 10, 6);
    // The block lies partly outside a tiny source: BLACKNESS clips to the destination only.
    const Bitmap tiny(1, 1, WHITE);
    // x runs from 15 to 25 and is cut at 20; y runs from -2 to 4 and is cut at 0.
    EXPECT_EQ(blockCopy(actual, 15, -2, 10, 6, &tiny, 0, 0, RasterOp::BLACKNESS),
              (Rect{15, 0, 20, 4}));
    EXPECT_EQ(differences(actual, expected), "");
    EXPECT_EQ(blockCopy(actual, 0, 0, 3, 3, nullptr, 0, 0, RasterOp::BLACKNESS),
              (Rect{0, 0, 3, 3}));
    EXPECT_TRUE(blockIs(actual, 0, 0, 3, 3, BLACK));
}

TEST(BlockCopy, OperationsThatReadASourceDoNothingWithoutOne) {
    for (RasterOp op : {RasterOp::SRCCOPY, RasterOp::SRCAND, RasterOp::SRCPAINT}) {
        Bitmap actual = pattern(6, 6, 1);
        const Bitmap before = actual;
        EXPECT_TRUE(blockCopy(actual, 0, 0, 6, 6, nullptr, 0, 0, op).empty());
        EXPECT_EQ(actual, before);
    }
}

TEST(BlockCopy, EmptyBitmapsAreNeverTouched) {
    Bitmap none;
    const Bitmap source = pattern(4, 4, 2);
    EXPECT_TRUE(blockCopy(none, 0, 0, 4, 4, &source, 0, 0, RasterOp::SRCCOPY).empty());
    Bitmap dest = pattern(4, 4, 3);
    const Bitmap before = dest;
    EXPECT_TRUE(blockCopy(dest, 0, 0, 4, 4, &none, 0, 0, RasterOp::SRCCOPY).empty());
    EXPECT_EQ(dest, before);
    // A negative width makes an empty bitmap whose width reads 0, not -3.
    EXPECT_TRUE(Bitmap(-3, 5).empty());
    EXPECT_EQ(Bitmap(-3, 5).width(), 0);
}

TEST(BlockCopy, OverlappingCopyWithinOneBitmapReadsBeforeWriting) {
    // The shifts need different scan orders: a move down and right must not overwrite rows still
    // to be read, a move up and left the reverse, so one fixed direction would fail at least one
    // of them.
    for (const auto& [dx, dy] : {std::pair{2, 1}, std::pair{-2, -1}, std::pair{1, -2}}) {
        Bitmap actual = pattern(10, 8, 7);
        const Bitmap original = actual;
        Bitmap expected = actual;
        refCopy(expected, 3 + dx, 3 + dy, 5, 4, original, 3, 3);
        blockCopy(actual, 3 + dx, 3 + dy, 5, 4, &actual, 3, 3, RasterOp::SRCCOPY);
        EXPECT_EQ(differences(actual, expected), "") << dx << "," << dy;
    }
}

TEST(BlockCopy, MaskedDrawingWithAndThenOrLeavesTheBlackBackgroundTransparent) {
    // A 3 x 1 figure: red, black, blue; its mask is black under the figure, white elsewhere.
    Bitmap figure(3, 1);
    figure.setPixel(0, 0, rgb(255, 24, 24));
    figure.setPixel(2, 0, rgb(49, 49, 231));
    Bitmap mask(3, 1, WHITE);
    mask.setPixel(0, 0, BLACK);
    mask.setPixel(2, 0, BLACK);
    Bitmap screen(3, 1, rgb(206, 206, 206));
    // The AND has to come first: it blackens the figure's pixels and keeps the grey elsewhere, 206
    // & 255 = 206. The OR then adds the figure, 206 | 0 = 206 in the middle and 0 | 255 = 255 for
    // the left pixel's red. In the other order the mask would erase the figure just drawn.
    blockCopy(screen, 0, 0, 3, 1, &mask, 0, 0, RasterOp::SRCAND);
    blockCopy(screen, 0, 0, 3, 1, &figure, 0, 0, RasterOp::SRCPAINT);
    EXPECT_EQ(screen.pixel(0, 0), rgb(255, 24, 24));
    EXPECT_EQ(screen.pixel(1, 0), rgb(206, 206, 206));
    EXPECT_EQ(screen.pixel(2, 0), rgb(49, 49, 231));
}

} // namespace
} // namespace vexlo::testing
