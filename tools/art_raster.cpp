// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/art_raster.h"

#include <algorithm>
#include <cmath>

namespace vexlo::tools {

namespace {

// Samples per pixel along each axis.
constexpr int32_t SAMPLES = 8;

// Centre of the i-th of the equal slices of a pixel: 0.0625 for i = 0 up to 0.9375 for i = 7, so
// samples lie symmetrically and never on a pixel border.
double sampleOffset(int32_t i) {
    return (i + 0.5) / SAMPLES;
}

// Rises from 0 at edge0 to 1 at edge1 with a flat slope at both ends; halfway between them gives
// 0.5. The edges must differ, since their difference is the divisor.
double smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

struct Vec3 {
    double x, y, z;
};
// The vector must not be zero, because its length is the divisor.
Vec3 normalised(Vec3 v) {
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return Vec3{v.x / n, v.y / n, v.z / n};
}
double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Light from the upper left and somewhat in front; y grows downwards.
const Vec3 LIGHT = normalised(Vec3{-0.55, -0.65, 0.55});
// Halfway between the light and a viewer looking straight along z. It is built from LIGHT and so
// has to stay below it: constants in one file are initialised in order of definition.
const Vec3 HALFWAY = normalised(Vec3{LIGHT.x, LIGHT.y, LIGHT.z + 1.0});

// Expects a unit normal with z towards the viewer. The mixes build on one another, so their order
// matters: body tone, light tone, dark rim, and the white highlight last so that nothing dulls it.
Colour shadeBall(const BallStyle& style, Vec3 n) {
    const double diffuse = std::max(0.0, dot(n, LIGHT));
    // Points turned away from the light have diffuse 0 and stay fully dark; from 0.62 upwards the
    // body colour is reached.
    Colour c = mix(style.dark, style.body, smoothstep(0.0, 0.62, diffuse));
    c = mix(c, style.light, 0.55 * smoothstep(0.7, 1.0, diffuse));
    // A rim just inside the outline keeps the ball distinct on either board colour.
    c = mix(c, style.dark, 0.6 * (1 - smoothstep(0.0, 0.38, n.z)));
    // The high power keeps the spot small: a cosine of 0.9 already falls to about 0.02.
    const double highlight = std::pow(std::max(0.0, dot(n, HALFWAY)), 36);
    return mix(c, Colour{255, 255, 255}, 0.9 * highlight);
}

// The shadow: an ellipse stretched along the down-right diagonal, offset from the ball.
bool inShadow(const BallShape& ball, double x, double y) {
    // The lengths below are given for a ball of radius 14.2 and scale with the actual radius.
    const double scale = ball.r / 14.2;
    const double sx = ball.cx + 7.5 * scale;
    const double sy = ball.cy + 5.0 * scale;
    // Turns the axes by 45 degrees; dividing by the root of 2 keeps lengths unchanged, so a and b
    // stay true half-axes.
    const double along = ((x - sx) + (y - sy)) / std::sqrt(2.0);
    const double across = ((x - sx) - (y - sy)) / std::sqrt(2.0);
    const double a = 13.0 * scale;
    const double b = 10.0 * scale;
    return (along * along) / (a * a) + (across * across) / (b * b) <= 1.0;
}

} // namespace

// Gives a at t = 0 and b at t = 1. t is not clamped here, so callers keep it in range.
Colour mix(const Colour& a, const Colour& b, double t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Red sits in the highest of the three bytes: 0x102030 becomes 16, 32, 48. Bits above the lowest
// 24 are ignored.
Colour fromRgb(Rgb value) {
    return Colour{double((value >> 16) & 0xFF), double((value >> 8) & 0xFF), double(value & 0xFF)};
}

Picture::Picture(int32_t width, int32_t height, Colour fill)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), fill) {}

// Coverage above 1 counts as 1, and zero or less leaves the pixel untouched.
void Picture::blend(int32_t x, int32_t y, const Colour& colour, double coverage) {
    if (contains(x, y) && coverage > 0) {
        at(x, y) = mix(at(x, y), colour, std::min(1.0, coverage));
    }
}

// Right and bottom are exclusive. The rectangle is clipped to the picture, and an empty or
// reversed one paints nothing.
void Picture::fill(int32_t left, int32_t top, int32_t right, int32_t bottom, const Colour& colour) {
    for (int32_t y = std::max(0, top); y < std::min(bottom, height_); ++y) {
        for (int32_t x = std::max(0, left); x < std::min(right, width_); ++x) {
            at(x, y) = colour;
        }
    }
}

// Replaces pixels without blending, black ones included; whatever falls outside this picture is
// dropped.
void Picture::paste(const Picture& from, int32_t left, int32_t top) {
    for (int32_t y = 0; y < from.height(); ++y) {
        for (int32_t x = 0; x < from.width(); ++x) {
            if (contains(left + x, top + y)) {
                at(left + x, top + y) = from.at(x, y);
            }
        }
    }
}

// Rows follow one another from the top, each from left to right. Rounding happens only here, so
// repeated blends do not pile up rounding errors.
std::vector<Rgb> Picture::pixels() const {
    std::vector<Rgb> out;
    out.reserve(pixels_.size());
    for (const Colour& c : pixels_) {
        const auto channel = [](double v) {
            // Clamping keeps an out-of-range channel from spilling into its neighbour's bits.
            return uint32_t(std::clamp(int32_t(std::lround(v)), 0, 255));
        };
        out.push_back(channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b));
    }
    return out;
}

// Call this before drawBall for the same ball: the ellipse reaches under the ball and would
// otherwise paint over it.
void drawShadow(Picture& picture, const BallShape& ball, const Colour& colour, Edge edge) {
    const int32_t x0 = int32_t(std::floor(ball.cx - ball.r));
    const int32_t y0 = int32_t(std::floor(ball.cy - ball.r));
    // The box reaches two radii right and down because the shadow is offset that way. At radius
    // 14.2 the ellipse ends about 19.1 right of the ball's centre and 16.6 below it, well inside
    // 28.4.
    const int32_t x1 = int32_t(std::ceil(ball.cx + 2 * ball.r));
    const int32_t y1 = int32_t(std::ceil(ball.cy + 2 * ball.r));
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            int32_t inside = 0;
            for (int32_t j = 0; j < SAMPLES; ++j) {
                for (int32_t i = 0; i < SAMPLES; ++i) {
                    inside += inShadow(ball, x + sampleOffset(i), y + sampleOffset(j)) ? 1 : 0;
                }
            }
            const double coverage = double(inside) / (SAMPLES * SAMPLES);
            if (edge == Edge::Hard) {
                // With 64 samples, 32 inside paint the whole pixel and 31 leave it alone.
                if (coverage >= 0.5) {
                    picture.blend(x, y, colour, 1.0);
                }
            } else {
                picture.blend(x, y, colour, coverage);
            }
        }
    }
}

// Each sample gets its own surface normal and shade, so both the outline and the shading are
// smoothed. The radius must not be zero, as offsets are divided by it.
void drawBall(Picture& picture, const BallShape& ball, const BallStyle& style, Edge edge) {
    const int32_t x0 = int32_t(std::floor(ball.cx - ball.r));
    const int32_t y0 = int32_t(std::floor(ball.cy - ball.r));
    const int32_t x1 = int32_t(std::ceil(ball.cx + ball.r));
    const int32_t y1 = int32_t(std::ceil(ball.cy + ball.r));
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            int32_t inside = 0;
            Colour sum{};
            for (int32_t j = 0; j < SAMPLES; ++j) {
                for (int32_t i = 0; i < SAMPLES; ++i) {
                    const double dx = (x + sampleOffset(i) - ball.cx) / ball.r;
                    const double dy = (y + sampleOffset(j) - ball.cy) / ball.r;
                    const double rr = dx * dx + dy * dy;
                    // Skipping samples outside the disc also keeps the square root below from
                    // getting a negative argument.
                    if (rr > 1.0) {
                        continue;
                    }
                    const Colour c = shadeBall(style, Vec3{dx, dy, std::sqrt(1.0 - rr)});
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                    ++inside;
                }
            }
            // Avoids dividing by zero for pixels in the box's corners that the ball misses.
            if (inside == 0) {
                continue;
            }
            // Averages over the samples inside only, so edge pixels keep the ball's true colour;
            // coverage alone carries how much of it shows. With 16 of 64 inside, the full colour
            // is blended at 0.25.
            const Colour average{sum.r / inside, sum.g / inside, sum.b / inside};
            const double coverage = double(inside) / (SAMPLES * SAMPLES);
            if (edge == Edge::Hard) {
                if (coverage >= 0.5) {
                    picture.blend(x, y, average, 1.0);
                }
            } else {
                picture.blend(x, y, average, coverage);
            }
        }
    }
}

// Overwrites a square of 35 by 35 pixels through at(), which does not check bounds, so the whole
// square must lie inside the picture.
void drawDieFace(Picture& picture, int32_t left, int32_t top, int32_t pips) {
    constexpr double SIZE = 35;
    constexpr double CORNER = 5.5;
    constexpr double PIP_RADIUS = 3.6;
    // LOW and HIGH add up to SIZE, which keeps the pips symmetrical about MID.
    constexpr double LOW = 8.0;
    constexpr double MID = 17.5;
    constexpr double HIGH = 27.0;
    struct Spot {
        double x, y;
    };
    std::vector<Spot> spots;
    switch (pips) {
    case 1:
        spots = {{MID, MID}};
        break;
    case 2:
        spots = {{LOW, LOW}, {HIGH, HIGH}};
        break;
    case 3:
        spots = {{HIGH, LOW}, {MID, MID}, {LOW, HIGH}};
        break;
    case 4:
        spots = {{LOW, LOW}, {HIGH, LOW}, {LOW, HIGH}, {HIGH, HIGH}};
        break;
    case 5:
        spots = {{LOW, LOW}, {HIGH, LOW}, {MID, MID}, {LOW, HIGH}, {HIGH, HIGH}};
        break;
    // Six pips in two columns of three; any value outside 1 to 5 lands here too.
    default:
        spots = {{LOW, LOW}, {LOW, MID}, {LOW, HIGH}, {HIGH, LOW}, {HIGH, MID}, {HIGH, HIGH}};
        break;
    }
    // Distance of a point inside the face to its rounded outline (negative outside).
    const auto inset = [&](double x, double y) {
        // How far the point lies beyond the straight part of a side, 12 from the centre. At (1, 1)
        // both are 4.5, about 6.36 from the corner's centre, so the inset is 5.5 - 6.36, which is
        // negative: outside.
        const double qx = std::max(std::abs(x - SIZE / 2) - (SIZE / 2 - CORNER), 0.0);
        const double qy = std::max(std::abs(y - SIZE / 2) - (SIZE / 2 - CORNER), 0.0);
        const double straight =
            std::min(SIZE / 2 - std::abs(x - SIZE / 2), SIZE / 2 - std::abs(y - SIZE / 2));
        if (qx > 0 && qy > 0) {
            return CORNER - std::sqrt(qx * qx + qy * qy);
        }
        return straight;
    };
    const auto faceColour = [&](double x, double y) -> Colour {
        const double d = inset(x, y);
        // Samples outside the outline count as black, so the rounded corners do not show what lay
        // beneath.
        if (d < 0) {
            return Colour{};
        }
        if (d < 1) {
            return grey(115);
        }
        // True when the nearest side is the top or the left one; a tie counts as unlit.
        const bool litSide = std::min(x, y) < std::min(SIZE - x, SIZE - y);
        if (d < 2) {
            return grey(litSide ? 239 : 222);
        }
        // The unlit sides get a second, lighter band, while the lit sides go straight to the white
        // face.
        if (d < 3 && !litSide) {
            return grey(239);
        }
        for (const Spot& s : spots) {
            const double px = x - s.x;
            const double py = y - s.y;
            if (px * px + py * py <= PIP_RADIUS * PIP_RADIUS) {
                // A hollow lit from the upper left: its lower right wall catches the light.
                const double t =
                    std::clamp(0.5 + 0.5 * (px + py) / (PIP_RADIUS * std::sqrt(2.0)), 0.0, 1.0);
                // Runs from 63 at the pip's upper left rim through 79 in its middle to 95 at the
                // lower right.
                return grey(63 + 32 * t);
            }
        }
        return grey(255);
    };
    for (int32_t y = 0; y < 35; ++y) {
        for (int32_t x = 0; x < 35; ++x) {
            Colour sum{};
            for (int32_t j = 0; j < SAMPLES; ++j) {
                for (int32_t i = 0; i < SAMPLES; ++i) {
                    const Colour c = faceColour(x + sampleOffset(i), y + sampleOffset(j));
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            }
            // Every sample has a colour here, so the divisor is always the full 64.
            const double n = SAMPLES * SAMPLES;
            picture.at(left + x, top + y) = Colour{sum.r / n, sum.g / n, sum.b / n};
        }
    }
}

} // namespace vexlo::tools
