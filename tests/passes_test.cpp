// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ai_fixture.h"
#include "core/dice.h"
#include "core/invariants.h"

namespace vexlo {
namespace {

using testing::COMPUTER_STUCK;
using testing::HUMAN_STUCK;

// Exercises turns on which a side has no move: the computer's pass within its timed turn, the
// human's pass at the start of a turn, and the human's pass as the computer hands over. Each test
// sets up a stuck position, fixes the die and drives the turn with beginTurn and timer events. A
// computer turn takes five ticks from the start of the timers to the human's turn.
class PassesTest : public testing::OpponentFixture {
  protected:
    static int32_t secondWithTimeSeedDie(int32_t die, int32_t from) {
        for (int32_t t = from;; ++t) {
            SimulatedClock probe(t);
            if (rollDieTimeSeed(probe) == die) {
                return t;
            }
        }
    }
    // The timers' running flags are handed over with the game because they are inputs to the
    // check; an empty string means no rule is broken.
    std::string invariantFault() {
        return gameInvariantFault(game, view.timerRunning(1), view.timerRunning(2));
    }
};

TEST_F(PassesTest, ComputerPassChangesNothingAndTheHandOverErasesNothing) {
    humanToMove(COMPUTER_STUCK, 0);
    game.state.turn = COMPUTER_TURN;
    game.state.computerHome = 5;
    game.state.humanHome = 5;
    game.state.runnerTrailLane = 5;
    game.state.runnerTrailFrom = 9;
    // The trail from 9 to 6 is not empty, so the final comparison of its two ends fails if the
    // pass leaves this old record for the hand-over to erase.
    game.state.runnerTrailTo = 6;
    game.beginTurn();
    tick();
    // Replaced between two ticks, so the third tick decides on a 0 whatever the clock rolled.
    game.state.die = 0;
    tick();
    const std::string before = cells();
    view.clear();
    tick();
    EXPECT_EQ(view.joined(), "stopTimer 1") << "a pass draws nothing";
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(game.state.board[0][0], CORNER);
    EXPECT_EQ(game.state.computerMoveCount, 0);
    EXPECT_EQ(game.state.undo.computerHome, 5);
    tick();
    view.clear();
    tick();
    EXPECT_EQ(game.state.turn, HUMAN_TURN);
    EXPECT_EQ(view.calls.front(), "eraseRunnerTrail");
    EXPECT_EQ(game.state.runnerTrailFrom, game.state.runnerTrailTo)
        << "the eraser found an empty record";
}

TEST_F(PassesTest, HumanWithNoMovePassesAndUndoStaysConsistent) {
    humanToMove(HUMAN_STUCK, 0);
    game.state.humanHome = 5;
    game.state.computerHome = 5;
    // At beginTurn the human's die comes from the time seed; the hand-over in the last test uses
    // the squared seed instead, so the two tests search with different roll functions.
    clock.set(secondWithTimeSeedDie(0, 5000));
    game.beginTurn();
    EXPECT_EQ(view.joined(), "paintHumanDie 0|showMessage " + NO_MOVE_POSSIBLE +
                                 "|startTimer 1 750|startTimer 2 750");
    EXPECT_EQ(game.state.turn, COMPUTER_TURN);
    EXPECT_EQ(game.state.humanMoveCount, 1);
    EXPECT_EQ(game.state.lastMoveWasJammer, 0);
    EXPECT_EQ(notationOf(game.state.undo.board), HUMAN_STUCK);
    EXPECT_EQ(invariantFault(), "");

    for (int32_t i = 0; i < 5; ++i) {
        tick();
        EXPECT_EQ(invariantFault(), "") << "tick " << i + 1;
    }
    ASSERT_EQ(game.state.turn, HUMAN_TURN);
    ASSERT_TRUE(game.undoEnabled());
    view.clear();
    game.onUndo();
    EXPECT_EQ(cells(), HUMAN_STUCK);
    EXPECT_EQ(game.state.die, 0);
    EXPECT_EQ(game.state.humanHome, 5);
    EXPECT_EQ(game.state.computerHome, 5);
    // Taking back the pass restores a position with no move: the turn passes again.
    EXPECT_NE(view.joined().find("showMessage " + NO_MOVE_POSSIBLE), std::string::npos);
    EXPECT_EQ(game.state.turn, COMPUTER_TURN);
    EXPECT_EQ(invariantFault(), "");
}

TEST_F(PassesTest, PassAtTheEndOfTheHandOver) {
    humanToMove(HUMAN_STUCK, 0);
    game.state.humanHome = 5;
    game.state.computerHome = 5;
    game.state.turn = COMPUTER_TURN;
    game.beginTurn();
    // Jumps to just before the fifth tick: timer 1 has already stopped and timer 2 has counted
    // four, so one onTimer(2) call finishes the hand-over.
    game.state.timer1Ticks = 3;
    view.stopTimer(1);
    game.state.timer2Ticks = 4;
    for (int32_t t = 7000;; ++t) {
        SimulatedClock probe(t);
        if (rollDieSquaredSeed(probe) == 0) {
            clock.set(t);
            break;
        }
    }
    view.clear();
    game.onTimer(2);
    EXPECT_TRUE(view.joined().ends_with("paintHumanDie 0|stopTimer 2|showMessage " +
                                        NO_MOVE_POSSIBLE + "|startTimer 1 750|startTimer 2 750"))
        << view.joined();
    EXPECT_EQ(game.state.turn, COMPUTER_TURN);
    EXPECT_EQ(game.state.timer1Ticks, 0);
    EXPECT_EQ(invariantFault(), "");
}

} // namespace
} // namespace vexlo
