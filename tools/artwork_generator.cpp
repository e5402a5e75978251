// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every bitmap of the game and writes them to a folder as palettised BMP files, plus the
// desktop icons as PNG at the sizes of the icon theme. Run through the `artwork` build target,
// which writes into res/; the same fonts give the same bytes on every run.
//
//   vexlo-artwork [--fonts DIR] OUTPUT_DIR

#include <QGuiApplication>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/art_raster.h"
#include "tools/art_text.h"
#include "tools/image_writers.h"
#include "tools/palette_quantiser.h"

namespace vexlo::tools {
namespace {

// --- Colours the game relies on ----------------------------------------------------------------

constexpr Rgb rgbOf(uint32_t r, uint32_t g, uint32_t b) {
    return r << 16 | g << 8 | b;
}

constexpr Rgb GRID_GREY = rgbOf(206, 206, 206);
constexpr Rgb OFF_WHITE = rgbOf(239, 239, 231);
constexpr Rgb SHADOW_GREY = rgbOf(165, 165, 165);
constexpr Rgb FRAME_GREY = rgbOf(128, 128, 128);
constexpr Rgb DOT_RED = rgbOf(255, 24, 24);
constexpr Rgb DOT_BLUE = rgbOf(49, 49, 231);
constexpr Rgb TITLE_BLUE = rgbOf(41, 41, 214);
constexpr Rgb MASK_WHITE = rgbOf(255, 255, 255);
constexpr Rgb ICON_GREY = rgbOf(192, 192, 192);
constexpr Rgb ICON_WHITE = rgbOf(255, 255, 255);

const BallStyle BLUE_BALL{{16, 16, 96}, {45, 45, 216}, {125, 125, 252}};
const BallStyle RED_BALL{{132, 6, 6}, {248, 28, 28}, {255, 140, 128}};
const BallStyle GREY_BALL{{34, 34, 38}, {76, 76, 80}, {150, 150, 156}};
const BallStyle BLACK_BALL{{6, 6, 8}, {34, 34, 38}, {130, 130, 136}};

// Where a ball sits in its 42 x 42 sprite frame.
constexpr double BALL_CX = 20.5;
constexpr double BALL_CY = 21.0;
constexpr double BALL_R = 14.2;

struct Options {
    std::string fonts = "/usr/share/fonts/truetype/dejavu";
    std::string output;
};

struct Output {
    std::string folder;
    void bmp(const std::string& name, int32_t width, int32_t height, const Palettised& image,
             int32_t bits = 8) const {
        const std::string path = folder + "/" + name;
        if (!writeFile(path, encodeBmp(width, height, bits, image.palette, image.indices))) {
            throw std::runtime_error("cannot write " + path);
        }
        std::printf("%-16s %3d x %3d, %3zu colours\n", name.c_str(), width, height,
                    image.palette.size());
    }
    void png(const std::string& name, int32_t width, int32_t height,
             const std::vector<Rgb>& pixels) const {
        const std::string path = folder + "/" + name;
        if (!writeFile(path, encodePng(width, height, pixels))) {
            throw std::runtime_error("cannot write " + path);
        }
        std::printf("%-16s %3d x %3d, true colour\n", name.c_str(), width, height);
    }
    void pngWithAlpha(const std::string& name, int32_t width, int32_t height,
                      const std::vector<Argb>& pixels) const {
        const std::string path = folder + "/" + name;
        if (!writeFile(path, encodePngWithAlpha(width, height, pixels))) {
            throw std::runtime_error("cannot write " + path);
        }
        std::printf("%-16s %3d x %3d, true colour with alpha\n", name.c_str(), width, height);
    }
};

// A picture whose colours are exact already (few of them, none invented by shading).
Palettised exact(const std::vector<Rgb>& pixels) {
    Palettised p = quantise(pixels, {}, 256);
    if (p.pixels() != pixels) {
        throw std::logic_error("a flat picture has more than 256 colours");
    }
    return p;
}

// White where the picture is black, black on the figure: the mask of a sprite or glyph.
std::vector<Rgb> maskOf(const std::vector<Rgb>& pixels, int32_t width, int32_t left, int32_t top,
                        int32_t size, int32_t maskWidth) {
    std::vector<Rgb> mask(size_t(maskWidth) * size_t(size));
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < maskWidth; ++x) {
            const Rgb p = pixels[size_t(top + y) * size_t(width) + size_t(left + x)];
            mask[size_t(y) * size_t(maskWidth) + size_t(x)] = p == 0 ? MASK_WHITE : 0;
        }
    }
    return mask;
}

// --- The board -----------------------------------------------------------------------------------

Picture boardPicture() {
    Picture board(330, 412, fromRgb(GRID_GREY));
    for (int32_t row = 0; row < 10; ++row) {
        for (int32_t column = 0; column < 8; ++column) {
            if ((row + column) % 2 == 0) {
                board.fill(41 * column + 1, 41 * row + 1, 41 * column + 41, 41 * row + 41,
                           fromRgb(OFF_WHITE));
            }
        }
    }
    // The last column and row lie outside what the window shows.
    board.fill(329, 0, 330, 412, fromRgb(FRAME_GREY));
    board.fill(0, 411, 330, 412, fromRgb(FRAME_GREY));
    return board;
}

// --- Balls ---------------------------------------------------------------------------------------

Picture ballsPicture() {
    Picture balls(253, 42);
    const BallStyle* styles[5] = {&BLUE_BALL, &RED_BALL, &GREY_BALL, &BLUE_BALL, &RED_BALL};
    for (int32_t k = 0; k < 5; ++k) {
        const BallShape shape{42.0 * k + BALL_CX, BALL_CY, BALL_R};
        if (k < 3) {
            drawShadow(balls, shape, fromRgb(SHADOW_GREY), Edge::Hard);
        }
        drawBall(balls, shape, *styles[k], Edge::Hard);
    }
    return balls;
}

// --- The 2 x 2 emblem ----------------------------------------------------------------------------

// A piece of board `cell` pixels a square, the upper left and lower right in `dark`, with a
// jammer on the seam of the upper squares and a red and a blue runner below.
Picture emblem(double cell, bool gridLines, Rgb dark, Rgb light, Rgb shadow,
               const BallStyle& jammer, double ballScale) {
    const int32_t size = int32_t(std::lround(2 * cell + (gridLines ? 1 : 0)));
    Picture picture(size, size, fromRgb(light));
    const int32_t c = int32_t(std::lround(cell));
    picture.fill(0, 0, c + (gridLines ? 1 : 0), c + (gridLines ? 1 : 0), fromRgb(dark));
    picture.fill(c, c, size, size, fromRgb(dark));
    if (gridLines) {
        for (int32_t k = 0; k <= 2; ++k) {
            picture.fill(k * c, 0, k * c + 1, size, fromRgb(dark));
            picture.fill(0, k * c, size, k * c + 1, fromRgb(dark));
        }
    }
    const double s = cell / 41.0;
    const double r = BALL_R * s * ballScale;
    const BallShape top{cell + 0.5 * (gridLines ? 1 : 0), std::max(BALL_CY * s - 1.0 * s, r + 1),
                        r};
    const BallShape left{BALL_CX * s, cell + BALL_CY * s, r};
    const BallShape right{cell + BALL_CX * s, cell + BALL_CY * s, r};
    drawShadow(picture, top, fromRgb(shadow), Edge::Smooth);
    drawBall(picture, top, jammer, Edge::Smooth);
    drawShadow(picture, left, fromRgb(shadow), Edge::Smooth);
    drawShadow(picture, right, fromRgb(shadow), Edge::Smooth);
    drawBall(picture, left, RED_BALL, Edge::Smooth);
    drawBall(picture, right, BLUE_BALL, Edge::Smooth);
    return picture;
}

Picture logoPicture() {
    return emblem(41, true, GRID_GREY, OFF_WHITE, SHADOW_GREY, GREY_BALL, 1.0);
}

Picture iconPicture(int32_t size) {
    // Slightly larger balls than on the board, so they read at 32 pixels.
    return emblem(size / 2.0, false, ICON_GREY, ICON_WHITE, rgbOf(140, 140, 140), BLACK_BALL, 1.15);
}

// --- The large desktop icon --------------------------------------------------------------------

// Signed distance from (x, y) to a rounded rectangle (negative inside).
double roundedBoxDistance(double x, double y, double left, double top, double right, double bottom,
                          double radius) {
    const double cx = (left + right) / 2;
    const double cy = (top + bottom) / 2;
    const double qx = std::abs(x - cx) - ((right - left) / 2 - radius);
    const double qy = std::abs(y - cy) - ((bottom - top) / 2 - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

// How much of the pixel at (x, y) a shape of signed distance `d` at its centre covers.
double coverageOf(double d) {
    return std::clamp(0.5 - d, 0.0, 1.0);
}

double smooth(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// What of the tile's drawing a size can carry. Below 64 pixels the bevel, the dotted trail and
// the soft shadow blur into a smudge, so the small icons keep the outline (the rounded dark
// frame, the two-by-two board, three larger balls) and drop the rest: one design, simplified.
struct TileDetail {
    bool bevel;
    bool trail;
    bool shadow;
    double ballScale;
    double minimumFrame; // pixels
};

TileDetail tileDetailFor(int32_t size) {
    if (size >= 64) {
        return {true, true, true, 1.12, 0};
    }
    return {false, false, size >= 32, 1.25, 1.5};
}

// The emblem as a tile of board in a dark frame with rounded corners, the squares in the
// board's own colours and the three balls lit as on the board; where detail shows, the frame is
// bevelled, a soft shadow falls beneath, and the blue runner's dotted trail leads down its lane.
// Outside the tile the icon is transparent.
std::vector<Argb> tileIconPixels(int32_t size) {
    const TileDetail detail = tileDetailFor(size);
    const double s = size;
    const double left = 0.06 * s;
    const double top = 0.05 * s;
    const double right = 0.94 * s;
    const double bottom = detail.shadow ? 0.91 * s : 0.94 * s;
    const double radius = 0.13 * s;
    const double frame = std::max(0.065 * s, detail.minimumFrame);
    const double innerRadius = std::max(1.0, radius - frame);
    const double boardLeft = left + frame;
    const double boardTop = top + frame;
    const double cell = (right - left - 2 * frame) / 2;

    // The board inside the frame, as colours.
    Picture picture(size, size, fromRgb(OFF_WHITE));
    const Colour frameDark = Colour{38, 38, 44};
    const Colour frameLight = Colour{112, 112, 124};
    const double line = std::max(1.0, s / 160);
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const int32_t column = px < boardLeft + cell ? 0 : 1;
            const int32_t row = py < boardTop + cell ? 0 : 1;
            Colour square = (column + row) % 2 == 0 ? fromRgb(GRID_GREY) : fromRgb(OFF_WHITE);
            // A faint fall of light from the upper left across the board.
            const double light = ((px - boardLeft) + (py - boardTop)) / (4 * cell);
            square = mix(square, Colour{255, 255, 255}, 0.18 * (1 - std::clamp(light, 0.0, 1.0)));
            // The seams between the squares.
            const double seam =
                std::min(std::abs(px - (boardLeft + cell)), std::abs(py - (boardTop + cell)));
            square = mix(square, fromRgb(SHADOW_GREY), coverageOf(seam - line / 2));
            picture.at(x, y) = square;
        }
    }
    const double r = BALL_R / 41.0 * cell * detail.ballScale;
    const BallShape jammer{boardLeft + cell, boardTop + 0.5 * cell, r};
    const BallShape red{boardLeft + 0.5 * cell, boardTop + 1.5 * cell, r};
    const BallShape blue{boardLeft + 1.5 * cell, boardTop + 1.5 * cell, r};
    const Colour ballShadow = Colour{150, 150, 150};
    for (const BallShape* ball : {&jammer, &red, &blue}) {
        drawShadow(picture, *ball, ballShadow, Edge::Smooth);
    }
    // The blue runner's trail: dots up the lane it came down, drawn over the shadows as the
    // game draws its marks.
    for (int32_t k = 0; detail.trail && k < 3; ++k) {
        const double dx = blue.cx;
        const double dy = boardTop + (0.22 + 0.26 * k) * cell;
        const double dotRadius = 0.07 * cell;
        for (int32_t y = int32_t(dy - dotRadius - 1); y <= int32_t(dy + dotRadius + 1); ++y) {
            for (int32_t x = int32_t(dx - dotRadius - 1); x <= int32_t(dx + dotRadius + 1); ++x) {
                const double d = std::hypot(x + 0.5 - dx, y + 0.5 - dy) - dotRadius;
                picture.blend(x, y, fromRgb(DOT_BLUE), coverageOf(d));
            }
        }
    }
    drawBall(picture, jammer, BLACK_BALL, Edge::Smooth);
    drawBall(picture, red, RED_BALL, Edge::Smooth);
    drawBall(picture, blue, BLUE_BALL, Edge::Smooth);

    // The frame, the board's inner shadow and the tile's own shadow, with 4 x 4 samples a pixel.
    constexpr int32_t N = 4;
    std::vector<Argb> pixels(size_t(size) * size_t(size));
    const double blur = 0.035 * s;
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            double tile = 0;
            Colour sum{};
            for (int32_t j = 0; j < N; ++j) {
                for (int32_t i = 0; i < N; ++i) {
                    const double px = x + (i + 0.5) / N;
                    const double py = y + (j + 0.5) / N;
                    const double outer =
                        roundedBoxDistance(px, py, left, top, right, bottom, radius);
                    if (outer > 0) {
                        continue;
                    }
                    const double inner =
                        roundedBoxDistance(px, py, left + frame, top + frame, right - frame,
                                           bottom - frame, innerRadius);
                    Colour c;
                    if (inner > 0 && !detail.bevel) {
                        c = frameDark;
                    } else if (inner > 0) {
                        // The frame: lit on its upper left outer slope, dark on the lower right;
                        // the inner slope the other way round, so it reads as a raised rim.
                        const double across = std::clamp(-outer / frame, 0.0, 1.0);
                        const double facing =
                            ((px - (left + right) / 2) + (py - (top + bottom) / 2)) / s;
                        const double slope = across < 0.5 ? -facing : facing;
                        c = mix(frameDark, frameLight, std::clamp(0.45 + 1.6 * slope, 0.0, 1.0));
                        const double edge = std::min(across, 1 - across);
                        c = mix(c, frameDark, 0.5 * (1 - smooth(0.0, 0.18, edge)));
                    } else {
                        c = picture.at(x, y);
                        // The board sits a little below the rim.
                        c = mix(c, Colour{60, 60, 60}, 0.35 * (1 - smooth(0.0, 0.035 * s, -inner)));
                    }
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                    tile += 1;
                }
            }
            const double tileCoverage = tile / (N * N);
            const Colour colour =
                tile > 0 ? Colour{sum.r / tile, sum.g / tile, sum.b / tile} : Colour{};
            const double shadowDistance =
                roundedBoxDistance(x + 0.5, y + 0.5, left + 0.01 * s, top + 0.04 * s,
                                   right + 0.01 * s, bottom + 0.045 * s, radius);
            const double shadow =
                detail.shadow ? 0.42 * (1 - smooth(-blur, blur, shadowDistance)) : 0.0;
            const double alpha = tileCoverage + shadow * (1 - tileCoverage);
            // The shadow is black, so only the tile adds colour.
            const double scale = alpha > 0 ? tileCoverage / alpha : 0;
            const auto channel = [](double v) {
                return uint32_t(std::clamp(int32_t(std::lround(v)), 0, 255));
            };
            pixels[size_t(y) * size_t(size) + size_t(x)] =
                channel(alpha * 255) << 24 | channel(colour.r * scale) << 16 |
                channel(colour.g * scale) << 8 | channel(colour.b * scale);
        }
    }
    return pixels;
}

// Sixteen colours picked by hand: the board's light grey and white, two shadow greys, and short
// ramps for the black, red and blue balls. An adaptive palette this small mixes the ramps and
// leaves stray tinted pixels.
const std::vector<Rgb> ICON_PALETTE = {
    rgbOf(0, 0, 0),       rgbOf(30, 30, 32),  rgbOf(70, 70, 74),    rgbOf(130, 130, 134),
    rgbOf(160, 160, 160), ICON_GREY,          ICON_WHITE,           rgbOf(120, 10, 10),
    rgbOf(205, 22, 22),   rgbOf(250, 50, 45), rgbOf(255, 160, 150), rgbOf(18, 18, 110),
    rgbOf(42, 42, 200),   rgbOf(90, 90, 245), rgbOf(175, 175, 255), rgbOf(222, 222, 222),
};

// --- Dice ----------------------------------------------------------------------------------------

Picture dicePicture() {
    Picture dice(210, 35);
    for (int32_t d = 0; d < 6; ++d) {
        drawDieFace(dice, 35 * d, 0, d + 1);
    }
    return dice;
}

// --- Lettering -----------------------------------------------------------------------------------

using Shade = std::function<Colour(int32_t x, int32_t y)>;

// Fills `path` into the picture with a colour that may vary over the picture.
void fillPath(Picture& picture, const QPainterPath& path, const Shade& shade) {
    const std::vector<double> cover = coverage(path, picture.width(), picture.height());
    for (int32_t y = 0; y < picture.height(); ++y) {
        for (int32_t x = 0; x < picture.width(); ++x) {
            const double c = cover[size_t(y) * size_t(picture.width()) + size_t(x)];
            if (c > 0) {
                picture.blend(x, y, shade(x, y), c);
            }
        }
    }
}

Shade flat(Colour c) {
    return [c](int32_t, int32_t) { return c; };
}

// Moves and scales `path` so its ink box becomes the given box (height fixed, width scaled by
// `condense`), anchored at its left or right edge.
QPainterPath placeInk(const QPainterPath& path, double left, double top, double height,
                      double condense = 1.0, bool rightAligned = false) {
    const QRectF ink = path.boundingRect();
    const double scale = height / ink.height();
    QTransform t;
    const double width = ink.width() * scale * condense;
    t.translate(rightAligned ? left - width : left, top);
    t.scale(scale * condense, scale);
    t.translate(-ink.left(), -ink.top());
    return t.map(path);
}

// Moves a path of a given pixel size so its baseline starts at (x, baseline).
QPainterPath atBaseline(const QPainterPath& path, double x, double baseline) {
    QTransform t;
    t.translate(x, baseline);
    return t.map(path);
}

Picture digitsPicture(const QRawFont& bold) {
    Picture digits(288, 14);
    const Colour blue = fromRgb(DOT_BLUE);
    const Colour red = fromRgb(DOT_RED);
    const QString figures = "1234567890";
    // All figures share one scale, taken from the height of a flat-topped one, so round figures
    // keep their slight overshoot instead of being squeezed.
    const QPainterPath five = textOutline(bold, "5", 100);
    const double scale = 13.2 / five.boundingRect().height();
    const double baseline = 13.6;
    for (int32_t set = 0; set < 2; ++set) {
        const int32_t base = set == 0 ? 0 : 143;
        const Colour colour = set == 0 ? blue : red;
        for (int32_t g = 0; g < 10; ++g) {
            const QPainterPath glyph = textOutline(bold, figures.mid(g, 1), 100);
            const QRectF ink = glyph.boundingRect();
            const double condense = 0.80;
            QTransform t;
            const double width = ink.width() * scale * condense;
            t.translate(base + 13 * g + (13 - width) / 2.0, baseline);
            t.scale(scale * condense, scale);
            t.translate(-ink.left(), 0);
            fillPath(digits, t.map(glyph), flat(colour));
        }
        // The slash: a thin stroke leaning right.
        const double left = base + 13 * 10;
        QPainterPath slash;
        slash.moveTo(left + 8.6, 0.6);
        slash.lineTo(left + 10.2, 0.6);
        slash.lineTo(left + 4.4, 13.4);
        slash.lineTo(left + 2.8, 13.4);
        slash.closeSubpath();
        fillPath(digits, slash, flat(colour));
    }
    return digits;
}

Picture titlePicture(const Picture& logo, const QRawFont& bold, const QRawFont& regular) {
    Picture title(426, 207);
    const Colour frame = fromRgb(TITLE_BLUE);
    title.fill(0, 0, 426, 2, frame);
    title.fill(0, 205, 426, 207, frame);
    title.fill(0, 0, 2, 207, frame);
    title.fill(424, 0, 426, 207, frame);
    title.paste(logo, 12, 12);

    // The name, with a dark shadow below and to the right.
    const QPainterPath name = placeInk(textOutline(bold, "Vexlo", 100, -2.0), 112, 20, 70);
    const QRectF nameInk = name.boundingRect();
    fillPath(title, QTransform::fromTranslate(3, 3).map(name), flat(Colour{12, 12, 70}));
    fillPath(title, name, [&](int32_t, int32_t y) {
        const double t = std::clamp((y - 20.0) / 70.0, 0.0, 1.0);
        return mix(Colour{120, 120, 255}, Colour{30, 30, 180}, t);
    });
    // A small raised trademark sign after the name.
    const QPainterPath mark =
        placeInk(textOutline(bold, QString(QChar(0x2122)), 100), nameInk.right() + 4, 22, 9);
    fillPath(title, QTransform::fromTranslate(1, 1).map(mark), flat(Colour{12, 12, 70}));
    fillPath(title, mark, flat(Colour{100, 100, 250}));

    const Colour red{255, 44, 44};
    const QPainterPath version = atBaseline(textOutline(regular, "Version 1.0", 12.5, 0.3), 0, 0);
    const double versionWidth = version.boundingRect().right();
    fillPath(title, atBaseline(version, 406 - versionWidth, 106), flat(red));

    const QString lines[2] = {"Race your six runners home past the jammers.",
                              "Drawn and programmed by the Vexlo team. Have fun!"};
    const double baselines[2] = {182, 199};
    for (int32_t i = 0; i < 2; ++i) {
        const QPainterPath line = textOutline(regular, lines[i], 12.5, 0.2);
        const double width = line.boundingRect().right();
        fillPath(title, atBaseline(line, std::round(213 - width / 2), baselines[i]), flat(red));
    }
    return title;
}

// --- The text font
// ---------------------------------------------------------------------------------

// Latin-1 from the space to y-diaeresis in cells of FONT_CELL_WIDTH x FONT_CELL_HEIGHT, 32 to a
// row. The first pixel row of a cell holds the glyph's advance as that many white pixels; the
// glyph's coverage fills the rows below it as grey, its pen one pixel into the cell and its
// baseline FONT_BASELINE rows below the advance row. The control characters 0x7F..0x9F stay empty.
constexpr int32_t FONT_FIRST = 0x20;
constexpr int32_t FONT_GLYPHS = 0x100 - FONT_FIRST;
constexpr int32_t FONT_COLUMNS = 32;
constexpr int32_t FONT_CELL_WIDTH = 14;
constexpr int32_t FONT_CELL_HEIGHT = 15;
constexpr int32_t FONT_BASELINE = 12;
constexpr double FONT_PIXEL_SIZE = 11; // 8 points at 96 dots per inch, as the window's texts

std::vector<Rgb> fontPicture(const QRawFont& regular) {
    const int32_t width = FONT_COLUMNS * FONT_CELL_WIDTH;
    const int32_t height = (FONT_GLYPHS / FONT_COLUMNS) * FONT_CELL_HEIGHT;
    std::vector<Rgb> pixels(size_t(width) * size_t(height), 0);
    QPainterPath all;
    for (int32_t g = 0; g < FONT_GLYPHS; ++g) {
        const int32_t code = FONT_FIRST + g;
        if (code >= 0x7F && code < 0xA0) {
            continue;
        }
        const int32_t left = (g % FONT_COLUMNS) * FONT_CELL_WIDTH;
        const int32_t top = (g / FONT_COLUMNS) * FONT_CELL_HEIGHT;
        const QString text(QChar(static_cast<char16_t>(code)));
        const QList<quint32> glyphs = regular.glyphIndexesForString(text);
        const double advance =
            regular.advancesForGlyphIndexes(glyphs).value(0).x() * FONT_PIXEL_SIZE / 256.0;
        const int32_t whole =
            std::clamp(static_cast<int32_t>(std::lround(advance)), 0, FONT_CELL_WIDTH - 1);
        for (int32_t x = 0; x < whole; ++x) {
            pixels[size_t(top) * size_t(width) + size_t(left + x)] = rgbOf(255, 255, 255);
        }
        QTransform place;
        place.translate(left + 1, top + FONT_BASELINE);
        all.addPath(place.map(textOutline(regular, text, FONT_PIXEL_SIZE)));
    }
    all.setFillRule(Qt::WindingFill);
    const std::vector<double> cover = coverage(all, width, height);
    for (int32_t y = 0; y < height; ++y) {
        if (y % FONT_CELL_HEIGHT == 0) {
            continue; // the advance row
        }
        for (int32_t x = 0; x < width; ++x) {
            const auto v = static_cast<uint32_t>(std::lround(
                std::clamp(cover[size_t(y) * size_t(width) + size_t(x)], 0.0, 1.0) * 255));
            pixels[size_t(y) * size_t(width) + size_t(x)] = rgbOf(v, v, v);
        }
    }
    return pixels;
}

// --- Small glyphs
// ---------------------------------------------------------------------------------

std::vector<Rgb> markPair(bool cross) {
    std::vector<Rgb> pixels(10 * 5, 0);
    for (int32_t half = 0; half < 2; ++half) {
        const Rgb colour = half == 0 ? DOT_RED : DOT_BLUE;
        for (int32_t y = 0; y < 5; ++y) {
            for (int32_t x = 0; x < 5; ++x) {
                const bool corner = (x == 0 || x == 4) && (y == 0 || y == 4);
                const bool on = cross ? (x == y || x + y == 4) : !corner;
                if (on) {
                    pixels[size_t(y) * 10 + size_t(5 * half + x)] = colour;
                }
            }
        }
    }
    return pixels;
}

int run(const Options& options) {
    const Output out{options.output};
    const QRawFont bold = loadFont(options.fonts + "/DejaVuSans-Bold.ttf");
    const QRawFont regular = loadFont(options.fonts + "/DejaVuSans.ttf");

    out.bmp("board.bmp", 330, 412, exact(boardPicture().pixels()));

    const Palettised balls = quantise(ballsPicture().pixels(), {SHADOW_GREY});
    const std::vector<Rgb> ballPixels = balls.pixels();
    const std::vector<Rgb> mask = maskOf(ballPixels, 253, 0, 0, 42, 42);
    for (int32_t k = 1; k < 3; ++k) {
        if (maskOf(ballPixels, 253, 42 * k, 0, 42, 42) != mask) {
            throw std::logic_error("the three board sprites differ in outline");
        }
    }
    out.bmp("balls.bmp", 253, 42, balls);
    out.bmp("ball_mask.bmp", 42, 42, exact(mask));

    const std::vector<Rgb> dots = markPair(false);
    const std::vector<Rgb> crosses = markPair(true);
    out.bmp("dots.bmp", 10, 5, exact(dots));
    out.bmp("dot_mask.bmp", 5, 5, exact(maskOf(dots, 10, 0, 0, 5, 5)));
    out.bmp("crosses.bmp", 10, 5, exact(crosses));
    out.bmp("cross_mask.bmp", 5, 5, exact(maskOf(crosses, 10, 0, 0, 5, 5)));

    out.bmp("dice.bmp", 210, 35,
            quantise(dicePicture().pixels(), {rgbOf(255, 255, 255), rgbOf(115, 115, 115),
                                              rgbOf(222, 222, 222), rgbOf(239, 239, 239)}));
    out.bmp("digits.bmp", 288, 14, quantise(digitsPicture(bold).pixels(), {DOT_BLUE, DOT_RED}));

    const Picture logo = logoPicture();
    out.bmp("logo.bmp", 83, 83, quantise(logo.pixels(), {GRID_GREY, OFF_WHITE, SHADOW_GREY}));
    out.bmp("title.bmp", 426, 207,
            quantise(titlePicture(logo, bold, regular).pixels(),
                     {TITLE_BLUE, GRID_GREY, OFF_WHITE, SHADOW_GREY}));

    out.bmp("font.bmp", FONT_COLUMNS * FONT_CELL_WIDTH,
            (FONT_GLYPHS / FONT_COLUMNS) * FONT_CELL_HEIGHT, exact(fontPicture(regular)));

    out.bmp("icon.bmp", 32, 32, mapToPalette(iconPicture(32).pixels(), ICON_PALETTE), 4);
    out.pngWithAlpha("vexlo.png", 64, 64, tileIconPixels(64));
    // The desktop's icons: the one tile at every size of the icon theme, simplified where small.
    for (const int32_t size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        out.pngWithAlpha("icon_" + std::to_string(size) + ".png", size, size, tileIconPixels(size));
    }
    // The web edition's app icons, as an installed web app shows them.
    for (const int32_t size : {192, 512}) {
        out.pngWithAlpha("vexlo-" + std::to_string(size) + ".png", size, size,
                         tileIconPixels(size));
    }
    return 0;
}

} // namespace
} // namespace vexlo::tools

int main(int argc, char** argv) {
    vexlo::tools::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fonts" && i + 1 < argc) {
            options.fonts = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && options.output.empty()) {
            options.output = arg;
        } else {
            std::fprintf(stderr, "usage: %s [--fonts DIR] OUTPUT_DIR\n", argv[0]);
            return 2;
        }
    }
    if (options.output.empty()) {
        std::fprintf(stderr, "usage: %s [--fonts DIR] OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    // Lettering needs the font machinery of a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    try {
        return vexlo::tools::run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexlo-artwork: %s\n", e.what());
        return 1;
    }
}
