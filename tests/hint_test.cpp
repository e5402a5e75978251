// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ai_fixture.h"

namespace vexlo {
namespace {

using testing::boardOf;
using testing::boardWith;
using testing::START_POSITION;

// Asks for advice on the human's move and checks the stored hint and the marks drawn for it. Each
// test sets up a human turn with humanToMove, changes the board or turn if needed, and calls
// onHint. The answer is then read from game.state.hintMove and from the calls the view recorded.
// Advice for a jammer carries both cells, advice for a runner only its origin, and where there is
// nothing to advise the hint stays empty.
class HintTest : public testing::OpponentFixture {};

TEST_F(HintTest, JammerAdviceMarksBothCells) {
    humanToMove(START_POSITION, 0);
    game.onHint();
    EXPECT_EQ(view.joined(), "paintHintMark 2 2|paintHintMark 1 1");
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(game.state.hintMove, (Move{2, 2, 1, 1}));
    EXPECT_EQ(cells(), START_POSITION) << "Hint changes nothing";
    EXPECT_EQ(game.state.turn, HUMAN_TURN);
}

TEST_F(HintTest, RunnerAdviceMarksTheRunnerOnly) {
    struct Case {
        const char* name;
        Board board;
        int32_t die;
        Move hint;
    } cases[] = {
        {"bear-off from 9 with two steps",
         boardWith({{4, 9, HUMAN_RUNNER}, {6, 5, COMPUTER_RUNNER}}),
         1,
         {4, 9, 0, 0}},
        {"a hop lands beyond the computer runner",
         boardWith({{4, 4, HUMAN_RUNNER}, {4, 5, COMPUTER_RUNNER}}),
         0,
         {4, 4, 0, 0}},
    };
    for (const Case& c : cases) {
        humanToMove(START_POSITION, c.die);
        // Has to follow humanToMove, which replaces the whole state, board included.
        game.state.board = c.board;
        game.onHint();
        // A runner's hint has 0, 0 as its destination. The die counts from 0, so die 1 means two
        // steps and 9 + 2 = 11 lies past the last square, 10.
        EXPECT_EQ(game.state.hintMove, c.hint) << c.name;
        EXPECT_EQ(view.joined(), "paintHintMark " + std::to_string(c.hint.fromLane) + " " +
                                     std::to_string(c.hint.fromSquare))
            << c.name;
    }
    // The hop case is evaluated as landing on square 6.
    humanToMove(START_POSITION, 0);
    game.state.board = boardWith({{4, 4, HUMAN_RUNNER}, {4, 5, COMPUTER_RUNNER}});
    opponent.adviseHumanMove(0);
    // One step from 4 meets the computer's runner on 5, so the runner goes on to 6. The search
    // keeps this real destination in bestMove, while hintMove holds zeros.
    EXPECT_EQ(game.state.bestMove, (Move{4, 4, 4, 6}));
}

TEST_F(HintTest, RespectsTheComputersMarkers) {
    // The computer just moved the jammer at (3, 3) and closed lane 2. Advice never moves the
    // marked jammer and never ends on a cross.
    humanToMove(START_POSITION, 0);
    game.state.board[2][2] = CLOSED_TO_HUMAN;
    game.state.board[3][3] = COMPUTER_MOVED_JAMMER;
    // Together with the cross on square 2 this closes squares 2 to 8 of lane 2 to the human.
    for (int32_t square = 3; square <= 8; ++square) {
        game.state.board[2][square] = CLOSED_TO_HUMAN;
    }
    for (int32_t die = 0; die <= 5; ++die) {
        game.state.die = die;
        game.onHint();
        const Move& m = game.state.hintMove;
        EXPECT_FALSE(m.fromLane == 3 && m.fromSquare == 3) << "die " << die;
        // A runner's hint has no destination cell to look up, so only jammer advice is checked for
        // crosses.
        if (m.toLane != 0) {
            EXPECT_NE(game.state.board[m.toLane][m.toSquare], CLOSED_TO_HUMAN) << "die " << die;
        }
    }
}

TEST_F(HintTest, NothingOutsideTheHumansTurnAndNothingWhenNoMove) {
    humanToMove(START_POSITION, 0);
    game.state.turn = COMPUTER_TURN;
    game.onHint();
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(game.state.hintMove.isNone());

    humanToMove(START_POSITION, 0);
    // The human has no jammer to move, since the only one is marked as just moved by the computer,
    // and that same jammer blocks the runner.
    game.state.board = boardWith({{4, 4, HUMAN_RUNNER}, {4, 5, COMPUTER_MOVED_JAMMER}});
    game.onHint();
    EXPECT_TRUE(game.state.hintMove.isNone());
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(HintTest, MarksAreErasedByTheNextClicks) {
    humanToMove(START_POSITION, 0);
    game.onHint(); // (2, 2) -> (1, 1)
    view.clear();
    leftClick(2, 2); // picks the jammer, erasing the origin mark first
    EXPECT_EQ(view.joined(), "eraseHintMark 2 2|paintHumanMovedJammer 2 2");
    view.clear();
    leftClick(1, 1);
    // Only the first call is compared, because the click also completes the move and more drawing
    // may follow.
    EXPECT_EQ(view.calls.front(), "eraseHintMark 1 1");
    EXPECT_TRUE(game.state.hintMove.isNone());
}

} // namespace
} // namespace vexlo
