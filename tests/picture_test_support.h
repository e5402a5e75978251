// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the picture tests: the artwork loaded once, a canvas over a client-sized surface
// that records what it reports, and reference drawing done pixel by pixel straight from the
// artwork, so the expected pictures do not come from the code under test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/artwork.h"
#include "ui/bitmap.h"
#include "ui/canvas.h"
#include "ui/layout.h"
#include "ui/surface_presentation.h"

namespace vexlo::testing {

inline const Artwork& art() {
    static const Artwork loaded = loadArtwork();
    return loaded;
}

inline std::string hex(Pixel p) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", unsigned(p));
    return text;
}

// A surface on which every pixel differs from its neighbours and from every artwork colour, so
// any pixel a painter writes shows.
inline Bitmap noise(int32_t width = CLIENT_WIDTH, int32_t height = CLIENT_HEIGHT) {
    Bitmap b(width, height);
    uint32_t state = 12345;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            b.setPixel(x, y, (state >> 8) & 0xFFFFFF);
        }
    }
    return b;
}

struct Painting {
    Bitmap surface = noise();
    Canvas canvas{art(), surface};
    std::vector<Rect> reported;

    Painting() {
        canvas.setChangeListener([this](const Rect& r) { reported.push_back(r); });
    }
};

// Reference drawing, one pixel at a time, clipped to the picture.
inline void refCopy(Bitmap& to, int32_t dx, int32_t dy, int32_t w, int32_t h, const Bitmap& from,
                    int32_t sx, int32_t sy) {
    for (int32_t j = 0; j < h; ++j) {
        for (int32_t i = 0; i < w; ++i) {
            if (to.contains(dx + i, dy + j) && from.contains(sx + i, sy + j)) {
                to.setPixel(dx + i, dy + j, from.pixel(sx + i, sy + j));
            }
        }
    }
}

inline void refBlack(Bitmap& to, int32_t dx, int32_t dy, int32_t w, int32_t h) {
    for (int32_t j = 0; j < h; ++j) {
        for (int32_t i = 0; i < w; ++i) {
            if (to.contains(dx + i, dy + j)) {
                to.setPixel(dx + i, dy + j, BLACK);
            }
        }
    }
}

// A figure with a transparent black background: where the figure is not black it replaces the
// picture.
inline void refFigure(Bitmap& to, int32_t dx, int32_t dy, int32_t w, int32_t h,
                      const Bitmap& figure, int32_t sx, int32_t sy) {
    for (int32_t j = 0; j < h; ++j) {
        for (int32_t i = 0; i < w; ++i) {
            const Pixel p = figure.pixel(sx + i, sy + j);
            if (p != BLACK && to.contains(dx + i, dy + j)) {
                to.setPixel(dx + i, dy + j, p);
            }
        }
    }
}

inline Point corner(int32_t lane, int32_t square) {
    const Rect& r = cellRects[cellIndex(lane, square)];
    return Point{r.left, r.top};
}

inline void refSprite(Bitmap& to, int32_t lane, int32_t square, int32_t sprite) {
    const Point c = corner(lane, square);
    refFigure(to, c.x, c.y, SPRITE_SIZE, SPRITE_SIZE, art().ballsBitmap, spriteX(sprite), 0);
}

inline void refMark(Bitmap& to, int32_t x, int32_t y, Mark mark) {
    refFigure(to, x, y, MARK_SIZE, MARK_SIZE,
              isCross(mark) ? art().crossesBitmap : art().dotsBitmap, markX(mark), 0);
}

inline void refCentreMark(Bitmap& to, int32_t lane, int32_t square, Mark mark) {
    const Point c = corner(lane, square);
    refMark(to, c.x + MARK_OFFSET.x, c.y + MARK_OFFSET.y, mark);
}

inline void refRestore(Bitmap& to, int32_t lane, int32_t square, int32_t size) {
    const Point c = corner(lane, square);
    const Point from = (lane + square) % 2 == 1 ? Point{0, 0} : Point{41, 0};
    refCopy(to, c.x, c.y, size, size, art().boardBitmap, from.x, from.y);
}

inline void refBoard(Bitmap& to) {
    refCopy(to, 152, 0, 329, 411, art().boardBitmap, 0, 0);
}

// Where two pictures differ, as text for a failure message ("" when equal).
inline std::string differences(const Bitmap& actual, const Bitmap& expected, int32_t limit = 6) {
    if (actual.width() != expected.width() || actual.height() != expected.height()) {
        return "sizes differ";
    }
    std::string out;
    int32_t count = 0;
    for (int32_t y = 0; y < actual.height(); ++y) {
        for (int32_t x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                if (count < limit) {
                    out += "(" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                           hex(actual.pixel(x, y)) + " not " + hex(expected.pixel(x, y)) + "; ";
                }
                ++count;
            }
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels differ: " + out;
}

// True when every pixel of the block equals `colour`.
inline bool blockIs(const Bitmap& b, int32_t x, int32_t y, int32_t w, int32_t h, Pixel colour) {
    for (int32_t j = 0; j < h; ++j) {
        for (int32_t i = 0; i < w; ++i) {
            if (b.pixel(x + i, y + j) != colour) {
                return false;
            }
        }
    }
    return true;
}

// True when the block of `b` at (x, y) equals the block of `source` at (sx, sy).
inline bool blockEquals(const Bitmap& b, int32_t x, int32_t y, int32_t w, int32_t h,
                        const Bitmap& source, int32_t sx, int32_t sy) {
    for (int32_t j = 0; j < h; ++j) {
        for (int32_t i = 0; i < w; ++i) {
            if (b.pixel(x + i, y + j) != source.pixel(sx + i, sy + j)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace vexlo::testing
