// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ai_fixture.h"
#include "core/levels.h"

namespace vexlo {
namespace {

using testing::START_POSITION;
using Recorded = testing::Evaluated;

class SearchTest : public testing::OpponentFixture {};

struct FirstMove {
    int32_t die;
    Move move;
    float score;
};

TEST_F(SearchTest, ComputerFirstMovesInTheStartingPosition) {
    const FirstMove table[] = {
        {0, {2, 9, 1, 8}, 3.75f}, {1, {3, 9, 1, 7}, 3.75f}, {2, {4, 9, 1, 6}, 3.75f},
        {3, {2, 9, 6, 5}, 4.0f},  {4, {2, 9, 7, 4}, 4.75f}, {5, {2, 9, 6, 3}, 5.25f},
    };
    // At every greedy level of the table: the schedule never weakens the first move.
    for (const LevelInfo& info : LEVELS) {
        if (info.looksAhead) {
            continue;
        }
        const int32_t level = info.id;
        for (const FirstMove& row : table) {
            game.state = GameState{};
            game.state.board = testing::boardOf(START_POSITION);
            view.level = level;
            opponent.chooseComputerMove(row.die);
            EXPECT_EQ(game.state.bestMove, row.move) << "die " << row.die << " level " << level;
            EXPECT_EQ(game.state.bestScore, row.score) << "die " << row.die;
            EXPECT_EQ(game.state.weakMove, 0);
            EXPECT_EQ(game.state.levelCycle, 1) << "the first move leaves the schedule alone";
        }
    }
}

TEST_F(SearchTest, HintFirstMovesInTheStartingPosition) {
    const FirstMove table[] = {
        {0, {2, 2, 1, 1}, 3.75f}, {1, {3, 2, 1, 4}, 3.75f}, {2, {4, 2, 1, 5}, 3.75f},
        {3, {2, 2, 6, 6}, 4.0f},  {4, {2, 2, 7, 7}, 4.75f}, {5, {2, 2, 6, 8}, 5.25f},
    };
    for (const FirstMove& row : table) {
        for (int32_t weak : {0, 1}) {
            game.state = GameState{};
            game.state.weakMove = weak; // left over from the computer: must not matter
            game.state.board = testing::boardOf(START_POSITION);
            opponent.adviseHumanMove(row.die);
            EXPECT_EQ(game.state.bestMove, row.move) << "die " << row.die;
            EXPECT_EQ(game.state.bestScore, row.score) << "die " << row.die;
        }
    }
}

TEST_F(SearchTest, OrderOfEvaluationIsLaneMajorThenDirections) {
    // Face 1: every free diagonal neighbour of every plain jammer, once each, in order.
    game.state.board = testing::boardOf(START_POSITION);
    opponent.searchComputerJammerMoves(0);
    ASSERT_FALSE(recorder.calls.empty());
    // Lane 2 square 2 first: UP_RIGHT (3,3), then DOWN_LEFT (1,1), then UP_LEFT (1,3).
    EXPECT_EQ(recorder.calls[0].move, (Move{2, 2, 3, 3}));
    EXPECT_EQ(recorder.calls[1].move, (Move{2, 2, 1, 1}));
    EXPECT_EQ(recorder.calls[2].move, (Move{2, 2, 1, 3}));
    EXPECT_EQ(recorder.calls[3].move.fromSquare, 9) << "then lane 2 square 9";
    for (const Recorded& r : recorder.calls) {
        EXPECT_GE(r.move.toLane, 1);
        EXPECT_LE(r.move.toLane, 8);
        EXPECT_GE(r.move.toSquare, 1);
        EXPECT_LE(r.move.toSquare, 10);
    }
    EXPECT_EQ(notationOf(opponent.players().searchBoard()), START_POSITION)
        << "every origin is put back";
}

TEST_F(SearchTest, NullMoveIsEvaluatedButNeverAccepted) {
    // Lane 2 square 2, face 2, DOWN_LEFT: into the corner cell, reversed, back onto the origin.
    game.state.board = testing::boardOf(START_POSITION);
    opponent.searchHumanJammerMoves(1);
    bool sawNull = false;
    for (const Recorded& r : recorder.calls) {
        if (r.move.fromLane == r.move.toLane && r.move.fromSquare == r.move.toSquare) {
            sawNull = true;
            EXPECT_FALSE(r.accepted);
        }
    }
    EXPECT_TRUE(sawNull);
}

TEST_F(SearchTest, MovedJammersAreNotMovedButStillBlock) {
    // The human's just-moved jammer (1) at lane 4 square 5 is not an origin during the
    // computer's search, and its neighbour at lane 3 square 4 cannot step onto it.
    game.state.board = testing::boardWith({{4, 5, HUMAN_MOVED_JAMMER}, {3, 4, JAMMER}});
    opponent.searchComputerJammerMoves(0);
    for (const Recorded& r : recorder.calls) {
        EXPECT_FALSE(r.move.fromLane == 4 && r.move.fromSquare == 5);
        EXPECT_FALSE(r.move.toLane == 4 && r.move.toSquare == 5);
    }
    EXPECT_EQ(recorder.calls.size(), 3u) << "(3,4) has three free diagonal neighbours";
}

TEST_F(SearchTest, ClosedDestinationNeverAcceptedForAJammerButFineForARunner) {
    // Computer: jammer at lane 2 square 5 may reach (3, 6), which is closed to it.
    game.state.board = testing::boardWith({{2, 5, JAMMER},
                                           {3, 6, CLOSED_TO_COMPUTER},
                                           {3, 10, COMPUTER_RUNNER},
                                           {3, 1, HUMAN_RUNNER}});
    game.state.bestScore = -100.0f;
    opponent.evaluateForComputer(2, 5, 3, 6);
    EXPECT_FALSE(recorder.calls.back().accepted);
    EXPECT_GT(recorder.calls.back().score, -100.0f);
    // A runner stepping onto a closed cell is an ordinary candidate.
    game.state.board = testing::boardWith(
        {{3, 6, CLOSED_TO_COMPUTER}, {3, 8, COMPUTER_RUNNER}, {3, 1, HUMAN_RUNNER}});
    opponent.evaluateForComputer(3, 8, 3, 6);
    EXPECT_TRUE(recorder.calls.back().accepted);
}

} // namespace
} // namespace vexlo
