// SPDX-License-Identifier: GPL-3.0-or-later
// The human jammer's destinations as the engine lists them, on the walk's known cases.

#include <gtest/gtest.h>

#include <vector>

#include "engine/targets.h"
#include "game_fixture.h"

namespace vexlo {
namespace {

using testing::boardWith;
using testing::GameFixture;

struct Cell {
    int32_t lane;
    int32_t square;
    friend bool operator==(const Cell&, const Cell&) = default;
};

std::ostream& operator<<(std::ostream& out, const Cell& cell) {
    return out << "(" << cell.lane << "," << cell.square << ")";
}

class EngineTargets : public GameFixture {
  protected:
    std::vector<JammerTarget> targetsOf(const Board& board, int32_t lane, int32_t square,
                                        int32_t die) {
        game.state.board = board;
        game.state.turn = HUMAN_TURN;
        return jammerTargets(game, lane, square, die);
    }
    static std::vector<Cell> cellsOf(const std::vector<JammerTarget>& targets) {
        std::vector<Cell> cells;
        for (const JammerTarget& target : targets) {
            cells.push_back(Cell{target.lane, target.square});
        }
        return cells;
    }
};

struct WalkCase {
    const char* name;
    Board board;
    int32_t lane;
    int32_t square;
    int32_t die;
    std::vector<Cell> expected; // lane-major
};

TEST_F(EngineTargets, ListsExactlyTheCellsTheWalkReachesInLaneMajorOrder) {
    const WalkCase cases[] = {
        {"alone on lane 2 square 5, face 3: straight runs and bounces off lane 0",
         boardWith({{2, 5, JAMMER}}),
         2,
         5,
         2,
         {{3, 2}, {3, 4}, {3, 6}, {3, 8}, {5, 2}, {5, 8}}},
        {"a jammer on lane 4 square 7 turns the walk at lane 3 square 6",
         boardWith({{2, 5, JAMMER}, {4, 7, JAMMER}}),
         2,
         5,
         2,
         {{1, 4}, {1, 8}, {3, 2}, {3, 4}, {3, 6}, {3, 8}, {5, 2}, {5, 4}}},
        {"a runner there ends the branch without a turn",
         boardWith({{2, 5, JAMMER}, {4, 7, HUMAN_RUNNER}}),
         2,
         5,
         2,
         {{3, 2}, {3, 4}, {3, 6}, {3, 8}, {5, 2}}},
        {"from the corner lane 1 square 1 with face 2",
         boardWith({{1, 1, JAMMER}}),
         1,
         1,
         1,
         {{3, 3}}},
        {"start position, lane 2 square 2, face 1",
         testing::boardOf(testing::START_POSITION),
         2,
         2,
         0,
         {{1, 1}, {1, 3}, {3, 3}}},
        {"start position, face 2",
         testing::boardOf(testing::START_POSITION),
         2,
         2,
         1,
         {{2, 4}, {4, 4}}},
        {"start position, face 6",
         testing::boardOf(testing::START_POSITION),
         2,
         2,
         5,
         {{6, 6}, {6, 8}, {8, 8}}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<JammerTarget> targets = targetsOf(c.board, c.lane, c.square, c.die);
        EXPECT_EQ(cellsOf(targets), c.expected);
        for (const JammerTarget& target : targets) {
            // Every listed cell is one the game itself accepts as the move's destination.
            game.checkJammerMove(c.lane, c.square, target.lane, target.square, c.die);
            EXPECT_EQ(game.state.jammerMoveLegal, 1) << Cell{target.lane, target.square};
            ASSERT_EQ(target.first.size(), static_cast<size_t>(c.die + 1));
            EXPECT_EQ(target.first.back().lane, target.lane);
            EXPECT_EQ(target.first.back().square, target.square);
        }
    }
}

TEST_F(EngineTargets, TheFirstPathFollowsTheSearchOrderThroughBounces) {
    // Face 3 from lane 2 square 5 to lane 3 square 4: up-left to the edge, then the reversed
    // direction back over the origin, which the walk treats as empty.
    const std::vector<JammerTarget> targets = targetsOf(boardWith({{2, 5, JAMMER}}), 2, 5, 2);
    ASSERT_GE(targets.size(), 2u);
    const JammerTarget& target = targets[1];
    ASSERT_EQ((Cell{target.lane, target.square}), (Cell{3, 4}));
    EXPECT_EQ(target.paths, 1);
    ASSERT_EQ(target.first.size(), 3u);
    EXPECT_EQ((Cell{target.first[0].lane, target.first[0].square}), (Cell{1, 6}));
    EXPECT_EQ((Cell{target.first[1].lane, target.first[1].square}), (Cell{2, 5}));
    EXPECT_EQ((Cell{target.first[2].lane, target.first[2].square}), (Cell{3, 4}));
}

TEST_F(EngineTargets, CountsEveryWalkThatArrivesAndKeepsTheFirst) {
    // From lane 3 square 3 with face 2, lane 3 square 5 is reached twice: turning at the jammer
    // on lane 5 square 5 after the up-right start, and at the one on lane 1 square 5 after the
    // up-left start. Up-right comes first in the search.
    const std::vector<JammerTarget> targets =
        targetsOf(boardWith({{3, 3, JAMMER}, {5, 5, JAMMER}, {1, 5, JAMMER}}), 3, 3, 1);
    EXPECT_EQ(cellsOf(targets), (std::vector<Cell>{{1, 1}, {1, 3}, {3, 5}, {5, 1}, {5, 3}}));
    for (const JammerTarget& target : targets) {
        const bool twice = target.lane == 3 && target.square == 5;
        EXPECT_EQ(target.paths, twice ? 2 : 1) << Cell{target.lane, target.square};
    }
    const JammerTarget& twice = targets[2];
    ASSERT_EQ(twice.first.size(), 2u);
    EXPECT_EQ((Cell{twice.first[0].lane, twice.first[0].square}), (Cell{4, 4}));
}

TEST_F(EngineTargets, MarkedAndOccupiedCellsAreNeverListed) {
    // Cells coded 4 (closed to the human) and 3 are free for the walk but are not empty, so the
    // left-button handler would not accept them as destinations.
    const std::vector<JammerTarget> targets = targetsOf(
        boardWith({{2, 5, JAMMER}, {3, 2, CLOSED_TO_HUMAN}, {5, 8, CLOSED_TO_COMPUTER}}), 2, 5, 2);
    EXPECT_EQ(cellsOf(targets), (std::vector<Cell>{{3, 4}, {3, 6}, {3, 8}, {5, 2}}));
}

} // namespace
} // namespace vexlo
