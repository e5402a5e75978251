// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ai_fixture.h"
#include "core/dice.h"

namespace vexlo {
namespace {

using testing::boardOf;
using testing::boardWith;
using testing::START_POSITION;

class TurnControllerTest : public testing::OpponentFixture {
  protected:
    // Index into view.calls of the first call since() has not yet returned. A test sets it to
    // calls.size() by hand to skip calls it does not check.
    size_t mark = 0;
    // Reading consumes: the next call returns what came after this one, so an empty text shows
    // that a tick did nothing.
    std::string since() {
        const std::string text = view.joined(mark);
        mark = view.calls.size();
        return text;
    }
    // A clock second at which the computer wins the opening roll.
    static int32_t computerOpeningSecond(int32_t from) {
        // Both dice are rolled from the clock, so a fresh one at t predicts the game's opening
        // roll. The comparison is strict, since a tie is no win. The loop has no bound and counts
        // on such a second turning up.
        for (int32_t t = from;; ++t) {
            SimulatedClock probe(t);
            if (rollDieTimeSeed(probe) > rollDieSquaredSeed(probe)) {
                return t;
            }
        }
    }
};

TEST_F(TurnControllerTest, ExchangeAfterAHumanJammerMove) {
    // Die 0 is one step, so the jammer on 2,2 can go to 3,3.
    humanToMove(START_POSITION, 0);
    leftClick(2, 2);
    leftClick(3, 3);
    EXPECT_EQ(game.state.turn, COMPUTER_TURN);
    EXPECT_TRUE(since().ends_with("startTimer 1 750|startTimer 2 750"));

    // Tick 1 marks the human's move and rolls the computer's die. The cell the jammer left is
    // painted first, then the jammer, then the rest of the lane; the die is read back from the
    // state because its value is not fixed here.
    tick();
    const int32_t computerDie = game.state.die;
    EXPECT_EQ(since(), "eraseJammerTrail 0|paintClosedToComputer 2 2|paintHumanMovedJammer 3 3|"
                       "paintClosedToComputer 2 3|paintClosedToComputer 2 4|"
                       "paintClosedToComputer 2 5|paintClosedToComputer 2 6|"
                       "paintClosedToComputer 2 7|paintClosedToComputer 2 8|computeRaceCounts|"
                       "paintRaceCounts|paintComputerDie " +
                           std::to_string(computerDie));
    // Lane 2 has runners on squares 1 and 10 and a jammer on 9, so closing it takes in 2 to 8.
    for (int32_t square = 2; square <= 8; ++square) {
        EXPECT_EQ(game.state.board[2][square], CLOSED_TO_COMPUTER) << square;
    }

    tick();
    EXPECT_EQ(since(), "") << "tick 2 does nothing";

    // The computer moves on tick 3 and timer 1 stops there; timer 2 runs on alone until tick 5
    // hands the turn back.
    tick();
    const std::string third = since();
    EXPECT_TRUE(third.ends_with("stopTimer 1")) << third;
    EXPECT_NE(third.find("traceComputer"), std::string::npos);
    EXPECT_EQ(game.state.computerMoveCount, 1);
    EXPECT_FALSE(view.timerRunning(1));
    EXPECT_TRUE(view.timerRunning(2));

    tick();
    EXPECT_EQ(since(), "");
    EXPECT_EQ(game.state.turn, COMPUTER_TURN);

    tick();
    // Which piece the computer moved depends on its die, so the expected trail is chosen by
    // lastMoveWasJammer.
    const std::string fifth = since();
    EXPECT_EQ(game.state.turn, HUMAN_TURN);
    EXPECT_TRUE(fifth.starts_with(game.state.lastMoveWasJammer == 1 ? "eraseJammerTrail "
                                                                    : "eraseRunnerTrail"))
        << fifth;
    EXPECT_TRUE(fifth.ends_with("paintHumanDie " + std::to_string(game.state.die) + "|stopTimer 2"))
        << fifth;
    EXPECT_FALSE(view.timerRunning(1) || view.timerRunning(2));
    // The human's markers are gone: no 1 and no 3 while the human is to move.
    for (int32_t lane = 1; lane <= 8; ++lane) {
        for (int32_t square = 1; square <= 10; ++square) {
            EXPECT_NE(game.state.board[lane][square], HUMAN_MOVED_JAMMER);
            EXPECT_NE(game.state.board[lane][square], CLOSED_TO_COMPUTER);
        }
    }
    EXPECT_EQ(game.state.board[3][3], JAMMER);
}

TEST_F(TurnControllerTest, MarkerLifecycleOfTheComputersJammerMove) {
    // The computer moved (2, 9) -> (1, 8); tick 5 closes the rest of lane 2 to the human, and
    // tick 1 of its next turn lifts everything after a human runner move.
    humanToMove(START_POSITION, 0);
    game.state.turn = COMPUTER_TURN;
    game.beginTurn();
    tick();
    // Tick 1 has rolled the die, so it can be replaced between here and the move on tick 3. Set
    // any earlier, it would be overwritten.
    game.state.die = 0;
    tick();
    tick(); // plays (2, 9) -> (1, 8)
    ASSERT_EQ(game.state.bestMove, (Move{2, 9, 1, 8}));
    tick();
    mark = view.calls.size();
    tick();
    const std::string fifth = since();
    EXPECT_TRUE(fifth.starts_with("eraseJammerTrail 0|paintClosedToHuman 2 9|"
                                  "paintComputerMovedJammer 1 8|paintClosedToHuman 2 3|"))
        << fifth;
    // Square 2 still has its jammer and square 10 its runner, which leaves 3 to 9 to close.
    for (int32_t square = 3; square <= 9; ++square) {
        EXPECT_EQ(game.state.board[2][square], CLOSED_TO_HUMAN) << square;
    }
    EXPECT_EQ(game.state.board[2][2], JAMMER) << "closing leaves pieces alone";
    EXPECT_EQ(game.state.board[2][10], COMPUTER_RUNNER);

    // The human moves a runner: tick 1 lifts the computer's markers and sets none.
    game.state.die = 0;
    game.state.board[5][2] = EMPTY; // make way for the runner
    game.state.board[8][5] = JAMMER;
    rightClick(5, 1);
    ASSERT_EQ(game.state.turn, COMPUTER_TURN);
    mark = view.calls.size();
    tick();
    const std::string first = since();
    // Markers are lifted in order of lanes, hence 1,8 before lane 2. No closing follows, because a
    // runner that moves closes no lane.
    EXPECT_EQ(first, "eraseRunnerTrail|paintJammer 1 8|eraseCell 2 3|eraseCell 2 4|eraseCell 2 5|"
                     "eraseCell 2 6|eraseCell 2 7|eraseCell 2 8|eraseCell 2 9|computeRaceCounts|"
                     "paintRaceCounts|paintComputerDie " +
                         std::to_string(game.state.die));
    for (int32_t lane = 1; lane <= 8; ++lane) {
        for (int32_t square = 1; square <= 10; ++square) {
            EXPECT_FALSE(game.state.board[lane][square] == CLOSED_TO_HUMAN ||
                         game.state.board[lane][square] == COMPUTER_MOVED_JAMMER);
        }
    }
}

TEST_F(TurnControllerTest, ComputerWinsAndTheReplayOpensWithTheComputer) {
    humanToMove(START_POSITION, 0);
    // From 4,1 any die bears the runner off, and with five home it is the sixth, so the win comes
    // on tick 3 whatever was rolled.
    game.state.board = boardWith({{4, 1, COMPUTER_RUNNER}, {5, 5, HUMAN_RUNNER}, {6, 6, JAMMER}});
    game.state.computerHome = 5;
    game.state.turn = COMPUTER_TURN;
    game.beginTurn();
    // Called in the middle of tick 3, so these checks see the state while the question is up.
    view.answerer = [this](const std::string& text, const std::string& caption) {
        EXPECT_EQ(caption, GAME_OVER_CAPTION);
        EXPECT_EQ(text, COMPUTER_WINS_TEXT);
        EXPECT_EQ(game.state.gameActive, 0);
        EXPECT_FALSE(view.timerRunning(1) || view.timerRunning(2));
        EXPECT_EQ(game.state.undo.used, 0);
        // The replay rolls its opening from this clock after the answer, so it has to stand on a
        // computer win before true is returned.
        clock.set(computerOpeningSecond(clock.now() + 1));
        return true;
    };
    tick();
    tick();
    tick();
    EXPECT_EQ(cells(), START_POSITION) << "the replay set up a new game";
    EXPECT_EQ(game.state.turn, COMPUTER_TURN);
    EXPECT_EQ(game.state.gameActive, 1);
    EXPECT_EQ(game.state.computerWon, 0) << "cleared at the end of the tick";
    EXPECT_EQ(game.state.computerHome, 0);
    EXPECT_TRUE(view.timerRunning(1)) << "the new turn's timer 1 keeps running";
    EXPECT_TRUE(view.timerRunning(2));
    // The replay began inside the old game's third tick; the new turn counts from zero, not on
    // from three.
    EXPECT_EQ(game.state.timer1Ticks, 0);
    EXPECT_EQ(game.state.timer2Ticks, 0);
    const int32_t before = game.state.computerMoveCount;
    tick();
    tick();
    tick();
    EXPECT_EQ(game.state.computerMoveCount, before + 1) << "its first move comes three ticks on";
}

TEST_F(TurnControllerTest, HumanWinsAndDeclines) {
    humanToMove(START_POSITION, 0);
    game.state.board = boardWith({{4, 10, HUMAN_RUNNER}, {5, 5, COMPUTER_RUNNER}, {6, 6, JAMMER}});
    game.state.humanHome = 5;
    // Queued ahead, as the question is asked and answered within the right click.
    view.answers.push_back(false);
    rightClick(4, 10);
    EXPECT_EQ(game.state.humanHome, 6);
    EXPECT_EQ(game.state.gameActive, 0);
    EXPECT_FALSE(view.timerRunning(1) || view.timerRunning(2));
    EXPECT_TRUE(view.joined().ends_with("stopTimer 1|stopTimer 2|computeRaceCounts|"
                                        "paintRaceCounts|askYesNo Game Over: " +
                                        HUMAN_WINS_TEXT));
    view.clear();
    rightClick(5, 5);
    leftClick(6, 6);
    EXPECT_TRUE(view.calls.empty()) << "the board ignores clicks after the game";
    EXPECT_FALSE(game.undoEnabled());
    EXPECT_FALSE(game.hintEnabled());
    view.clear();
    game.onNewGame();
    EXPECT_EQ(view.calls[0], "stopTimer 1") << "no question once the game is over";
}

TEST_F(TurnControllerTest, TickFiveIgnoredWhileNoGame) {
    humanToMove(START_POSITION, 0);
    game.state.gameActive = 0;
    game.state.turn = COMPUTER_TURN;
    // One short of five, so the next tick of timer 2 would hand the turn back if a game were
    // running.
    game.state.timer2Ticks = 4;
    game.onTimer(2);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(game.state.turn, COMPUTER_TURN);
}

TEST_F(TurnControllerTest, ExitAsksOnlyWhileAGameRuns) {
    game.onExit();
    EXPECT_EQ(view.closeRequests, 1);
    EXPECT_EQ(view.joined(), "stopTimer 1|stopTimer 2");
    humanToMove(START_POSITION, 0);
    game.state.turn = COMPUTER_TURN;
    game.beginTurn();
    view.answers.push_back(false);
    game.onExit();
    EXPECT_EQ(view.closeRequests, 1);
    EXPECT_TRUE(view.timerRunning(1) && view.timerRunning(2)) << "No leaves the game running";
    view.answers.push_back(true);
    game.onExit();
    EXPECT_EQ(view.closeRequests, 2);
    EXPECT_FALSE(view.timerRunning(1) || view.timerRunning(2));
}

} // namespace
} // namespace vexlo
