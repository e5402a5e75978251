// SPDX-License-Identifier: GPL-3.0-or-later
// Move trails: the dots of jammer and runner moves, and the two erasers that leave nothing but
// clean board colour behind.

#include <gtest/gtest.h>

#include "core/game.h"
#include "tests/picture_test_support.h"
#include "ui/board_painter.h"
#include "ui/recording_presentation.h"
#include "ui/trail_painter.h"

namespace vexlo::testing {
namespace {

// The spacing of trail dots along a straight run, as listed for the game.
constexpr int32_t OFFSETS[20] = {0,   14,  28,  41,  55,  69,  82,  96,  110, 123,
                                 137, 151, 164, 178, 192, 205, 219, 233, 246, 260};

// The steps add up to 41 pixels per square, so entry 3k is 41k: entry 3 is 41 and entry 6 is 82.
// The runner tests below build their pictures from OFFSETS and not from trailOffset, so a wrong
// spacing can't agree with itself.
TEST(TrailSpacing, DotsAreFourteenFourteenAndThirteenPixelsApart) {
    for (int32_t j = 0; j < 20; ++j) {
        EXPECT_EQ(trailOffset(j), OFFSETS[j]) << j;
    }
}

struct Cell {
    int32_t lane, square;
};

// The recorded points of a path through the cells, by the rule of the recorder: for each step
// 14 and 28 pixels along it from the corner of the cell left, then the corner of the cell
// entered.
TrailPoints pathPoints(const std::vector<Cell>& cells) {
    // Slots past the end of the path keep their initial value. This matters where the whole record
    // is compared with the one the painter derives.
    TrailPoints points{};
    // Written as k + 1 < size so that an empty list gives no steps instead of wrapping the
    // unsigned size. Each step fills three slots, so seven cells fill slots 0 to 17.
    for (size_t k = 0; k + 1 < cells.size(); ++k) {
        const Point a = corner(cells[k].lane, cells[k].square);
        const Point b = corner(cells[k + 1].lane, cells[k + 1].square);
        // A jammer step is diagonal, so both coordinates change and a sign of 1 or -1 is enough.
        // Equal coordinates would count as -1.
        const int32_t ux = b.x > a.x ? 1 : -1;
        const int32_t uy = b.y > a.y ? 1 : -1;
        points[3 * k] = Point{a.x + 14 * ux, a.y + 14 * uy};
        points[3 * k + 1] = Point{a.x + 28 * ux, a.y + 28 * uy};
        points[3 * k + 2] = b;
    }
    return points;
}

// The trail the game keeps for a walk through the cells.
WalkPath trailOf(const std::vector<Cell>& cells) {
    WalkPath trail{};
    for (size_t k = 0; k < cells.size(); ++k) {
        trail[k] = WalkCell{cells[k].lane, cells[k].square};
    }
    return trail;
}

// Yields steps + 1 cells, lane and square rising together, with no check against the board: from
// lane 1, square 1, six steps end at lane 7, square 7. Lane plus square grows by 2 each time, so
// the cells share one colour.
std::vector<Cell> diagonal(Cell from, int32_t steps) {
    std::vector<Cell> cells{from};
    for (int32_t k = 1; k <= steps; ++k) {
        cells.push_back(Cell{from.lane + k, from.square + k});
    }
    return cells;
}

// The dots are three per step less the one on the destination: 2 for one step, 5 for two and 17
// for six.
struct JammerTrailCase {
    const char* name;
    std::vector<Cell> cells;
    Side side;
    int32_t dots;
};

TEST(JammerTrail, DrawsEveryRecordedPointButTheLast) {
    const JammerTrailCase cases[] = {
        {"die 0, one step", diagonal({2, 5}, 1), Side::Human, 2},
        {"die 5, six steps, into the second half of the record", diagonal({1, 1}, 6),
         Side::Computer, 17},
        {"a turning path: up-left, then up-right", {{5, 3}, {4, 4}, {5, 5}}, Side::Human, 5},
    };
    for (const JammerTrailCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state;
        state.jammerTrail = trailOf(c.cells);
        // The die counts from zero and a walk lists one cell more than its steps, so seven cells
        // are six steps and die 5.
        const int32_t die = int32_t(c.cells.size()) - 2;
        Painting p;
        // Copied before the painter runs, so both pictures start from the same noise and a stray
        // or missing pixel shows up as a difference.
        Bitmap expected = p.surface;
        traceJammerMove(p.canvas, state, die, c.side);
        const TrailPoints points = pathPoints(c.cells);
        std::vector<Rect> want;
        for (int32_t i = 0; i < c.dots; ++i) {
            // The shift of 18 centres a 5-pixel dot in the 41 pixels from one corner to the next:
            // 18 + 5 + 18 = 41.
            const Point at{points[size_t(i)].x + 18, points[size_t(i)].y + 18};
            refMark(expected, at.x, at.y, c.side == Side::Human ? DOT_RED : DOT_BLUE);
            want.push_back(Rect{at.x, at.y, at.x + 5, at.y + 5});
        }
        EXPECT_EQ(differences(p.surface, expected), "");
        EXPECT_EQ(p.reported, want);
        // No dot on the start or the destination anchor.
        const Point start = corner(c.cells.front().lane, c.cells.front().square);
        const Point end = corner(c.cells.back().lane, c.cells.back().square);
        for (const Rect& r : p.reported) {
            EXPECT_FALSE(r.left - 18 == start.x && r.top - 18 == start.y);
            EXPECT_FALSE(r.left - 18 == end.x && r.top - 18 == end.y);
        }
    }
}

TEST(JammerTrail, FollowsTheTurnTheRulesRecorded) {
    // A jammer on lane 2 square 5 with another on lane 4 square 7: three steps to lane 5
    // square 4 go up-right to lane 3 square 6, turn there and go down-right.
    RecordingPresentation recorder;
    SimulatedClock clock(1000);
    Game game(recorder, clock);
    game.state.board[2][5] = JAMMER;
    game.state.board[4][7] = JAMMER;
    // Three steps are die 2. Going from lane 2 to 5 and square 5 to 4 takes one step up and two
    // down, and the record expected below takes the upward one first.
    game.recordJammerPath(2, 5, 5, 4, 2);
    ASSERT_GE(game.state.pathsFound, 1);
    ASSERT_EQ(jammerTrailPoints(game.state.jammerTrail),
              pathPoints({{2, 5}, {3, 6}, {4, 5}, {5, 4}}));
    Painting p;
    traceJammerMove(p.canvas, game.state, 2, Side::Human);
    // Three steps record nine points, and the last, on the destination, is not drawn.
    ASSERT_EQ(p.reported.size(), 8u);
    const Point turn = corner(3, 6);
    EXPECT_EQ(p.reported[2], (Rect{turn.x + 18, turn.y + 18, turn.x + 23, turn.y + 23}))
        << "the third dot lies on the anchor of the cell where the path turns";
    EXPECT_EQ(p.reported[3].left, turn.x + 18 + 14) << "then it goes right";
    EXPECT_EQ(p.reported[3].top, turn.y + 18 + 14) << "and down the screen";
}

// The walk is long enough for die 5, so the range check on the die is what must stop both
// painters. Values of -1 and 6 lie just outside the valid 0 to 5.
TEST(JammerTrail, ADieOutsideItsRangeDrawsNothing) {
    GameState state;
    state.jammerTrail = trailOf(diagonal({1, 1}, 6));
    for (int32_t die : {-1, 6, 100}) {
        Painting p;
        const Bitmap before = p.surface;
        traceJammerMove(p.canvas, state, die, Side::Human);
        eraseJammerTrail(p.canvas, state, die);
        EXPECT_EQ(p.surface, before) << die;
        EXPECT_TRUE(p.reported.empty());
    }
}

// Valid moves show three dots per square less one, so seven squares give 20, the full length of
// OFFSETS. No movement, the wrong direction for the side, or more than seven squares gives none.
struct RunnerTrailCase {
    const char* name;
    Side side;
    int32_t lane, from, to;
    int32_t dots;
};

TEST(RunnerTrail, DotsRunFromTheStartAnchorTowardsTheDestination) {
    const RunnerTrailCase cases[] = {
        {"human one square", Side::Human, 3, 2, 3, 2},
        {"human seven squares after a hop", Side::Human, 4, 1, 8, 20},
        {"human borne off from square 8", Side::Human, 5, 8, 11, 8},
        {"human none", Side::Human, 5, 4, 4, 0},
        {"human eight squares", Side::Human, 5, 1, 9, 0},
        {"human backwards", Side::Human, 5, 6, 4, 0},
        {"computer one square", Side::Computer, 6, 10, 9, 2},
        {"computer seven squares", Side::Computer, 2, 9, 2, 20},
        {"computer borne off from square 3", Side::Computer, 7, 3, 0, 8},
        {"computer upwards", Side::Computer, 7, 3, 5, 0},
    };
    for (const RunnerTrailCase& c : cases) {
        SCOPED_TRACE(c.name);
        Painting p;
        Bitmap expected = p.surface;
        traceRunnerMove(p.canvas, c.lane, c.from, c.to, c.side);
        const Point start = corner(c.lane, c.from);
        int32_t lastY = -1;
        for (int32_t j = 0; j < c.dots; ++j) {
            // Higher squares lie further up the screen, so the human's dots subtract the offset
            // and the computer's add it.
            const int32_t y = start.y + 18 + (c.side == Side::Human ? -OFFSETS[j] : OFFSETS[j]);
            refMark(expected, start.x + 18, y, c.side == Side::Human ? DOT_RED : DOT_BLUE);
            lastY = y;
        }
        EXPECT_EQ(differences(p.surface, expected), "");
        EXPECT_EQ(p.reported.size(), size_t(c.dots));
        // Square 11 is the human's way off the top. From square 8, whose top is 82, the eighth dot
        // lands at 82 + 18 - 96 = 4.
        if (c.to == 11) {
            EXPECT_EQ(lastY, 4);
        }
        // Square 0 is the computer's way off the bottom. From square 3, whose top is 287, the
        // eighth dot lands at 287 + 18 + 96 = 401.
        if (c.to == 0) {
            EXPECT_EQ(lastY, 401);
        }
    }
}

// A surface with the board and the pieces of `board` on it, as a full repaint shows them.
Painting boardWith(const Board& board) {
    Painting p;
    GameState state;
    paintBoard(p.canvas, state, board);
    // Emptied so that a test sees only what its own painter calls report.
    p.reported.clear();
    return p;
}

struct Placed {
    int32_t lane, square, code;
};

// The restored squares run from the start towards the destination, leaving out the destination and
// anything off the board. In a move from 2 to 5 the last dot sits 4 pixels below the top of square
// 4, so square 5 needs no repair.
struct RunnerEraseCase {
    const char* name;
    int32_t lane, from, to;
    std::vector<Placed> pieces; // after the move
    std::vector<int32_t> restored;
    int32_t repaintedRunner; // the square whose hopped runner is put back, or 0
};

TEST(RunnerTrailErase, RestoresTheVisitedSquaresAndTheHoppedRunner) {
    const RunnerEraseCase cases[] = {
        {"human hop over a computer runner",
         3,
         2,
         5,
         {{3, 4, COMPUTER_RUNNER}, {3, 5, HUMAN_RUNNER}, {3, 9, JAMMER}},
         {2, 3, 4},
         4},
        {"computer hop over a human runner",
         4,
         9,
         6,
         {{4, 7, HUMAN_RUNNER}, {4, 6, COMPUTER_RUNNER}, {4, 2, JAMMER}},
         {9, 8, 7},
         7},
        {"human bear-off from square 8", 5, 8, 11, {{5, 2, JAMMER}}, {8, 9, 10}, 0},
        {"computer bear-off from square 2", 2, 2, 0, {{2, 9, JAMMER}}, {2, 1}, 0},
        {"nothing recorded", 0, 0, 0, {}, {}, 0},
    };
    for (const RunnerEraseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        for (const Placed& piece : c.pieces) {
            board[piece.lane][piece.square] = piece.code;
        }
        Painting p = boardWith(board);
        const Bitmap clean = p.surface;
        const Side side = c.to > c.from ? Side::Human : Side::Computer;
        traceRunnerMove(p.canvas, c.lane, c.from, c.to, side);
        p.reported.clear();
        // Tracing takes the move as arguments, while the eraser reads it from the state, so the
        // record is filled in by hand here.
        GameState state;
        state.runnerTrailLane = c.lane;
        state.runnerTrailFrom = c.from;
        state.runnerTrailTo = c.to;
        eraseRunnerTrail(p.canvas, state, board);
        EXPECT_EQ(differences(p.surface, clean), "") << "only the board and its pieces remain";
        std::vector<Rect> want;
        for (int32_t square : c.restored) {
            const Point at = corner(c.lane, square);
            // Corners are 41 pixels apart, so restored blocks of 42 overlap their neighbours by
            // one pixel row.
            want.push_back(Rect{at.x, at.y, at.x + 42, at.y + 42});
            // The hopped runner's square is reported twice with the same rectangle, first for the
            // background and then for the piece, before the next square follows.
            if (square == c.repaintedRunner) {
                want.push_back(want.back());
            }
        }
        EXPECT_EQ(p.reported, want);
    }
}

// The huge destination must be cut off at square 10, so only squares 5 to 10 are restored. The
// board is empty, so no runner is put back.
TEST(RunnerTrailErase, ARecordOffTheBoardDrawsNothingOutsideIt) {
    GameState state;
    state.runnerTrailLane = 3;
    state.runnerTrailFrom = 5;
    state.runnerTrailTo = 2000000000;
    const Board board;
    Painting p = boardWith(board);
    eraseRunnerTrail(p.canvas, state, board);
    std::vector<Rect> want;
    for (int32_t square = 5; square <= 10; ++square) {
        const Point at = corner(3, square);
        want.push_back(Rect{at.x, at.y, at.x + 42, at.y + 42});
    }
    EXPECT_EQ(p.reported, want);
}

TEST(JammerTrailErase, LeavesOnlyTheCleanColourOfThePathsCells) {
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        Pixel clean;
    };
    // Cells whose lane and square add up to an even number are dark, the others light. A diagonal
    // step keeps that parity even through a turn, so one colour serves the whole path.
    const Case cases[] = {
        {"dark cells, six steps", diagonal({1, 1}, 6), rgb(206, 206, 206)},
        {"light cells, six steps", diagonal({1, 2}, 6), rgb(239, 239, 231)},
        {"dark cells, one step", diagonal({4, 6}, 1), rgb(206, 206, 206)},
        {"light cells, a turn", {{5, 4}, {4, 5}, {5, 6}}, rgb(239, 239, 231)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        const Cell from = c.cells.front();
        const Cell to = c.cells.back();
        board[from.lane][from.square] = CLOSED_TO_COMPUTER;
        board[to.lane][to.square] = HUMAN_MOVED_JAMMER;
        Painting p = boardWith(board);
        // What the move itself shows: the origin's dot rather than the cross.
        paintClosedToComputerOrigin(p.canvas, from.lane, from.square);
        const Bitmap beforeTrail = p.surface;
        GameState state;
        state.jammerTrail = trailOf(c.cells);
        const int32_t die = int32_t(c.cells.size()) - 2;
        traceJammerMove(p.canvas, state, die, Side::Human);
        const Bitmap withTrail = p.surface;
        // Without visible dots the comparison after erasing would pass even if the eraser did
        // nothing.
        ASSERT_NE(withTrail, beforeTrail);
        p.reported.clear();
        eraseJammerTrail(p.canvas, state, die);
        EXPECT_EQ(differences(p.surface, beforeTrail), "");
        ASSERT_EQ(p.reported.size(), size_t(3 * (die + 1) - 1));
        // Each erased block lies wholly inside one cell of the path, so a single colour can be
        // expected. Going right, the dot 14 pixels along covers columns 32 to 36 of the cell being
        // left, and the one 28 along starts at column 5 of the next.
        for (const Rect& r : p.reported) {
            EXPECT_TRUE(blockIs(p.surface, r.left, r.top, 5, 5, c.clean));
        }
    }
}

// The surface is noise rather than a painted board, so even restoring a square to its proper look
// would show as a change.
TEST(TrailErasers, AFreshRecordErasesNothing) {
    // New Game leaves the record at zero: the first hand-over, whichever side moved first, finds
    // nothing to erase.
    const GameState fresh;
    Painting p;
    const Bitmap before = p.surface;
    eraseRunnerTrail(p.canvas, fresh, Board{});
    EXPECT_EQ(p.surface, before);
    EXPECT_TRUE(p.reported.empty());
}

} // namespace
} // namespace vexlo::testing
