// SPDX-License-Identifier: GPL-3.0-or-later
// The cell painters, the whole board and the full repaint, each compared pixel by pixel with a
// picture composed straight from the artwork.

#include <gtest/gtest.h>

#include <functional>

#include "core/board.h"
#include "core/game_state.h"
#include "tests/picture_test_support.h"
#include "ui/board_painter.h"
#include "ui/panel_painter.h"

namespace vexlo::testing {
namespace {

using CellPainter = void (*)(Canvas&, int32_t, int32_t);
using Reference = std::function<void(Bitmap&, int32_t, int32_t)>;

// The code is captured by value, so the returned closure stays usable in the table long after this
// call has ended.
Reference sprite(int32_t s) {
    return [s](Bitmap& b, int32_t lane, int32_t square) { refSprite(b, lane, square, s); };
}
// The ball goes down before the mark, because the mark lies inside the ball's block and would be
// covered if drawn first.
Reference spriteWithDot(int32_t s, Mark m) {
    return [s, m](Bitmap& b, int32_t lane, int32_t square) {
        refSprite(b, lane, square, s);
        refCentreMark(b, lane, square, m);
    };
}
// The whole 42 by 42 square is put back before the mark, so whatever the cell held earlier must be
// gone from the expected picture too.
Reference squareWith(Mark m) {
    return [m](Bitmap& b, int32_t lane, int32_t square) {
        refRestore(b, lane, square, 42);
        refCentreMark(b, lane, square, m);
    };
}

// One row ties a painter to two independent expectations: the pixels it must leave, composed by
// the reference, and the rectangles it must report, in the order it reports them.
struct CellCase {
    const char* name;
    CellPainter paint;
    Reference reference;
    std::vector<Rect> reported; // relative to the cell's corner
};

// Right and bottom are exclusive: 0 to 42 covers the 42 pixels of a cell, and a mark from 18 to 23
// covers five. These two lists must stand above the case table, which copies them while the file's
// constants are initialised in order.
const std::vector<Rect> WHOLE{{0, 0, 42, 42}};
// The ball or square first, then its centre mark.
const std::vector<Rect> MARKED{{0, 0, 42, 42}, {18, 18, 23, 23}};

// The hint rows differ from the rest: the mark covers pixels 3 to 7 in both directions, and its
// eraser mends only the 8 by 8 block at the cell's corner, which reaches exactly as far as the
// mark's last pixel.
const CellCase CELL_CASES[] = {
    {"paintJammer", paintJammer, sprite(SPRITE_JAMMER), WHOLE},
    {"paintHumanRunner", paintHumanRunner, sprite(SPRITE_HUMAN_RUNNER), WHOLE},
    {"paintComputerRunner", paintComputerRunner, sprite(SPRITE_COMPUTER_RUNNER), WHOLE},
    {"paintHumanMovedJammer", paintHumanMovedJammer, spriteWithDot(SPRITE_JAMMER, DOT_RED), MARKED},
    {"paintComputerMovedJammer", paintComputerMovedJammer, spriteWithDot(SPRITE_JAMMER, DOT_BLUE),
     MARKED},
    {"paintClosedToComputer", paintClosedToComputer, squareWith(CROSS_RED), MARKED},
    {"paintClosedToHuman", paintClosedToHuman, squareWith(CROSS_BLUE), MARKED},
    {"paintClosedToComputerOrigin", paintClosedToComputerOrigin, squareWith(DOT_RED), MARKED},
    {"paintClosedToHumanOrigin", paintClosedToHumanOrigin, squareWith(DOT_BLUE), MARKED},
    {"eraseCell", eraseCell,
     [](Bitmap& b, int32_t lane, int32_t square) { refRestore(b, lane, square, 42); }, WHOLE},
    {"paintHintMark",
     paintHintMark,
     [](Bitmap& b, int32_t lane, int32_t square) {
         const Point c = corner(lane, square);
         refMark(b, c.x + 3, c.y + 3, DOT_RED);
     },
     {{3, 3, 8, 8}}},
    {"eraseHintMark",
     eraseHintMark,
     [](Bitmap& b, int32_t lane, int32_t square) { refRestore(b, lane, square, 8); },
     {{0, 0, 8, 8}}},
};

TEST(CellPainters, EveryPainterDrawsExactlyItsStepsOnLightAndDarkCells) {
    // Light and dark cells, the corners of the board and the cells on its right and bottom edge.
    const std::pair<int32_t, int32_t> cells[] = {{1, 10}, {1, 1}, {8, 1}, {8, 10}, {4, 5}, {5, 5}};
    for (const CellCase& c : CELL_CASES) {
        for (const auto& [lane, square] : cells) {
            SCOPED_TRACE(std::string(c.name) + " at lane " + std::to_string(lane) + " square " +
                         std::to_string(square));
            // A fresh surface for each cell and painter keeps the reported list free of earlier
            // rectangles and stops one painter's pixels from hiding what another fails to draw.
            Painting p;
            // Copied before painting, so the comparison also catches a painter that touches pixels
            // outside its cell.
            Bitmap expected = p.surface;
            c.paint(p.canvas, lane, square);
            c.reference(expected, lane, square);
            EXPECT_EQ(differences(p.surface, expected), "");
            const Point at = corner(lane, square);
            std::vector<Rect> want;
            for (const Rect& r : c.reported) {
                // The table's rectangles are relative, so each is shifted by the cell's corner: a
                // mark's 18 to 23 becomes at.x + 18 to at.x + 23.
                want.push_back(Rect{at.x + r.left, at.y + r.top, at.x + r.right, at.y + r.bottom});
            }
            // Comparing vectors checks order and number as well: a mark reported before its ball,
            // or one rectangle reported twice, fails.
            EXPECT_EQ(p.reported, want);
        }
    }
}

// In the cases here an even sum of lane and square takes the dark template and an odd one the
// light: 1 + 1 = 2 is dark, while 1 + 10 = 11, 8 + 1 = 9 and 2 + 1 = 3 are light.
TEST(CellPainters, RepairsUseTheTemplateOfTheCellsColour) {
    struct Case {
        int32_t lane, square;
        // Top left corner, within the board artwork, of the 42 by 42 block that the erased cell
        // must match.
        Point from;
    };
    // Lane 1 square 1 is grey, lane 1 square 10 light, lane 8 square 1 light.
    for (const Case c : {Case{1, 1, DARK_TEMPLATE}, Case{1, 10, LIGHT_TEMPLATE},
                         Case{8, 1, LIGHT_TEMPLATE}, Case{2, 1, LIGHT_TEMPLATE}}) {
        Painting p;
        eraseCell(p.canvas, c.lane, c.square);
        const Point at = corner(c.lane, c.square);
        EXPECT_TRUE(
            blockEquals(p.surface, at.x, at.y, 42, 42, art().boardBitmap, c.from.x, c.from.y))
            << c.lane << "," << c.square;
    }
}

TEST(CellPainters, PiecesOnTheEdgeCellsLeaveTheBoardsFrameLinesAlone) {
    Painting p;
    refBoard(p.surface);
    // The board with its frame but no pieces. Only the two frame lines are compared with it, since
    // the cells themselves are meant to change.
    const Bitmap board = p.surface;
    // Lane 8 touches the right frame line at x 480 and square 1 the bottom one at y 410, so these
    // two loops fill every cell next to either line.
    for (int32_t square = 1; square <= 10; ++square) {
        paintHumanRunner(p.canvas, 8, square);
    }
    for (int32_t lane = 1; lane <= 8; ++lane) {
        paintComputerRunner(p.canvas, lane, 1);
    }
    for (int32_t y = 0; y <= 410; ++y) {
        EXPECT_EQ(p.surface.pixel(480, y), board.pixel(480, y)) << "right frame line at " << y;
    }
    for (int32_t x = 152; x <= 480; ++x) {
        EXPECT_EQ(p.surface.pixel(x, 410), board.pixel(x, 410)) << "bottom frame line at " << x;
    }
}

TEST(CellPainters, TheHintDotLiesBesideTheBallAndItsEraserOnlyMendsTheCorner) {
    Painting p;
    refBoard(p.surface);
    paintJammer(p.canvas, 3, 3);
    // Taken after the ball is drawn and before the dot, this picture serves twice: with a dot
    // added it is the expected marked cell, and unchanged it is what the eraser must bring back.
    const Bitmap withJammer = p.surface;
    paintHintMark(p.canvas, 3, 3);
    const Point at = corner(3, 3);
    Bitmap expected = withJammer;
    refMark(expected, at.x + 3, at.y + 3, DOT_RED);
    EXPECT_EQ(differences(p.surface, expected), "");
    eraseHintMark(p.canvas, 3, 3);
    EXPECT_EQ(differences(p.surface, withJammer), "") << "the corner is clean again, ball intact";
}

// Lanes 1 and 8 and squares 3 to 8 keep the value of a default board, which leaves room for the
// tests to place markers without overwriting a piece.
Board startPosition() {
    Board b;
    for (int32_t lane = 2; lane <= 7; ++lane) {
        b[lane][1] = HUMAN_RUNNER;
        b[lane][2] = JAMMER;
        b[lane][9] = JAMMER;
        b[lane][10] = COMPUTER_RUNNER;
    }
    return b;
}

// The board as the full repaint composes it, from the grid alone.
Bitmap referenceBoard(Bitmap b, const Board& board) {
    // The empty board comes first; the switch then draws over it only where a cell holds a piece
    // or a marker.
    refBoard(b);
    for (int32_t lane = 1; lane <= 8; ++lane) {
        for (int32_t square = 1; square <= 10; ++square) {
            switch (board[lane][square]) {
            case JAMMER:
                refSprite(b, lane, square, SPRITE_JAMMER);
                break;
            case HUMAN_RUNNER:
                refSprite(b, lane, square, SPRITE_HUMAN_RUNNER);
                break;
            case COMPUTER_RUNNER:
                refSprite(b, lane, square, SPRITE_COMPUTER_RUNNER);
                break;
            case HUMAN_MOVED_JAMMER:
                refSprite(b, lane, square, SPRITE_JAMMER);
                refCentreMark(b, lane, square, DOT_RED);
                break;
            case COMPUTER_MOVED_JAMMER:
                refSprite(b, lane, square, SPRITE_JAMMER);
                refCentreMark(b, lane, square, DOT_BLUE);
                break;
            case CLOSED_TO_COMPUTER:
                refRestore(b, lane, square, 42);
                refCentreMark(b, lane, square, CROSS_RED);
                break;
            case CLOSED_TO_HUMAN:
                refRestore(b, lane, square, 42);
                refCentreMark(b, lane, square, CROSS_BLUE);
                break;
            // Empty cells, edge codes and unknown numbers add nothing, so the plain square drawn
            // by refBoard remains as the expectation.
            default:
                break;
            }
        }
    }
    return b;
}

TEST(PaintBoard, DrawsEveryCodeOfTheGridAndTheDieOfTheSideToMove) {
    Board board = startPosition();
    board[1][5] = CLOSED_TO_COMPUTER;
    board[8][6] = CLOSED_TO_HUMAN;
    board[4][6] = HUMAN_MOVED_JAMMER;
    board[5][5] = COMPUTER_MOVED_JAMMER;
    board[1][7] = 57; // no code: shown as the empty square
    board[8][8] = EDGE;
    struct Case {
        const char* name;
        int32_t turn;
        int32_t opening;
        // Which side's die must appear. With both false neither die's place is drawn or blacked,
        // so the surface there must stay as it was.
        bool humanDie, computerDie;
    };
    const Case cases[] = {
        {"human to move", HUMAN_TURN, 0, true, false},
        {"computer to move", COMPUTER_TURN, 0, false, true},
        {"no turn", NO_TURN, 0, false, false},
        {"opening roll on screen", HUMAN_TURN, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state;
        state.turn = c.turn;
        state.die = 3;
        state.openingRollActive = c.opening;
        Painting p;
        Bitmap expected = referenceBoard(p.surface, board);
        paintBoard(p.canvas, state, board);
        if (c.humanDie) {
            // Showing one die also blacks the other's place. Faces lie 35 pixels apart in the
            // artwork, so die 3 is read from x = 3 * 35 = 105.
            refBlack(expected, 540, 63, 35, 35);
            refCopy(expected, 540, 309, 35, 35, art().diceBitmap, 105, 0);
        }
        if (c.computerDie) {
            refBlack(expected, 540, 309, 35, 35);
            refCopy(expected, 540, 63, 35, 35, art().diceBitmap, 105, 0);
        }
        EXPECT_EQ(differences(p.surface, expected), "");
    }
}

// A full repaint of a client-sized surface from the state and grid given.
Bitmap repaint(const GameState& state, const Board& board, std::vector<Rect>* reported = nullptr) {
    // The surface does not start out black, so a pixel the repaint skips differs from the expected
    // pictures, which are built on black.
    Bitmap surface = noise();
    NullWindow window;
    SurfacePresentation view(art(), surface, state, board, window);
    if (reported != nullptr) {
        view.setChangeListener([reported](const Rect& r) { reported->push_back(r); });
    }
    view.onPaint();
    return surface;
}

TEST(OnPaint, BeforeTheFirstGameShowsTheTitleOverTheEmptyBoardAndZeroCounts) {
    const GameState state;
    const Board empty;
    std::vector<Rect> reported;
    const Bitmap surface = repaint(state, empty, &reported);
    EXPECT_EQ(reported, (std::vector<Rect>{Rect{0, 0, CLIENT_WIDTH, CLIENT_HEIGHT}}));

    Bitmap expected(CLIENT_WIDTH, CLIENT_HEIGHT, BLACK);
    refBoard(expected);
    // Five glyphs stand 13 pixels apart from x 50; the middle one, at 76, is the separator copied
    // below. Glyph 9 is the zero, and the lower row's glyphs start 143 pixels, or eleven glyphs,
    // further into the artwork.
    for (int32_t x : {50, 63, 89, 102}) {
        refCopy(expected, x, 13, 13, 14, art().digitsBitmap, 13 * 9, 0);
        refCopy(expected, x, 382, 13, 14, art().digitsBitmap, 143 + 13 * 9, 0);
    }
    refCopy(expected, 76, 13, 13, 14, art().digitsBitmap, 130, 0);
    refCopy(expected, 76, 382, 13, 14, art().digitsBitmap, 273, 0);
    // Copied last because the title lies across the board and must cover it.
    refCopy(expected, 103, 102, 426, 207, art().titleBitmap, 0, 0);
    EXPECT_EQ(differences(surface, expected), "");
}

TEST(OnPaint, AfterTheFirstGameShowsTheStateAloneWithBlackAroundIt) {
    GameState state;
    // With this set the title must not appear, and the expected picture below has none.
    state.boardShown = 1;
    state.turn = COMPUTER_TURN;
    state.die = 5;
    state.computerHome = 2;
    state.humanHome = 6;
    // The counts are set by hand and not worked out from the board, so the panel is checked
    // against the state alone.
    state.computerPips = 47;
    state.computerJammersAhead = 8;
    state.humanPips = 0;
    state.humanJammersAhead = 0;
    Board board = startPosition();
    for (int32_t lane = 2; lane <= 7; ++lane) {
        board[lane][1] = EMPTY;
    }
    board[3][10] = EMPTY;
    board[6][10] = EMPTY;
    board[3][6] = CLOSED_TO_HUMAN;
    const Bitmap surface = repaint(state, board);

    Bitmap expected(CLIENT_WIDTH, CLIENT_HEIGHT, BLACK);
    expected = referenceBoard(expected, board);
    refCopy(expected, 540, 63, 35, 35, art().diceBitmap, 175, 0);
    // The computer's runners at home stack downwards from y 0, here at 0 and 35; the player's
    // stack upwards from y 369, the sixth at 369 - 5 * 35 = 194.
    for (int32_t k = 0; k < 2; ++k) {
        refCopy(expected, 0, 35 * k, 35, 35, art().ballsBitmap, 126, 0);
    }
    for (int32_t k = 0; k < 6; ++k) {
        refCopy(expected, 0, 369 - 35 * k, 35, 35, art().ballsBitmap, 168, 0);
    }
    // Digits 1 to 9 are glyphs 0 to 8, zero is glyph 9 and the separator glyph 10. So 47 gives 3
    // and 6, and 8 is padded to two places as 9 and 7.
    const int32_t computerGlyphs[5] = {3, 6, 10, 9, 7}; // 4 7 / 0 8
    const int32_t humanGlyphs[5] = {9, 9, 10, 9, 9};    // 0 0 / 0 0
    for (int32_t i = 0; i < 5; ++i) {
        refCopy(expected, 50 + 13 * i, 13, 13, 14, art().digitsBitmap, 13 * computerGlyphs[i], 0);
        refCopy(expected, 50 + 13 * i, 382, 13, 14, art().digitsBitmap, 143 + 13 * humanGlyphs[i],
                0);
    }
    EXPECT_EQ(differences(surface, expected), "");
}

// Clearing leaves black even where the title covered the board; it does not bring the cells
// beneath back.
TEST(TitleArea, ClearingItBlacksExactlyTheTitleRectangle) {
    Painting p;
    Bitmap expected = p.surface;
    clearTitleArea(p.canvas);
    refBlack(expected, 103, 102, 426, 207);
    EXPECT_EQ(differences(p.surface, expected), "");
    EXPECT_EQ(p.reported, (std::vector<Rect>{TITLE_AREA}));
}

} // namespace
} // namespace vexlo::testing
