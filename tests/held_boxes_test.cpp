// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes and waits answered late and in any order, as a browser answers them: the game goes on
// behind an open box exactly as it does behind a modal one, and an answer meant for a game that
// has been replaced since changes nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "ai_fixture.h"
#include "opening_seconds.h"

namespace vexlo {
namespace {

using testing::boardWith;
using testing::secondWhereRollsTie;
using testing::START_POSITION;

int64_t countOf(const std::vector<std::string>& calls, const std::string& prefix) {
    return std::count_if(calls.begin(), calls.end(),
                         [&](const std::string& call) { return call.starts_with(prefix); });
}

class HeldBoxesTest : public testing::OpponentFixture {
  protected:
    // The computer to move with its timers running, on the starting position.
    void computerTurnUnderWay() {
        humanToMove(START_POSITION, 0);
        game.state.turn = COMPUTER_TURN;
        game.state.humanMoveCount = 1;
        game.beginTurn();
    }
    // The computer to move with one runner left, on square 1: its move at tick 3 wins.
    void computerAboutToWin() {
        humanToMove(START_POSITION, 0);
        game.state.board = boardWith({{4, 1, COMPUTER_RUNNER}, {5, 5, HUMAN_RUNNER}});
        game.state.computerHome = 5;
        game.state.turn = COMPUTER_TURN;
        game.beginTurn();
    }
    void ticks(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            tick();
        }
    }
};

TEST_F(HeldBoxesTest, TheTurnBehindAQuitQuestionIsTheSameAnsweredAtOnceOrLate) {
    // Answered at once, as a modal box does: the reference run.
    computerTurnUnderWay();
    view.answers.push_back(false);
    game.onNewGame();
    ticks(5);
    const std::vector<std::string> atOnce = view.calls;
    const Board boardAtOnce = game.state.board;

    // The same turn with the question held open all the while and answered No afterwards.
    clock.set(1000);
    computerTurnUnderWay();
    view.holdQuestions = true;
    game.onNewGame();
    ASSERT_EQ(view.held.size(), 1u);
    EXPECT_EQ(game.awaiting(Awaiting::QuitBeforeNewGame), 1);
    ticks(5);
    EXPECT_EQ(game.state.turn, HUMAN_TURN) << "the computer moved and handed back behind the box";
    EXPECT_EQ(game.state.computerMoveCount, 1);
    view.answer(0, false);
    EXPECT_EQ(view.calls, atOnce);
    EXPECT_EQ(notationOf(game.state.board), notationOf(boardAtOnce));
    EXPECT_FALSE(game.awaitingAnything());
    EXPECT_EQ(game.state.gameActive, 1) << "No leaves the game running";
}

// The computer wins while "Quit this game?" is open, so a "Game Over" box opens above it. Each
// row answers the two boxes in one order and counts the games started afterwards.
TEST_F(HeldBoxesTest, TheComputerWinsBehindAnOpenQuitQuestion) {
    struct Case {
        const char* name;
        bool gameOverFirst;
        bool firstYes;
        bool secondYes;
        int64_t gamesStarted;
    };
    const Case cases[] = {
        // Newest first, as nested modal boxes close: both Yes replay and then start afresh.
        {"game over Yes, then quit Yes", true, true, true, 2},
        {"game over No, then quit Yes", true, false, true, 1},
        {"game over No, then quit No", true, false, false, 0},
        // Oldest first: the new game replaces the finished one, so its replay question is moot.
        {"quit Yes, then game over Yes", false, true, true, 1},
        {"quit No, then game over Yes", false, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.set(secondWhereRollsTie(false, 2000));
        computerAboutToWin();
        view.holdQuestions = true;
        view.held.clear();
        game.onNewGame();
        ticks(3);
        ASSERT_EQ(view.held.size(), 2u) << view.joined();
        EXPECT_EQ(view.held[1].caption, GAME_OVER_CAPTION);
        EXPECT_EQ(view.held[1].text, COMPUTER_WINS_TEXT);
        EXPECT_EQ(game.state.gameActive, 0);
        EXPECT_FALSE(view.timerRunning(1) || view.timerRunning(2));
        EXPECT_EQ(game.state.computerWon, 0) << "cleared at the end of the winning tick";

        const size_t before = view.calls.size();
        // Answers given now are not queued: the game's boxes after them open and close at once.
        view.holdQuestions = false;
        view.answers.assign(4, false);
        view.answer(c.gameOverFirst ? 1 : 0, c.firstYes);
        view.answer(0, c.secondYes);
        const std::vector<std::string> after(view.calls.begin() + std::ptrdiff_t(before),
                                             view.calls.end());
        EXPECT_EQ(countOf(after, "paintOpeningDice"), c.gamesStarted) << view.joined(before);
        EXPECT_EQ(game.state.gameActive, c.gamesStarted > 0 ? 1 : 0);
        EXPECT_FALSE(game.awaitingAnything());
        view.answers.clear();
        view.clear();
    }
}

TEST_F(HeldBoxesTest, TheFirstTurnBeginsOnlyWhenTheOpeningRollBoxCloses) {
    view.holdMessages = true;
    game.onNewGame();
    ASSERT_EQ(view.held.size(), 1u);
    EXPECT_EQ(game.awaiting(Awaiting::OpeningRollShown), 1);
    EXPECT_EQ(game.state.openingRollActive, 1);
    EXPECT_TRUE(view.joined().ends_with("showMessage " + view.held[0].text)) << view.joined();
    EXPECT_FALSE(view.timerRunning(1) || view.timerRunning(2));
    const size_t shown = view.calls.size();

    view.answer(0);
    EXPECT_EQ(game.state.openingRollActive, 0);
    EXPECT_EQ(view.calls.at(shown), "clearDiceSlots");
    EXPECT_TRUE(game.state.turn == HUMAN_TURN
                    ? view.calls.at(shown + 1).starts_with("paintHumanDie")
                    : view.timerRunning(1) && view.timerRunning(2));
    EXPECT_FALSE(game.awaitingAnything());
}

TEST_F(HeldBoxesTest, AnOpeningRollBoxOfAReplacedGameChangesNothingWhenItCloses) {
    view.holdMessages = true;
    game.onNewGame();
    view.answers.push_back(true);
    game.onNewGame(); // a second New Game while the first box is still open
    ASSERT_EQ(view.held.size(), 2u);
    const size_t before = view.calls.size();
    view.answer(0);
    EXPECT_EQ(view.calls.size(), before) << "the old box's close is moot: " << view.joined(before);
    EXPECT_EQ(game.state.openingRollActive, 1) << "the new game's roll is still on screen";
    view.answer(0);
    EXPECT_EQ(game.state.openingRollActive, 0);
    EXPECT_FALSE(game.awaitingAnything());
}

TEST_F(HeldBoxesTest, ATiedRollWaitsForTheFrontendsNextSecond) {
    const int32_t tie = secondWhereRollsTie(true, 1000);
    clock.set(tie);
    view.holdWaits = true;
    game.onNewGame();
    ASSERT_EQ(view.held.size(), 1u);
    EXPECT_EQ(game.awaiting(Awaiting::TieSettled), 1);
    EXPECT_EQ(countOf(view.calls, "paintOpeningDice"), 0) << "a tie is never shown";
    EXPECT_EQ(game.state.turn, NO_TURN);

    // The frontend's wait ends once the clock has moved on.
    clock.set(secondWhereRollsTie(false, tie + 1));
    view.holdWaits = false;
    view.answer(0);
    EXPECT_EQ(countOf(view.calls, "paintOpeningDice"), 1);
    EXPECT_NE(game.state.turn, NO_TURN);
    EXPECT_FALSE(game.awaitingAnything());
}

TEST_F(HeldBoxesTest, AWaitOfAReplacedGameIsDropped) {
    const int32_t tie = secondWhereRollsTie(true, 1000);
    clock.set(tie);
    view.holdWaits = true;
    game.onNewGame();
    // New Game during the wait: asked (the game is active), answered Yes, rolled afresh.
    clock.set(secondWhereRollsTie(false, tie + 1));
    view.answers.push_back(true);
    game.onNewGame();
    ASSERT_EQ(countOf(view.calls, "paintOpeningDice"), 1);
    const size_t before = view.calls.size();
    view.answer(0);
    EXPECT_EQ(view.calls.size(), before) << "no second opening roll: " << view.joined(before);
    EXPECT_FALSE(game.awaitingAnything());
}

} // namespace
} // namespace vexlo
