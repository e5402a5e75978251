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

class JammerWalkTest : public testing::GameFixture {
  protected:
    // Every EMPTY cell that checkJammerMove accepts from the origin.
    Cells legalTargets(int32_t lane, int32_t square, int32_t die) {
        Cells targets;
        for (int32_t toLane = 1; toLane <= 8; ++toLane) {
            for (int32_t toSquare = 1; toSquare <= 10; ++toSquare) {
                if (game.liveBoard[toLane][toSquare] != EMPTY) {
                    continue;
                }
                game.checkJammerMove(lane, square, toLane, toSquare, die);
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
        game.liveBoard = c.board;
        EXPECT_EQ(legalTargets(c.lane, c.square, c.die), c.targets) << c.name;
    }
}

TEST_F(JammerWalkTest, NeverTurnsTwiceOnOneCell) {
    // Walking up-right from (2, 5) into (3, 6): the jammer at (4, 7) turns it, and the turn
    // down-right runs straight into the jammer at (4, 5). That branch ends: the walk never
    // turns again on (3, 6), so (2, 7)'s reverse path is the only way on from there.
    game.liveBoard = boardWith({{2, 5, JAMMER}, {4, 7, JAMMER}, {4, 5, JAMMER}});
    const Cells targets = legalTargets(2, 5, 2);
    EXPECT_EQ(targets.count({5, 4}), 0u);
    EXPECT_EQ(targets.count({1, 4}), 1u);
}

TEST_F(JammerWalkTest, EveryWalkStaysOnTheBoard) {
    game.liveBoard = boardOf(START_POSITION);
    for (int32_t die = 0; die <= 5; ++die) {
        for (int32_t lane : {2, 4, 7}) {
            for (int32_t square : {2, 9}) {
                copyBoard(game.liveBoard, game.legalityBoard);
                game.legalityBoard[lane][square] = EMPTY;
                auto arrive = [die](int32_t l, int32_t s, const WalkPath& path) {
                    EXPECT_TRUE(l >= 1 && l <= 8 && s >= 1 && s <= 10);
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
    game.liveBoard = boardOf("......../......../...J..J./..J...../......../......../......../"
                             ".....J../......../........");
    game.recordJammerPath(7, 8, 6, 9, 2);
    EXPECT_EQ(game.state.pathsFound, 3);
    const auto corner = [](int32_t lane, int32_t square) {
        const Rect& r = cellRects[cellIndex(lane, square)];
        return Point{r.left, r.top};
    };
    const Point origin = corner(7, 8);
    const auto& p = game.state.jammerPath;
    EXPECT_EQ(p[0], (Point{origin.x + 14, origin.y - 14}));
    EXPECT_EQ(p[1], (Point{origin.x + 28, origin.y - 28}));
    EXPECT_EQ(p[2], corner(8, 9));
    EXPECT_EQ(p[3], (Point{corner(8, 9).x - 14, corner(8, 9).y - 14}));
    EXPECT_EQ(p[5], corner(7, 10));
    EXPECT_EQ(p[6], (Point{corner(7, 10).x - 14, corner(7, 10).y + 14}));
    EXPECT_EQ(p[8], corner(6, 9));
}

TEST_F(JammerWalkTest, FaceSixFillsTheWholePath) {
    game.liveBoard = boardOf(START_POSITION);
    game.recordJammerPath(2, 2, 8, 8, 5);
    ASSERT_GE(game.state.pathsFound, 1);
    const auto& p = game.state.jammerPath;
    // Each step moves 41 pixels diagonally, in thirds of 14, 14 and 13.
    Point corner{cellRects[cellIndex(2, 2)].left, cellRects[cellIndex(2, 2)].top};
    for (int32_t k = 0; k < 6; ++k) {
        const Point next = p[3 * k + 2];
        const int32_t ux = next.x > corner.x ? 1 : -1;
        const int32_t uy = next.y > corner.y ? 1 : -1;
        EXPECT_EQ(std::abs(next.x - corner.x), 41);
        EXPECT_EQ(std::abs(next.y - corner.y), 41);
        EXPECT_EQ(p[3 * k], (Point{corner.x + 14 * ux, corner.y + 14 * uy}));
        EXPECT_EQ(p[3 * k + 1], (Point{corner.x + 28 * ux, corner.y + 28 * uy}));
        corner = next;
    }
    const Rect target = cellRects[cellIndex(8, 8)];
    EXPECT_EQ(p[17], (Point{target.left, target.top}));
}

TEST_F(JammerWalkTest, FailedRecordingKeepsThePreviousPath) {
    game.liveBoard = boardOf(START_POSITION);
    game.recordJammerPath(2, 2, 3, 3, 0);
    const auto before = game.state.jammerPath;
    game.recordJammerPath(2, 2, 5, 5, 0);
    EXPECT_EQ(game.state.pathsFound, 0);
    EXPECT_EQ(game.state.jammerPath, before);
}

} // namespace
} // namespace vexlo
