// SPDX-License-Identifier: GPL-3.0-or-later
// The committed artwork: sizes, the stored format, and the conventions the masked drawing relies
// on (black backgrounds, masks that are exactly the non-black pixels), the exact shapes and
// colours of the board, its templates, the marks, the dice, the digits, the title and the icon.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "tests/picture_test_support.h"
#include "ui/bmp_reader.h"
#include "ui/embedded_files.h"
#include "ui/panel_painter.h"

namespace vexlo::testing {
namespace {

// Compares the artwork pixel by pixel with rules worked out in the tests, after first checking
// that the files on disk, the copies built into the program and the bitmaps returned by art()
// agree. Apart from the logo and icon, later tests take the shared art() bitmaps, pick pixels at
// known offsets and compare them with a computed colour, a mask built by maskOfBlock or a bounding
// box gathered in Box. Where exact pixels are not prescribed, as in the title's lettering, they
// settle for counts and colour ranges.
constexpr Pixel GRID = rgb(206, 206, 206);
constexpr Pixel OFF_WHITE = rgb(239, 239, 231);
// This one exact grey separates a ball's shadow from the ball itself, so a ball pixel of the same
// value would be measured as shadow.
constexpr Pixel SHADOW = rgb(165, 165, 165);
constexpr Pixel RED = rgb(255, 24, 24);
constexpr Pixel BLUE = rgb(49, 49, 231);

std::vector<uint8_t> fileBytes(const std::string& name) {
    // A file that cannot be opened yields an empty vector, which the caller's size check reports.
    std::ifstream in(std::string(VEXLO_RES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FileCase {
    const char* file;
    int32_t id;
    int32_t width, height;
    // Compared for equality with the stored bit depth, and also the bound on the palette: 8 allows
    // 256 colours, 4 allows 16.
    int32_t maxBits;
};

// Widths hold whole strips, some with padding: balls.bmp is five 42-pixel frames, 210, and 43
// spare columns; dice.bmp is six faces of 35.
const FileCase FILES[] = {
    {"balls.bmp", IDB_BALLS, 253, 42, 8},    {"board.bmp", IDB_BOARD, 330, 412, 8},
    {"dice.bmp", IDB_DICE, 210, 35, 8},      {"dots.bmp", IDB_DOTS, 10, 5, 8},
    {"dot_mask.bmp", IDB_DOT_MASK, 5, 5, 8}, {"ball_mask.bmp", IDB_BALL_MASK, 42, 42, 8},
    {"crosses.bmp", IDB_CROSSES, 10, 5, 8},  {"cross_mask.bmp", IDB_CROSS_MASK, 5, 5, 8},
    {"digits.bmp", IDB_DIGITS, 288, 14, 8},  {"title.bmp", IDB_TITLE, 426, 207, 8},
    {"logo.bmp", IDB_LOGO, 83, 83, 8},       {"icon.bmp", IDI_VEXLO, 32, 32, 4},
};

TEST(Artwork, CommittedFilesArePalettisedBmpsOfTheirSizesAndBuiltIntoTheProgram) {
    for (const FileCase& f : FILES) {
        SCOPED_TRACE(f.file);
        const std::vector<uint8_t> bytes = fileBytes(f.file);
        // A BMP's two headers take 14 + 40 = 54 bytes, so passing this makes the fixed offsets
        // below readable.
        ASSERT_GT(bytes.size(), 54u);
        const uint32_t bits = bytes[28];
        EXPECT_EQ(bits, uint32_t(f.maxBits)) << "bits per pixel";
        // The low 16 bits of the header's colour count. Zero passes too, which in a BMP stands for
        // a full palette.
        const uint32_t colours = bytes[46] | bytes[47] << 8;
        EXPECT_LE(colours, 1u << f.maxBits);
        std::string error;
        const auto image = readBmp(bytes, error);
        ASSERT_TRUE(image.has_value()) << error;
        EXPECT_EQ(image->width(), f.width);
        EXPECT_EQ(image->height(), f.height);
        const std::span<const uint8_t> embedded = artworkFile(f.id);
        // The four-iterator form also compares lengths, so a truncated or longer embedded copy
        // fails.
        EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), bytes.begin(), bytes.end()))
            << "the program carries a different copy";
    }
    const Artwork& a = art();
    // Ties each loaded bitmap to its own resource id, so two swapped fields would be caught. The
    // logo and icon have separate loaders and are checked by width below.
    const std::pair<const Bitmap*, int32_t> loaded[] = {
        {&a.boardBitmap, IDB_BOARD},        {&a.ballsBitmap, IDB_BALLS},
        {&a.ballMaskBitmap, IDB_BALL_MASK}, {&a.diceBitmap, IDB_DICE},
        {&a.dotMaskBitmap, IDB_DOT_MASK},   {&a.dotsBitmap, IDB_DOTS},
        {&a.crossesBitmap, IDB_CROSSES},    {&a.crossMaskBitmap, IDB_CROSS_MASK},
        {&a.digitsBitmap, IDB_DIGITS},      {&a.titleBitmap, IDB_TITLE},
    };
    for (const auto& [bitmap, id] : loaded) {
        std::string error;
        EXPECT_EQ(*bitmap, *readBmp(artworkFile(id), error)) << id;
    }
    EXPECT_EQ(loadLogo().width(), 83);
    EXPECT_EQ(loadIcon().width(), 32);
    EXPECT_TRUE(embeddedFile("no-such-file.bmp").empty());
}

// The non-black pixels of a block, as a mask would show them (black on the figure).
Bitmap maskOfBlock(const Bitmap& b, int32_t x, int32_t y, int32_t w, int32_t h) {
    // Starting from white leaves only the figure to write. The test against BLACK is exact, so a
    // nearly black pixel belongs to the figure.
    Bitmap m(w, h, WHITE);
    for (int32_t j = 0; j < h; ++j) {
        for (int32_t i = 0; i < w; ++i) {
            if (b.pixel(x + i, y + j) != BLACK) {
                m.setPixel(i, j, BLACK);
            }
        }
    }
    return m;
}

TEST(Artwork, EveryMaskIsExactlyTheNonBlackPixelsOfItsFigures) {
    const Artwork& a = art();
    // The home sprites are left out because they have no shadow, while the mask covers ball and
    // shadow together.
    for (int32_t sprite : {SPRITE_COMPUTER_RUNNER, SPRITE_HUMAN_RUNNER, SPRITE_JAMMER}) {
        EXPECT_EQ(
            differences(maskOfBlock(a.ballsBitmap, spriteX(sprite), 0, 42, 42), a.ballMaskBitmap),
            "")
            << "sprite " << sprite;
    }
    for (int32_t x : {0, 5}) {
        EXPECT_EQ(differences(maskOfBlock(a.dotsBitmap, x, 0, 5, 5), a.dotMaskBitmap), "") << x;
        EXPECT_EQ(differences(maskOfBlock(a.crossesBitmap, x, 0, 5, 5), a.crossMaskBitmap), "")
            << x;
    }
    for (const Bitmap* mask : {&a.ballMaskBitmap, &a.dotMaskBitmap, &a.crossMaskBitmap}) {
        for (int32_t y = 0; y < mask->height(); ++y) {
            for (int32_t x = 0; x < mask->width(); ++x) {
                // Under AND, white keeps the destination and black clears it; any shade between
                // would strip only some of its bits.
                EXPECT_TRUE(mask->pixel(x, y) == BLACK || mask->pixel(x, y) == WHITE);
            }
        }
    }
}

TEST(Artwork, DotsAndCrossesHaveTheirExactShapesAndColours) {
    const Artwork& a = art();
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            const bool corner = (x == 0 || x == 4) && (y == 0 || y == 4);
            const bool diagonal = x == y || x + y == 4;
            EXPECT_EQ(a.dotsBitmap.pixel(x, y), corner ? BLACK : RED) << x << "," << y;
            // Both sides' figures share one 5-pixel mask, so the blue one, five columns on, must
            // have the same outline as the red.
            EXPECT_EQ(a.dotsBitmap.pixel(x + 5, y), corner ? BLACK : BLUE) << x << "," << y;
            EXPECT_EQ(a.dotMaskBitmap.pixel(x, y), corner ? WHITE : BLACK);
            EXPECT_EQ(a.crossesBitmap.pixel(x, y), diagonal ? RED : BLACK) << x << "," << y;
            EXPECT_EQ(a.crossesBitmap.pixel(x + 5, y), diagonal ? BLUE : BLACK);
            EXPECT_EQ(a.crossMaskBitmap.pixel(x, y), diagonal ? BLACK : WHITE);
        }
    }
}

TEST(Artwork, BoardIsTheCheckerboardWithGreyGridLines) {
    const Bitmap& board = art().boardBitmap;
    // Ten rows and eight columns of 41 pixels plus the closing line end at 410 and 328; the
    // bitmap's last row and column, 411 and 329, are outside the comparison.
    for (int32_t y = 0; y <= 410; ++y) {
        for (int32_t x = 0; x <= 328; ++x) {
            const bool line = x % 41 == 0 || y % 41 == 0;
            const bool light = ((x / 41) + (y / 41)) % 2 == 0;
            // Dark squares have the colour of the lines, so only light interiors differ. At (50,
            // 10) the squares are 1 and 0, an odd sum, giving grey; at (50, 50) they are 1 and 1,
            // giving off-white.
            const Pixel want = line || !light ? GRID : OFF_WHITE;
            if (board.pixel(x, y) != want) {
                // Returns at the first wrong pixel, since a shifted image could otherwise report
                // thousands of failures.
                ADD_FAILURE() << "(" << x << "," << y << ") is " << hex(board.pixel(x, y));
                return;
            }
        }
    }
}

TEST(Artwork, TemplateSquaresAndCleanBlocksComeFromTheBoardsTopLeft) {
    const Bitmap& board = art().boardBitmap;
    // The light template: grey frame on all four sides of an off-white interior.
    for (int32_t y = 0; y < 42; ++y) {
        for (int32_t x = 0; x < 42; ++x) {
            // A template is 42 pixels wide for a pitch of 41, because it carries the lines on both
            // sides, and neighbouring squares share a line.
            const bool frame = x == 0 || y == 0 || x == 41 || y == 41;
            EXPECT_EQ(board.pixel(LIGHT_TEMPLATE.x + x, LIGHT_TEMPLATE.y + y),
                      frame ? GRID : OFF_WHITE);
        }
    }
    EXPECT_TRUE(blockIs(board, DARK_TEMPLATE.x, DARK_TEMPLATE.y, 42, 42, GRID));
    EXPECT_TRUE(blockIs(board, LIGHT_CLEAN.x, LIGHT_CLEAN.y, 5, 5, OFF_WHITE));
    EXPECT_TRUE(blockIs(board, DARK_CLEAN.x, DARK_CLEAN.y, 5, 5, GRID));
}

struct Box {
    // The start values lie outside the frames measured here, so the first add sets all four edges.
    // A box that got no pixel keeps right at -1, which the home balls' shadow check relies on.
    int32_t left = 999, top = 999, right = -1, bottom = -1; // inclusive
    void add(int32_t x, int32_t y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
};

TEST(Artwork, BallSpritesSitInTheirFramesOnBlackWithTheirShadows) {
    const Bitmap& balls = art().ballsBitmap;
    EXPECT_TRUE(blockIs(balls, 210, 0, 43, 42, BLACK));
    for (int32_t sprite = 0; sprite < 5; ++sprite) {
        SCOPED_TRACE("sprite " + std::to_string(sprite));
        Box ball;
        Box shadow;
        int32_t blueish = 0, reddish = 0, greyish = 0, figure = 0;
        for (int32_t y = 0; y < 42; ++y) {
            for (int32_t x = 0; x < 42; ++x) {
                const Pixel p = balls.pixel(spriteX(sprite) + x, y);
                if (p == BLACK) {
                    continue;
                }
                // The frame's edges and the hint dot's corner stay transparent.
                EXPECT_FALSE(x == 0 || y == 0 || x == 41 || y == 41 || (x < 8 && y < 8))
                    << x << "," << y;
                // Shadow pixels go to their own box and skip the colour counts, where their grey
                // would otherwise dilute a red or blue ball.
                if (p == SHADOW) {
                    shadow.add(x, y);
                    continue;
                }
                ball.add(x, y);
                ++figure;
                const int32_t r = int32_t(redOf(p)), g = int32_t(greenOf(p)),
                              b = int32_t(blueOf(p));
                // A margin of 40 over both other channels keeps near-grey pixels out: (49, 49,
                // 231) counts as blue, (200, 200, 231) does not.
                blueish += b > r + 40 && b > g + 40 ? 1 : 0;
                reddish += r > g + 40 && r > b + 40 ? 1 : 0;
                greyish += std::abs(r - g) < 12 && std::abs(g - b) < 12 ? 1 : 0;
            }
        }
        EXPECT_EQ(ball.left, 6);
        EXPECT_EQ(ball.right, 34);
        EXPECT_EQ(ball.top, 7);
        EXPECT_EQ(ball.bottom, 34);
        if (sprite < 3) {
            // The shadow starts within the ball's own extent, so its left and top edges have only
            // a lower bound; the far edges are exact.
            EXPECT_GE(shadow.left, 18);
            EXPECT_EQ(shadow.right, 39);
            EXPECT_GE(shadow.top, 14);
            EXPECT_EQ(shadow.bottom, 37);
        } else {
            EXPECT_EQ(shadow.right, -1) << "a home ball has no shadow";
        }
        const int32_t* colour = sprite == SPRITE_JAMMER ? &greyish
                                : (sprite == SPRITE_HUMAN_RUNNER || sprite == SPRITE_HUMAN_HOME)
                                    ? &reddish
                                    : &blueish;
        // All but the highlight.
        EXPECT_GT(*colour, figure * 9 / 10) << "the ball has its side's colour";
    }
    // Home balls are the runners without their shadows.
    for (const auto& [home, runner] : {std::pair{SPRITE_COMPUTER_HOME, SPRITE_COMPUTER_RUNNER},
                                       std::pair{SPRITE_HUMAN_HOME, SPRITE_HUMAN_RUNNER}}) {
        for (int32_t y = 0; y < 42; ++y) {
            for (int32_t x = 0; x < 42; ++x) {
                const Pixel h = balls.pixel(spriteX(home) + x, y);
                const Pixel r = balls.pixel(spriteX(runner) + x, y);
                EXPECT_EQ(h, r == SHADOW ? BLACK : r) << home << " at " << x << "," << y;
            }
        }
    }
}

int32_t tone(Pixel p) {
    return int32_t(redOf(p));
}

TEST(Artwork, DiceFacesHaveRoundedCornersOutlineBevelAndTheirPips) {
    const Bitmap& dice = art().diceBitmap;
    const int32_t low = 8, mid = 17, high = 27;
    struct Spot {
        int32_t x, y;
    };
    // Entry d lists the pip centres of the face showing d + 1, as offsets within its own 35-pixel
    // frame.
    const std::vector<Spot> faces[6] = {
        {{mid, mid}},
        {{low, low}, {high, high}},
        {{high, low}, {mid, mid}, {low, high}},
        {{low, low}, {high, low}, {low, high}, {high, high}},
        {{low, low}, {high, low}, {mid, mid}, {low, high}, {high, high}},
        {{low, low}, {low, mid}, {low, high}, {high, low}, {high, mid}, {high, high}},
    };
    // The places used by at least one face, so a face is also checked for pips it must not have:
    // there the pixel must be pure white.
    const std::vector<Spot> all = {{low, low},  {low, mid},  {low, high}, {mid, mid},
                                   {high, low}, {high, mid}, {high, high}};
    for (int32_t d = 0; d < 6; ++d) {
        SCOPED_TRACE("face " + std::to_string(d + 1));
        const int32_t x0 = 35 * d;
        for (const Spot c : {Spot{0, 0}, Spot{34, 0}, Spot{0, 34}, Spot{34, 34}}) {
            EXPECT_EQ(dice.pixel(x0 + c.x, c.y), BLACK);
        }
        for (const Spot e : {Spot{17, 0}, Spot{0, 17}, Spot{34, 17}, Spot{17, 34}}) {
            EXPECT_EQ(dice.pixel(x0 + e.x, e.y), rgb(115, 115, 115));
        }
        EXPECT_EQ(dice.pixel(x0 + 17, 1), rgb(239, 239, 239));
        EXPECT_EQ(dice.pixel(x0 + 1, 17), rgb(239, 239, 239));
        EXPECT_EQ(dice.pixel(x0 + 17, 33), rgb(222, 222, 222));
        EXPECT_EQ(dice.pixel(x0 + 33, 17), rgb(222, 222, 222));
        EXPECT_EQ(dice.pixel(x0 + 12, 2), WHITE);
        for (const Spot s : all) {
            const bool pip = std::any_of(faces[d].begin(), faces[d].end(),
                                         [&](Spot f) { return f.x == s.x && f.y == s.y; });
            const Pixel p = dice.pixel(x0 + s.x, s.y);
            if (pip) {
                EXPECT_TRUE(tone(p) >= 63 && tone(p) <= 95) << s.x << "," << s.y << " " << hex(p);
            } else {
                EXPECT_EQ(p, WHITE) << s.x << "," << s.y;
            }
        }
    }
}

TEST(Artwork, DigitGlyphsAreNarrowFiguresInBlueThenRed) {
    const Bitmap& digits = art().digitsBitmap;
    EXPECT_TRUE(blockIs(digits, 286, 0, 2, 14, BLACK));
    for (int32_t set = 0; set < 2; ++set) {
        // Kept across the whole set, so the pure blue or red need occur in only one of its glyphs;
        // other pixels may be different shades.
        std::set<Pixel> colours;
        for (int32_t g = 0; g <= GLYPH_SLASH; ++g) {
            SCOPED_TRACE("set " + std::to_string(set) + " glyph " + std::to_string(g));
            Box ink;
            for (int32_t y = 0; y < 14; ++y) {
                for (int32_t x = 0; x < 13; ++x) {
                    const Pixel p = digits.pixel(glyphSourceX(g, set == 1) + x, y);
                    if (p == BLACK) {
                        continue;
                    }
                    colours.insert(p);
                    ink.add(x, y);
                    const bool shade = set == 0 ? blueOf(p) > redOf(p) && blueOf(p) > greenOf(p)
                                                : redOf(p) > greenOf(p) && redOf(p) > blueOf(p);
                    EXPECT_TRUE(shade) << hex(p) << "only shades of the set's colour";
                }
            }
            // A glyph with no ink leaves the box at 999 and -1, so its height comes out at -999
            // and fails here.
            EXPECT_GE(ink.bottom - ink.top + 1, 12);
            const int32_t width = ink.right - ink.left + 1;
            EXPECT_TRUE(g == GLYPH_SLASH ? width >= 4 : width >= 5 && width <= 10) << width;
        }
        EXPECT_EQ(colours.count(set == 0 ? BLUE : RED), 1u);
    }
}

TEST(Artwork, TitleHasItsFrameEmblemNameAndRedLettering) {
    const Bitmap& title = art().titleBitmap;
    const Pixel frame = rgb(41, 41, 214);
    EXPECT_TRUE(blockIs(title, 0, 0, 426, 2, frame));
    EXPECT_TRUE(blockIs(title, 0, 205, 426, 2, frame));
    EXPECT_TRUE(blockIs(title, 0, 0, 2, 207, frame));
    EXPECT_TRUE(blockIs(title, 424, 0, 2, 207, frame));
    // The emblem, quantised with the title's own palette, stays close to the logo.
    const Bitmap logo = loadLogo();
    int64_t difference = 0;
    for (int32_t y = 0; y < 83; ++y) {
        for (int32_t x = 0; x < 83; ++x) {
            const Pixel a = title.pixel(12 + x, 12 + y), b = logo.pixel(x, y);
            difference += std::abs(int32_t(redOf(a)) - int32_t(redOf(b))) +
                          std::abs(int32_t(greenOf(a)) - int32_t(greenOf(b))) +
                          std::abs(int32_t(blueOf(a)) - int32_t(blueOf(b)));
        }
    }
    // Mean difference per channel. The integer division lets a total of up to 82667 pass: 83 * 83
    // * 3 = 20667 values, times 4, less one.
    EXPECT_LT(difference / (83 * 83 * 3), 4);
    const auto count = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool red) {
        int32_t n = 0;
        for (int32_t y = y0; y <= y1; ++y) {
            for (int32_t x = x0; x <= x1; ++x) {
                const Pixel p = title.pixel(x, y);
                // The comparison adds 1 or 0. The limits leave room for shades: RED (255, 24, 24)
                // counts in one mode, BLUE (49, 49, 231) in the other.
                n += red ? (redOf(p) > 150 && greenOf(p) < 100)
                         : (blueOf(p) > 150 && redOf(p) < 140);
            }
        }
        return n;
    };
    // Each minimum shows that lettering is there in its box, without fixing its shapes.
    EXPECT_GT(count(110, 20, 417, 90, false), 4000) << "large blue name";
    EXPECT_GT(count(282, 97, 406, 106, true), 60) << "version note";
    EXPECT_GT(count(20, 172, 405, 184, true), 300) << "first line of the notice";
    EXPECT_GT(count(20, 189, 405, 200, true), 300) << "second line of the notice";
    EXPECT_TRUE(blockIs(title, 2, 112, 422, 55, BLACK)) << "black between the name and the notice";
}

TEST(Artwork, LogoAndIconShowTheBoardPieceWithThreeBalls) {
    const Bitmap logo = loadLogo();
    EXPECT_EQ(logo.pixel(3, 45), OFF_WHITE) << "lower left light";
    EXPECT_EQ(logo.pixel(79, 3), OFF_WHITE) << "upper right light";
    EXPECT_EQ(logo.pixel(3, 3), GRID) << "upper left grey";
    EXPECT_EQ(logo.pixel(79, 79), GRID) << "lower right grey";
    // The balls are tested by colour range rather than exact value, so their shading may vary at
    // the sampled point while the side's colour stays recognisable.
    EXPECT_TRUE(blueOf(logo.pixel(62, 62)) > 150 && redOf(logo.pixel(62, 62)) < 100);
    EXPECT_TRUE(redOf(logo.pixel(21, 62)) > 150 && blueOf(logo.pixel(21, 62)) < 100);
    const Pixel jammer = logo.pixel(41, 22);
    EXPECT_TRUE(redOf(jammer) < 110 &&
                std::abs(int32_t(redOf(jammer)) - int32_t(blueOf(jammer))) < 12)
        << hex(jammer);

    const Bitmap icon = loadIcon();
    std::set<Pixel> colours;
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
            colours.insert(icon.pixel(x, y));
        }
    }
    // A 4-bit image can index 16 colours. The squares are checked against white and (192, 192,
    // 192), not the board's OFF_WHITE and GRID.
    EXPECT_LE(colours.size(), 16u);
    EXPECT_EQ(icon.pixel(1, 1), rgb(192, 192, 192));
    EXPECT_EQ(icon.pixel(30, 1), WHITE);
    EXPECT_EQ(icon.pixel(1, 30), WHITE);
    EXPECT_EQ(icon.pixel(30, 17), rgb(192, 192, 192));
    EXPECT_LT(redOf(icon.pixel(16, 9)), 80) << "a black ball on the seam at the top";
    EXPECT_TRUE(redOf(icon.pixel(8, 24)) > 150 && blueOf(icon.pixel(8, 24)) < 100);
    EXPECT_TRUE(blueOf(icon.pixel(24, 24)) > 150 && redOf(icon.pixel(24, 24)) < 100);
}

} // namespace
} // namespace vexlo::testing
