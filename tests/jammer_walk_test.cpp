// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "core/jammer_walk.h"
#include "game_fixture.h"

namespace vexlo {
namespace {

using Cells = std::set<std::pair<int32_t, int32_t>>;
using testing::boardOf;
using testing::boardWith;
using testing::START_POSITION;

// Checks the jammer's diagonal walk on boards set up by hand: how directions turn, which cells a
// move may end on and which cells a walk passes through. The fixture gathers legal targets by
// asking the game about one destination at a time, while the path tests read the trail the game
// recorded or run the walk with their own callback. Dice are zero-based, so die 2 is face 3 and
// takes three steps. Each fixture test puts its own board into the game state before it calls the
// walk.
class JammerWalkTest : public testing::GameFixture {
  protected:
    // Every EMPTY cell that checkJammerMove accepts from the origin.
    Cells legalTargets(int32_t lane, int32_t square, int32_t die) {
        Cells targets;
        for (int32_t toLane = 1; toLane <= 8; ++toLane) {
            for (int32_t toSquare = 1; toSquare <= 10; ++toSquare) {
                // An origin that holds its jammer is skipped here too, so it never counts as a
                // target even if a walk can end on it, as from (2, 5) to (1, 4) and back with face
                // 2.
                if (game.state.board[toLane][toSquare] != EMPTY) {
                    continue;
                }
                game.checkJammerMove(lane, square, toLane, toSquare, die);
                // The check leaves its answer in the game state, so it has to be read before the
                // next call.
                if (game.state.jammerMoveLegal == 1) {
                    targets.insert({toLane, toSquare});
                }
            }
        }
        return targets;
    }
};

TEST(Directions, CycleReverseAndMirrors) {
    EXPECT_EQ(cycleAfter(UP_RIGHT, 1), DOWN_RIGHT);
    EXPECT_EQ(cycleAfter(UP_LEFT, 1), UP_RIGHT);
    // Compares the helpers with the step tables, so a reordering of one without the other fails:
    // mirroring up-right in lane must turn (+1, +1) into (-1, +1).
    for (int32_t d = 0; d < 4; ++d) {
        EXPECT_EQ(DIRECTION_LANE[reverseOf(d)], -DIRECTION_LANE[d]);
        EXPECT_EQ(DIRECTION_SQUARE[reverseOf(d)], -DIRECTION_SQUARE[d]);
        EXPECT_EQ(DIRECTION_LANE[mirroredInLane(d)], -DIRECTION_LANE[d]);
        EXPECT_EQ(DIRECTION_SQUARE[mirroredInLane(d)], DIRECTION_SQUARE[d]);
        EXPECT_EQ(DIRECTION_LANE[mirroredInSquare(d)], DIRECTION_LANE[d]);
        EXPECT_EQ(DIRECTION_SQUARE[mirroredInSquare(d)], -DIRECTION_SQUARE[d]);
    }
}

TEST_F(JammerWalkTest, TargetLists) {
    struct Case {
        const char* name;
        Board board;
        int32_t lane, square, die;
        Cells targets;
    };
    // In the first case (5, 8) is the straight walk (3, 6), (4, 7), (5, 8), while (3, 6) is
    // reached as (1, 4), (2, 5), (3, 6), back over the origin. In the second, the turn at (3, 6)
    // loses (5, 8) and adds (5, 4), (1, 4) and (1, 8).
    const Case cases[] = {
        {"alone, face 3, bounces off lane 0",
         boardWith({{2, 5, JAMMER}}),
         2,
         5,
         2,
         {{5, 8}, {5, 2}, {3, 2}, {3, 6}, {3, 8}, {3, 4}}},
        {"a jammer on lane 4 square 7 turns the walk at lane 3 square 6",
         boardWith({{2, 5, JAMMER}, {4, 7, JAMMER}}),
         2,
         5,
         2,
         {{5, 2}, {3, 2}, {3, 6}, {3, 8}, {3, 4}, {5, 4}, {1, 4}, {1, 8}}},
        {"a runner there ends the branch without a turn",
         boardWith({{2, 5, JAMMER}, {4, 7, HUMAN_RUNNER}}),
         2,
         5,
         2,
         {{5, 2}, {3, 2}, {3, 6}, {3, 8}, {3, 4}}},
        {"corner jammer, face 2", boardWith({{1, 1, JAMMER}}), 1, 1, 1, {{3, 3}}},
        {"start, lane 2 square 2, face 1",
         boardOf(START_POSITION),
         2,
         2,
         0,
         {{1, 1}, {1, 3}, {3, 3}}},
        {"start, lane 2 square 2, face 2", boardOf(START_POSITION), 2, 2, 1, {{2, 4}, {4, 4}}},
        {"start, lane 2 square 2, face 6",
         boardOf(START_POSITION),
         2,
         2,
         5,
         {{6, 6}, {6, 8}, {8, 8}}},
    };
    for (const Case& c : cases) {
        game.state.board = c.board;
        EXPECT_EQ(legalTargets(c.lane, c.square, c.die), c.targets) << c.name;
    }
}

TEST_F(JammerWalkTest, NeverTurnsTwiceOnOneCell) {
    // Walking up-right from (2, 5) into (3, 6): the jammer at (4, 7) turns it, and the turn
    // down-right runs straight into the jammer at (4, 5). That branch ends: the walk never
    // turns again on (3, 6), so (2, 7)'s reverse path is the only way on from there.
    game.state.board = boardWith({{2, 5, JAMMER}, {4, 7, JAMMER}, {4, 5, JAMMER}});
    const Cells targets = legalTargets(2, 5, 2);
    // With (4, 5) empty this cell is a target, as the second case of TargetLists expects.
    EXPECT_EQ(targets.count({5, 4}), 0u);
    // Reached by reversing at (3, 6) and crossing the origin (2, 5).
    EXPECT_EQ(targets.count({1, 4}), 1u);
}

TEST_F(JammerWalkTest, EveryWalkStaysOnTheBoard) {
    game.state.board = boardOf(START_POSITION);
    for (int32_t die = 0; die <= 5; ++die) {
        for (int32_t lane : {2, 4, 7}) {
            for (int32_t square : {2, 9}) {
                copyBoard(game.state.board, game.legalityBoard);
                // The walk may come back over its own starting cell, so the jammer is lifted off a
                // fresh copy and the real board stays whole for the next origin.
                game.legalityBoard[lane][square] = EMPTY;
                auto arrive = [die](int32_t l, int32_t s, const WalkPath& path) {
                    EXPECT_TRUE(l >= 1 && l <= 8 && s >= 1 && s <= 10);
                    // A path holds the origin and then one cell per step, so die 5 fills indices 0
                    // to 6.
                    for (int32_t k = 0; k <= die + 1; ++k) {
                        const WalkCell& c = path[k];
                        EXPECT_TRUE(c.lane >= 1 && c.lane <= 8 && c.square >= 1 && c.square <= 10);
                    }
                };
                walkJammerFrom(game.legalityBoard, lane, square, die + 1, arrive);
            }
        }
    }
}

TEST_F(JammerWalkTest, PathRecorderCountsWalksAndKeepsTheFirst) {
    // From (7, 8) with face 3, three different walks end on (6, 9). The first in search order
    // starts up-right to (8, 9), is mirrored off the right edge to (7, 10), then off the top
    // edge down to (6, 9).
    game.state.board = boardOf("......../......../...J..J./..J...../......../......../......../"
                               ".....J../......../........");
    game.recordJammerPath(7, 8, 6, 9, 2);
    // The other two walks are (6, 9), (5, 10), (6, 9), turned back at the top edge, and (8, 7),
    // (7, 8), (6, 9), turned back at the right edge.
    EXPECT_EQ(game.state.pathsFound, 3);
    const auto& trail = game.state.jammerTrail;
    EXPECT_EQ(trail[0], (WalkCell{7, 8}));
    EXPECT_EQ(trail[1], (WalkCell{8, 9}));
    EXPECT_EQ(trail[2], (WalkCell{7, 10}));
    EXPECT_EQ(trail[3], (WalkCell{6, 9}));
}

TEST_F(JammerWalkTest, FaceSixFillsTheWholePath) {
    game.state.board = boardOf(START_POSITION);
    game.recordJammerPath(2, 2, 8, 8, 5);
    // Stops the test here, because without a walk the trail would still hold older cells.
    ASSERT_GE(game.state.pathsFound, 1);
    const auto& trail = game.state.jammerTrail;
    // Six diagonal steps from the origin to the destination.
    EXPECT_EQ(trail[0], (WalkCell{2, 2}));
    for (size_t k = 1; k <= 6; ++k) {
        EXPECT_EQ(std::abs(trail[k].lane - trail[k - 1].lane), 1) << k;
        EXPECT_EQ(std::abs(trail[k].square - trail[k - 1].square), 1) << k;
    }
    EXPECT_EQ(trail[6], (WalkCell{8, 8}));
}

TEST_F(JammerWalkTest, FailedRecordingKeepsThePreviousPath) {
    game.state.board = boardOf(START_POSITION);
    game.recordJammerPath(2, 2, 3, 3, 0);
    const auto before = game.state.jammerTrail;
    // One step changes the lane by one, so (5, 5) is out of reach. The count drops to 0 but the
    // trail stays, so a reader must look at pathsFound first.
    game.recordJammerPath(2, 2, 5, 5, 0);
    EXPECT_EQ(game.state.pathsFound, 0);
    EXPECT_EQ(game.state.jammerTrail, before);
}

} // namespace
} // namespace vexlo
