// SPDX-License-Identifier: GPL-3.0-or-later
// The panels beside the board: the dice, the home columns with their shared sixth slot, and the
// race-count glyphs.

#include <gtest/gtest.h>

#include "core/game.h"
#include "tests/picture_test_support.h"
#include "ui/panel_painter.h"
#include "ui/recording_presentation.h"

namespace vexlo::testing {
namespace {

// Faces lie side by side, 35 pixels apart, and die counts from zero: a six is die 5, at x 175.
// Only 0 to 5 may be passed.
void refFace(Bitmap& b, Point slot, int32_t die) {
    refCopy(b, slot.x, slot.y, 35, 35, art().diceBitmap, 35 * die, 0);
}

TEST(DiePainters, ShowOneSidesFaceAndBlackTheOtherSlot) {
    // The painter's own slot is the shown one; the blacked slot belongs to the other side.
    struct Case {
        const char* name;
        void (*paint)(Canvas&, int32_t);
        int32_t die;
        Point shown;
        Point blacked;
    };
    const Case cases[] = {
        {"human six", paintHumanDie, 5, HUMAN_DIE_SLOT, COMPUTER_DIE_SLOT},
        {"human one", paintHumanDie, 0, HUMAN_DIE_SLOT, COMPUTER_DIE_SLOT},
        {"computer four", paintComputerDie, 3, COMPUTER_DIE_SLOT, HUMAN_DIE_SLOT},
        {"human out of range", paintHumanDie, 6, HUMAN_DIE_SLOT, COMPUTER_DIE_SLOT},
        {"computer negative", paintComputerDie, -1, COMPUTER_DIE_SLOT, HUMAN_DIE_SLOT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Painting p;
        Bitmap expected = p.surface;
        c.paint(p.canvas, c.die);
        refBlack(expected, c.blacked.x, c.blacked.y, 35, 35);
        // The blackened slot is reported first, then the face. The list is compared as a whole, so
        // the order matters.
        std::vector<Rect> want{Rect{c.blacked.x, c.blacked.y, c.blacked.x + 35, c.blacked.y + 35}};
        // An out-of-range die still blacks the other slot, but its own slot keeps its old pixels
        // and is not reported.
        if (c.die >= 0 && c.die <= 5) {
            refFace(expected, c.shown, c.die);
            want.push_back(Rect{c.shown.x, c.shown.y, c.shown.x + 35, c.shown.y + 35});
        }
        EXPECT_EQ(differences(p.surface, expected), "");
        EXPECT_EQ(p.reported, want);
    }
}

TEST(DiePainters, OpeningDiceShowBothFacesWithoutClearingAndClearDiceSlotsBlacksBoth) {
    Painting p;
    Bitmap expected = p.surface;
    // The computer's value comes first, the human's second. Neither slot is blacked, unlike with
    // the single-die painters.
    paintOpeningDice(p.canvas, 1, 4);
    refFace(expected, COMPUTER_DIE_SLOT, 1);
    refFace(expected, HUMAN_DIE_SLOT, 4);
    EXPECT_EQ(differences(p.surface, expected), "");

    // A value outside 0..5 leaves its slot as it was; the other face is still drawn.
    Painting q;
    Bitmap expectedQ = q.surface;
    paintOpeningDice(q.canvas, 7, 2);
    refFace(expectedQ, HUMAN_DIE_SLOT, 2);
    EXPECT_EQ(differences(q.surface, expectedQ), "");

    // This goes back to the first painting, whose slots hold both faces, so the clearing has
    // something to remove.
    clearDiceSlots(p.canvas);
    refBlack(expected, 540, 63, 35, 35);
    refBlack(expected, 540, 309, 35, 35);
    EXPECT_EQ(differences(p.surface, expected), "");
}

// UNTOUCHED means that the old pixels must still be there, which is not the same as black.
enum Slot { BALL, BLACKED, UNTOUCHED };

// Slots are listed from the column's own end, top for the computer and bottom for the human, so
// the last entry is the one whose area overlaps the other column's.
struct HomeCase {
    const char* name;
    bool computer;
    int32_t count;
    int32_t other; // the other column's count
    Slot slots[6];
};

TEST(HomeColumns, FillFromTheirEndAndTouchTheSixthSlotOnlyForNoneOrAll) {
    // With one to five home, the first five slots are balls or black and the sixth is left alone.
    // Zero blacks all six, six fills all six, and a count outside 0 to 6 draws nothing.
    const HomeCase cases[] = {
        {"computer none", true, 0, 0, {BLACKED, BLACKED, BLACKED, BLACKED, BLACKED, BLACKED}},
        {"computer three", true, 3, 0, {BALL, BALL, BALL, BLACKED, BLACKED, UNTOUCHED}},
        {"computer five", true, 5, 2, {BALL, BALL, BALL, BALL, BALL, UNTOUCHED}},
        {"computer six", true, 6, 0, {BALL, BALL, BALL, BALL, BALL, BALL}},
        {"computer seven",
         true,
         7,
         0,
         {UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED}},
        {"computer negative",
         true,
         -1,
         0,
         {UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED}},
        {"human one", false, 1, 0, {BALL, BLACKED, BLACKED, BLACKED, BLACKED, UNTOUCHED}},
        {"human six", false, 6, 0, {BALL, BALL, BALL, BALL, BALL, BALL}},
        {"human none", false, 0, 3, {BLACKED, BLACKED, BLACKED, BLACKED, BLACKED, BLACKED}},
    };
    for (const HomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state;
        (c.computer ? state.computerHome : state.humanHome) = c.count;
        (c.computer ? state.humanHome : state.computerHome) = c.other;
        // Paint the other column's sixth slot distinctly first: a column with 1..5 home must not
        // touch it (the slots overlap in y 194..209).
        Painting p;
        Bitmap expected = p.surface;
        (c.computer ? paintComputerHome : paintHumanHome)(p.canvas, state);
        for (int32_t k = 0; k < 6; ++k) {
            // The sixth slots start at 35 * 5 = 175 for the computer and 369 - 35 * 5 = 194 for
            // the human. Each is 35 high, hence the shared rows 194 to 209.
            const int32_t y = c.computer ? 35 * k : 369 - 35 * k;
            // An UNTOUCHED slot matches neither branch, so the expected picture keeps what the
            // surface held there.
            if (c.slots[k] == BALL) {
                refCopy(expected, 0, y, 35, 35, art().ballsBitmap, c.computer ? 126 : 168, 0);
            } else if (c.slots[k] == BLACKED) {
                refBlack(expected, 0, y, 35, 35);
            }
        }
        EXPECT_EQ(differences(p.surface, expected), "");
    }
}

TEST(HomeColumns, AnEmptyColumnLeavesTheOtherColumnsSixthBallWhole) {
    // The computer has won with all six home while the human has none: the human's black sixth
    // slot must not cut the lower part of the computer's sixth ball (they share y 194..209).
    for (bool humanFirst : {false, true}) {
        // Both painting orders must give the same picture: the empty column may not cut the ball
        // when painted second, nor leave its slot unfinished when painted first.
        GameState state;
        state.computerHome = 6;
        state.humanHome = 0;
        Painting p;
        if (humanFirst) {
            paintHumanHome(p.canvas, state);
            paintComputerHome(p.canvas, state);
        } else {
            paintComputerHome(p.canvas, state);
            paintHumanHome(p.canvas, state);
        }
        for (int32_t k = 0; k < 6; ++k) {
            EXPECT_TRUE(blockEquals(p.surface, 0, 35 * k, 35, 35, art().ballsBitmap, 126, 0)) << k;
        }
        // The human's sixth slot covers rows 194 to 228. The ball owns those up to 209, so 19 rows
        // from 210 on remain to be blacked.
        EXPECT_TRUE(blockIs(p.surface, 0, 210, 35, 19, BLACK)) << "rest of the human's slot";
        for (int32_t k = 0; k < 5; ++k) {
            EXPECT_TRUE(blockIs(p.surface, 0, 369 - 35 * k, 35, 35, BLACK)) << k;
        }
    }
    // And the mirror case: the human's full column keeps its sixth ball.
    GameState state;
    state.humanHome = 6;
    Painting p;
    paintHumanHome(p.canvas, state);
    paintComputerHome(p.canvas, state);
    EXPECT_TRUE(blockEquals(p.surface, 0, 194, 35, 35, art().ballsBitmap, 168, 0));
    // Here the human's ball begins at 194, so only rows 175 to 193 of the computer's sixth slot
    // turn black.
    EXPECT_TRUE(blockIs(p.surface, 0, 175, 35, 19, BLACK));
}

TEST(RaceCounts, DigitsMapToTheirGlyphsInTheSidesColour) {
    struct GlyphCase {
        int32_t digit;
        int32_t blueX, redX;
    };
    // Digits 1 to 9 lie 13 pixels apart and zero follows nine: 3 is at 13 * 2 = 26 and 0 at 13 * 9
    // = 117. The red set is the same row moved by 143, so a red 3 is at 169.
    for (const GlyphCase g : {GlyphCase{1, 0, 143}, GlyphCase{3, 26, 169}, GlyphCase{9, 104, 247},
                              GlyphCase{0, 117, 260}}) {
        EXPECT_EQ(glyphSourceX(glyphOfDigit(g.digit), false), g.blueX) << g.digit;
        EXPECT_EQ(glyphSourceX(glyphOfDigit(g.digit), true), g.redX) << g.digit;
    }
    EXPECT_EQ(glyphSourceX(GLYPH_SLASH, false), 130);
    EXPECT_EQ(glyphSourceX(GLYPH_SLASH, true), 273);
}

// The five glyph source positions the line at y shows.
void expectLine(const Bitmap& surface, int32_t y, const std::vector<int32_t>& sourceX) {
    for (size_t i = 0; i < sourceX.size(); ++i) {
        const int32_t x = 50 + 13 * int32_t(i);
        // A negative source marks a place this check should skip.
        if (sourceX[i] < 0) {
            continue;
        }
        EXPECT_TRUE(blockEquals(surface, x, y, 13, 14, art().digitsBitmap, sourceX[i], 0))
            << "glyph " << i << " of the line at y " << y;
    }
}

TEST(RaceCounts, BothLinesShowTwoDigitsEachWithLeadingZeros) {
    // The counts as the rules compute them for human runners on lane 3 square 4 (jammers on 6
    // and 9) and lane 4 square 8 (a jammer on 9): 10 pips, 3 jammers ahead.
    RecordingPresentation recorder;
    SimulatedClock clock(1000);
    Game game(recorder, clock);
    // The human's pips are the steps past square 10: 11 - 4 = 7 and 11 - 8 = 3, together 10. The
    // computer's runner on square 7 runs the other way and needs 7.
    game.state.board[3][4] = HUMAN_RUNNER;
    game.state.board[3][6] = JAMMER;
    game.state.board[3][9] = JAMMER;
    game.state.board[4][8] = HUMAN_RUNNER;
    game.state.board[4][9] = JAMMER;
    game.state.board[5][7] = COMPUTER_RUNNER;
    // A jammer carrying a moved mark still counts as a jammer ahead, which gives the computer its
    // 1.
    game.state.board[5][2] = HUMAN_MOVED_JAMMER;
    game.computeRaceCounts();
    ASSERT_EQ(game.state.humanPips, 10);
    ASSERT_EQ(game.state.humanJammersAhead, 3);
    ASSERT_EQ(game.state.computerPips, 7);
    ASSERT_EQ(game.state.computerJammersAhead, 1);

    Painting p;
    Bitmap before = p.surface;
    paintRaceCounts(p.canvas, game.state);
    expectLine(p.surface, 382, {143, 260, 273, 260, 169}); // red 1 0 / 0 3
    expectLine(p.surface, 13, {117, 78, 130, 117, 0});     // blue 0 7 / 0 1
    std::vector<Rect> want;
    // The computer's line at 13 is reported before the human's at 382, each with five glyphs from
    // left to right.
    for (int32_t y : {13, 382}) {
        for (int32_t i = 0; i < 5; ++i) {
            want.push_back(Rect{50 + 13 * i, y, 63 + 13 * i, y + 14});
        }
    }
    EXPECT_EQ(p.reported, want);
    // Nothing else changed.
    refCopy(before, 50, 13, 65, 14, p.surface, 50, 13);
    refCopy(before, 50, 382, 65, 14, p.surface, 50, 382);
    // Both lines have been copied into the earlier picture, so any difference left lies outside
    // the two 65 by 14 strips.
    EXPECT_EQ(differences(p.surface, before), "");
}

TEST(RaceCounts, ACountOfAHundredOrMoreLeavesItsTensPlaceAsItWas) {
    GameState state;
    state.computerPips = 123; // tens digit 12: not drawn
    state.computerJammersAhead = 7;
    state.humanPips = 60;
    state.humanJammersAhead = 12;
    Painting p;
    const Bitmap before = p.surface;
    paintRaceCounts(p.canvas, state);
    // Only the tens place is skipped; the units digit 3 and the jammer count are still drawn, as
    // the next check shows.
    EXPECT_TRUE(blockEquals(p.surface, 50, 13, 13, 14, before, 50, 13)) << "old pixels kept";
    expectLine(p.surface, 13, {-1, 26, 130, 117, 78});          // _ 3 / 0 7
    // Red glyphs: 6 is at 143 + 13 * 5 = 208, zero at 260, the slash at 273, then 1 at 143 and 2
    // at 156.
    expectLine(p.surface, 382, {143 + 65, 260, 273, 143, 156}); // 6 0 / 1 2
}

} // namespace
} // namespace vexlo::testing
