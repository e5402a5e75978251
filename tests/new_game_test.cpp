// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/dice.h"
#include "game_fixture.h"
#include "opening_seconds.h"

namespace vexlo {
namespace {

using testing::START_POSITION;

// Checks what onNewGame does to the game state and to the recorded list of presentation calls, on
// a first start and again over a game in progress. The opening dice depend on the clock, so some
// tests look for a second with the wanted winner by rolling on a throwaway probe clock, then set
// the game's clock to it. The time-seeded die is the computer's and the squared-seed die the
// human's, and the higher one takes the first turn.
class NewGameTest : public testing::GameFixture {};

TEST_F(NewGameTest, FirstNewGameSetsUpAndOpens) {
    game.onNewGame();
    EXPECT_EQ(cells(), START_POSITION);
    EXPECT_EQ(game.state.gameActive, 1);
    EXPECT_EQ(game.state.boardShown, 1);
    EXPECT_EQ(game.state.openingRollActive, 0);
    // Stops the test before the indexed reads below when too few calls were recorded.
    ASSERT_GE(view.calls.size(), 10u);
    EXPECT_EQ(view.calls[0], "stopTimer 1");
    EXPECT_EQ(view.calls[1], "stopTimer 2");
    EXPECT_EQ(view.calls[2], "clearTitleArea");
    EXPECT_TRUE(view.joined(3).starts_with("paintBoard|paintComputerHome|paintHumanHome|"
                                           "computeRaceCounts|paintRaceCounts|paintOpeningDice"))
        << view.joined();
    EXPECT_EQ(game.state.humanPips, 60);
    EXPECT_EQ(game.state.computerJammersAhead, 12);
}

TEST_F(NewGameTest, FixedClockGivesTheSameOpeningEveryRun) {
    game.onNewGame();
    RecordingPresentation otherView;
    SimulatedClock otherClock{1000};
    Game other(otherView, otherClock);
    other.onNewGame();
    // Whole call logs are compared, so a change in the order of painting fails here as well as a
    // different die.
    EXPECT_EQ(view.calls, otherView.calls);
    EXPECT_EQ(game.state.turn, other.state.turn);
}

TEST_F(NewGameTest, TieIsNeverShownAndTheHigherDieMovesFirst) {
    const int32_t tie = testing::secondWhereRollsTie(true, 1000);
    clock.set(tie);
    game.onNewGame();
    EXPECT_GT(clock.now(), tie) << "the roll waited for the clock instead of showing the tie";
    // -1 marks that no dice were painted. The loop overwrites both values at each paintOpeningDice
    // call, so the last pair shown is the one judged.
    int32_t computerDie = -1;
    int32_t humanDie = -1;
    for (const std::string& call : view.calls) {
        if (call.rfind("paintOpeningDice", 0) == 0) {
            std::sscanf(call.c_str(), "paintOpeningDice %d %d", &computerDie, &humanDie);
        }
    }
    ASSERT_NE(computerDie, -1);
    EXPECT_NE(computerDie, humanDie);
    EXPECT_EQ(game.state.turn, computerDie > humanDie ? COMPUTER_TURN : HUMAN_TURN);
    const std::string expected =
        computerDie > humanDie ? COMPUTER_WINS_OPENING : HUMAN_WINS_OPENING;
    EXPECT_NE(view.joined().find("showMessage " + expected + "|clearDiceSlots"), std::string::npos);
}

TEST_F(NewGameTest, HumanOpensWithTheDieOfTheSameSecond) {
    // Find a second the human wins; the first die then reseeds from the same second.
    for (int32_t t = 1000;; ++t) {
        SimulatedClock probe(t);
        const int32_t x = rollDieTimeSeed(probe);
        // x is the computer's die, so a lower x means the human opens, and the strict comparison
        // skips a tie. The human's first die is read from the same second and seed, hence equals
        // x.
        if (x < rollDieSquaredSeed(probe)) {
            clock.set(t);
            game.onNewGame();
            EXPECT_EQ(game.state.turn, HUMAN_TURN);
            EXPECT_EQ(game.state.die, x);
            EXPECT_EQ(view.calls.back(), "paintHumanDie " + std::to_string(x));
            EXPECT_FALSE(view.timerRunning(1) || view.timerRunning(2));
            return;
        }
    }
}

TEST_F(NewGameTest, ComputerOpensByStartingBothTimers) {
    for (int32_t t = 1000;; ++t) {
        SimulatedClock probe(t);
        if (rollDieTimeSeed(probe) > rollDieSquaredSeed(probe)) {
            clock.set(t);
            game.onNewGame();
            EXPECT_EQ(game.state.turn, COMPUTER_TURN);
            EXPECT_EQ(view.joined(view.calls.size() - 2), "startTimer 1 750|startTimer 2 750");
            return;
        }
    }
}

TEST_F(NewGameTest, NoToQuitChangesNothing) {
    game.onNewGame();
    // Planted values that a restart would overwrite, so the later checks can tell an untouched
    // game from a fresh one.
    game.state.die = 3;
    game.state.board[1][5] = JAMMER;
    const std::string before = cells();
    view.clear();
    view.answers.push_back(false);
    game.onNewGame();
    EXPECT_EQ(view.joined(), "askYesNo Quit?: Quit this game?");
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(game.state.die, 3);
}

TEST_F(NewGameTest, ConfirmedNewGameDuringComputerTurnStopsTimersFirst) {
    for (int32_t t = 1000;; ++t) {
        SimulatedClock probe(t);
        if (rollDieTimeSeed(probe) > rollDieSquaredSeed(probe)) {
            clock.set(t);
            break;
        }
    }
    game.onNewGame();
    ASSERT_TRUE(view.timerRunning(1) && view.timerRunning(2));
    tick(); // the computer's turn is under way
    view.clear();
    view.answers.push_back(true);
    game.onNewGame();
    EXPECT_TRUE(
        view.joined().starts_with("askYesNo Quit?: Quit this game?|stopTimer 1|stopTimer 2|"))
        << view.joined();
    // Index 0 is the question and 1 and 2 are the stopped timers, so paintBoard at 3 leaves no
    // room for clearTitleArea, which a first start makes at index 2.
    EXPECT_EQ(view.calls[3], "paintBoard") << "the title is cleared only by the first New Game";
    EXPECT_EQ(game.state.timer1Ticks, 0);
}

} // namespace
} // namespace vexlo
