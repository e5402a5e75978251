// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace vexlo {
namespace {

using testing::START_POSITION;

// Pins the drawing calls that each kind of move makes, and their order, together with the game
// state it leaves. Each test sets up the start position, changes the board or the counts it needs,
// applies one move and compares the view's calls, joined by "|", as one string. A call added,
// dropped or moved therefore fails the test even when the final state is right.
class DrawingOrderTest : public testing::GameFixture {};

TEST_F(DrawingOrderTest, HumanJammerMove) {
    humanToMove(START_POSITION, 0);
    game.applyHumanJammerMove(2, 2, 3, 3, 0);
    EXPECT_EQ(view.joined(), "paintClosedToComputerOrigin 2 2|paintHumanMovedJammer 3 3|"
                             "traceHumanJammerMove 0");
    EXPECT_EQ(game.state.board[2][2], CLOSED_TO_COMPUTER);
    EXPECT_EQ(game.state.board[3][3], HUMAN_MOVED_JAMMER);
    EXPECT_EQ(game.state.humanJammerMove, (Move{2, 2, 3, 3}));
    EXPECT_EQ(game.state.lastMoveWasJammer, 1);
    EXPECT_EQ(game.state.pathsFound, 1);
}

TEST_F(DrawingOrderTest, ComputerJammerMove) {
    humanToMove(START_POSITION, 0);
    game.state.computerHome = 2;
    game.applyComputerMove(Move{2, 9, 1, 8}, 0);
    EXPECT_EQ(view.joined(), "paintClosedToHumanOrigin 2 9|paintComputerMovedJammer 1 8|"
                             "traceComputerJammerMove 0");
    EXPECT_EQ(game.state.board[2][9], CLOSED_TO_HUMAN);
    EXPECT_EQ(game.state.board[1][8], COMPUTER_MOVED_JAMMER);
    EXPECT_EQ(game.state.computerJammerMove, (Move{2, 9, 1, 8}));
    EXPECT_EQ(game.state.undo.computerHome, 2);
    EXPECT_EQ(game.state.computerMoveCount, 1);
}

TEST_F(DrawingOrderTest, HumanBearOff) {
    humanToMove(START_POSITION, 0);
    // The whole board is replaced after the setup, so the lone runner on 3,10 meets no jammer and
    // the trace holds nothing but this move.
    game.state.board = testing::boardWith({{3, 10, HUMAN_RUNNER}});
    game.state.humanHome = 2;
    EXPECT_EQ(game.moveHumanRunner(3, 10), RunnerMoveResult::MOVED);
    EXPECT_EQ(view.joined(), "eraseCell 3 10|traceHumanRunnerMove 3 10 11|paintHumanHome");
    EXPECT_EQ(game.state.humanHome, 3);
    // The undo copy keeps the count from before the move, 2, while the live count has gone on to
    // 3.
    EXPECT_EQ(game.state.undo.humanHome, 2);
    EXPECT_EQ(game.state.runnerTrailLane, 3);
    EXPECT_EQ(game.state.runnerTrailTo, 11);
}

TEST_F(DrawingOrderTest, ComputerBearOffOfTheSixthRunner) {
    humanToMove(START_POSITION, 0);
    game.state.board = testing::boardWith({{5, 2, COMPUTER_RUNNER}});
    // Five runners are home already, so this one makes six and sets computerWon in the same move.
    game.state.computerHome = 5;
    // Square 0 lies just past the computer's end of the board, as 11 does for the human.
    game.applyComputerMove(Move{5, 2, 5, 0}, 0);
    EXPECT_EQ(view.joined(), "eraseCell 5 2|traceComputerRunnerMove 5 2 0|paintComputerHome");
    EXPECT_EQ(game.state.computerHome, 6);
    EXPECT_EQ(game.state.computerWon, 1);
    EXPECT_EQ(game.state.computerMoveCount, 1);
}

TEST_F(DrawingOrderTest, ComputerRunnerStep) {
    humanToMove(START_POSITION, 0);
    game.state.board = testing::boardWith({{5, 6, COMPUTER_RUNNER}, {5, 3, CLOSED_TO_COMPUTER}});
    game.applyComputerMove(Move{5, 6, 5, 3}, 0);
    EXPECT_EQ(view.joined(), "eraseCell 5 6|paintComputerRunner 5 3|traceComputerRunnerMove 5 6 3");
    EXPECT_EQ(game.state.board[5][3], COMPUTER_RUNNER) << "the marker is simply overwritten";
    EXPECT_EQ(game.state.lastMoveWasJammer, 0);
}

} // namespace
} // namespace vexlo
