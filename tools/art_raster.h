// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing primitives of the artwork generator: a floating-point picture and the shapes of the
// game's pieces (shaded balls with their flat shadow, die faces), all computed by supersampling so
// the result depends only on the arithmetic, never on a graphics library.

#include <cstdint>
#include <vector>

#include "tools/image_writers.h"

namespace vexlo::tools {

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

constexpr Colour grey(double v) {
    return Colour{v, v, v};
}
Colour mix(const Colour& a, const Colour& b, double t);
Colour fromRgb(Rgb value);

class Picture {
  public:
    Picture(int32_t width, int32_t height, Colour fill = {});
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    Colour& at(int32_t x, int32_t y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
    const Colour& at(int32_t x, int32_t y) const {
        return pixels_[size_t(y) * size_t(width_) + size_t(x)];
    }
    bool contains(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }
    // Covers a pixel with `colour` at the given coverage (0..1); outside pixels are ignored.
    void blend(int32_t x, int32_t y, const Colour& colour, double coverage);
    void fill(int32_t left, int32_t top, int32_t right, int32_t bottom, const Colour& colour);
    void paste(const Picture& from, int32_t left, int32_t top);
    // Rounded to 8 bits per channel.
    std::vector<Rgb> pixels() const;

  private:
    int32_t width_;
    int32_t height_;
    std::vector<Colour> pixels_;
};

// Colours of one kind of ball, from the unlit edge through its body to the highlight.
struct BallStyle {
    Colour dark;
    Colour body;
    Colour light;
};

// A ball of radius `r` centred at (cx, cy) in pixel coordinates (pixel x covers [x, x + 1)).
struct BallShape {
    double cx;
    double cy;
    double r;
};

// Hard edges give every pixel wholly to the figure or to what lies behind it, as the game's
// masked sprites need; smooth edges blend with the picture beneath.
enum class Edge { Hard, Smooth };

// The flat shadow the ball casts down and to the right onto the board.
void drawShadow(Picture& picture, const BallShape& ball, const Colour& colour, Edge edge);
void drawBall(Picture& picture, const BallShape& ball, const BallStyle& style, Edge edge);

// One die face of `size` pixels showing `pips` (1..6) at the top-left of the picture's (left, top).
void drawDieFace(Picture& picture, int32_t left, int32_t top, int32_t pips);

} // namespace vexlo::tools
