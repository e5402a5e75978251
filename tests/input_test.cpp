// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "ai_fixture.h"

namespace vexlo {
namespace {

using testing::boardOf;
using testing::boardWith;
using testing::START_POSITION;

// Clicks cells the way a player does and checks messages, picks, moves and Undo through the game
// state and the view's recorded calls. A jammer moves in two left clicks, a pick and then a
// destination, while a runner moves with one right click. A legal move saves a snapshot for Undo,
// hands the turn to the computer and starts the timers, so tests that need the reply call tick()
// until the turn comes back. The fixture adds a marked starting position and a search for the one
// message shown.
class InputTest : public testing::OpponentFixture {
  protected:
    // The start, with a jammer the computer just moved at (3, 3) and a cross at (6, 5).
    void markedStart(int32_t die) {
        // Comes first because it replaces the whole state; markers set before it would be lost.
        humanToMove(START_POSITION, die);
        game.state.board[3][2] = EMPTY;
        game.state.board[3][3] = COMPUTER_MOVED_JAMMER;
        game.state.board[6][5] = CLOSED_TO_HUMAN;
    }
    // Returns the text of the message recorded since the last clear, or nothing if there was none.
    // A second message fails the test, but the scan goes on and returns the later text. ASSERT
    // could not be used here, as it returns without a value.
    std::optional<std::string> onlyMessage() {
        std::optional<std::string> message;
        for (const std::string& call : view.calls) {
            if (call.starts_with("showMessage ")) {
                EXPECT_FALSE(message.has_value()) << "two messages";
                // "showMessage " is 12 characters long with its space, so the rest is the text
                // itself.
                message = call.substr(12);
            }
        }
        return message;
    }
};

TEST_F(InputTest, Messages) {
    struct Case {
        const char* name;
        bool pickFirst; // pick the jammer at (4, 2) first
        bool right;
        int32_t lane, square;
        std::optional<std::string> message;
        bool pickAfter;
    };
    // The same click can depend on a pick: the computer's moved jammer at (3, 3) brings a message
    // without one and silence with one. A cross brings its message either way. No row may end the
    // pick, move a piece or pass the turn.
    const Case cases[] = {
        {"left on own runner", false, false, 2, 1, USE_RIGHT_BUTTON, false},
        {"left on computer runner", false, false, 2, 10, SELECT_JAMMER_OR_RUNNER, false},
        {"left on the computer's moved jammer", false, false, 3, 3, JAMMER_JUST_MOVED, false},
        {"left on a blue cross", false, false, 6, 5, LANE_CLOSED, false},
        {"left on a blue cross with a pick", true, false, 6, 5, LANE_CLOSED, true},
        {"unreachable destination", true, false, 4, 6, NOT_LEGAL_JAMMER_MOVE, true},
        {"right on a blocked runner", false, true, 2, 1, RUNNER_BLOCKED, false},
        {"left on an empty cell", false, false, 4, 5, std::nullopt, false},
        {"left on a runner with a pick", true, false, 2, 1, std::nullopt, true},
        {"left on the moved jammer with a pick", true, false, 3, 3, std::nullopt, true},
        {"outside the board with a pick", true, false, 0, 0, std::nullopt, true},
        {"right on an empty cell", false, true, 4, 5, std::nullopt, false},
        {"right on a computer runner", false, true, 2, 10, std::nullopt, false},
        {"right on the moved jammer", false, true, 3, 3, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // A new start for each row, so that a pick left over from the row before cannot change the
        // outcome.
        markedStart(0);
        if (c.pickFirst) {
            leftClick(4, 2);
            ASSERT_EQ(game.state.jammerSelected, 1);
        }
        // Taken after the pick, so the comparison covers only the click under test.
        const std::string before = cells();
        view.clear();
        // Lane 0 marks the row for a click outside the board, which is passed as NO_CELL and not
        // as a cell index.
        if (c.lane == 0) {
            game.onLeftClick(NO_CELL);
        } else if (c.right) {
            rightClick(c.lane, c.square);
        } else {
            leftClick(c.lane, c.square);
        }
        EXPECT_EQ(onlyMessage(), c.message) << c.name;
        EXPECT_EQ(game.state.jammerSelected, c.pickAfter ? 1 : 0) << c.name;
        EXPECT_EQ(cells(), before) << c.name;
        EXPECT_EQ(game.state.turn, HUMAN_TURN) << c.name;
    }
}

TEST_F(InputTest, TheAdviceToUseTheRightButtonNamesTheInputAndNothingElseChanges) {
    struct Case {
        Pointer by;
        int32_t lane, square;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {Pointer::Mouse, 2, 1, USE_RIGHT_BUTTON},
        {Pointer::Touch, 2, 1, HOLD_RUNNER_TO_MOVE},
        {Pointer::Keyboard, 2, 1, PRESS_RETURN_TO_MOVE},
        // The other messages of a left click have no words for a button.
        {Pointer::Touch, 2, 10, SELECT_JAMMER_OR_RUNNER},
        {Pointer::Keyboard, 2, 10, SELECT_JAMMER_OR_RUNNER},
        {Pointer::Touch, 3, 3, JAMMER_JUST_MOVED},
        {Pointer::Keyboard, 6, 5, LANE_CLOSED},
        {Pointer::Keyboard, 4, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        // The input kind goes into the failure text as a number, since a scoped enum does not
        // convert to one by itself.
        const std::string name = std::to_string(int32_t(c.by)) + " on " + std::to_string(c.lane) +
                                 "," + std::to_string(c.square);
        markedStart(0);
        const std::string before = cells();
        // Calls the game directly because the leftClick helper has no parameter for the kind of
        // input.
        game.onLeftClick(cellIndex(c.lane, c.square), c.by);
        EXPECT_EQ(onlyMessage(), c.message) << name;
        EXPECT_EQ(cells(), before) << name;
        EXPECT_EQ(game.state.jammerSelected, 0) << name;
    }
    // A pick is made and moved the same way by every input.
    for (const Pointer by : {Pointer::Touch, Pointer::Keyboard}) {
        markedStart(0);
        game.onLeftClick(cellIndex(4, 2), by);
        EXPECT_EQ(view.joined(), "paintHumanMovedJammer 4 2");
        game.onLeftClick(cellIndex(5, 3), by);
        // The second click plays the jammer from (4, 2) to (5, 3), and the turn passes whatever
        // the input was.
        EXPECT_EQ(game.state.turn, COMPUTER_TURN);
    }
}

TEST_F(InputTest, PickUnpickAndMoveThePick) {
    markedStart(0);
    leftClick(4, 2);
    EXPECT_EQ(view.joined(), "paintHumanMovedJammer 4 2");
    EXPECT_EQ(game.state.selectedJammerCell, cellIndex(4, 2));
    view.clear();
    leftClick(5, 2);
    // The old pick is redrawn as a plain jammer before the new one is marked, so two jammers never
    // look picked at once.
    EXPECT_EQ(view.joined(), "paintJammer 4 2|paintHumanMovedJammer 5 2");
    EXPECT_EQ(game.state.selectedJammerCell, cellIndex(5, 2));
    view.clear();
    leftClick(5, 2);
    // A second click on the picked jammer puts it down, and no move is made.
    EXPECT_EQ(view.joined(), "paintJammer 5 2");
    EXPECT_EQ(game.state.jammerSelected, 0);
    // A right click on a jammer ends a pick too.
    leftClick(5, 2);
    view.clear();
    rightClick(6, 2);
    EXPECT_EQ(view.joined(), "paintJammer 5 2");
    EXPECT_EQ(game.state.jammerSelected, 0);
}

TEST_F(InputTest, LegalJammerMoveTakesTheSnapshotAndHandsOver) {
    markedStart(0);
    leftClick(4, 2);
    leftClick(5, 3);
    EXPECT_EQ(game.state.turn, COMPUTER_TURN);
    EXPECT_EQ(game.state.jammerSelected, 0);
    EXPECT_EQ(game.state.humanMoveCount, 1);
    // Saving after the jammer had moved would leave (4, 2) empty in the snapshot, and Undo could
    // not put it back.
    EXPECT_EQ(game.state.undo.board[4][2], JAMMER) << "the snapshot is from before the move";
    EXPECT_EQ(game.state.undo.board[3][3], COMPUTER_MOVED_JAMMER)
        << "with the markers of that moment";
    // The computer plays on timer ticks, so without both timers its turn would not go on.
    EXPECT_TRUE(view.timerRunning(1) && view.timerRunning(2));
}

TEST_F(InputTest, NothingHappensOutsideTheHumansTurn) {
    markedStart(0);
    game.state.turn = COMPUTER_TURN;
    leftClick(4, 2);
    rightClick(2, 1);
    // humanToMove cleared the recorded calls, so an empty list means that neither click drew or
    // said anything.
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(InputTest, UndoTakesBackBothBearOffsWithTheirHomes) {
    // The human bears off from (3, 10); the computer answers by bearing off its last runner on
    // the board from (4, 1).
    const char* position =
        "..R...../......../......../......../......../......../......../......../......../...BR...";
    humanToMove(position, 2);
    game.state.humanHome = 4;
    // With 4 runners home the computer's bear-off makes 5, one short of a win, so the game goes on
    // and the turn returns to the human.
    game.state.computerHome = 4;
    EXPECT_FALSE(game.undoEnabled()) << "no move made yet";
    rightClick(3, 10);
    ASSERT_EQ(game.state.humanHome, 5);
    ASSERT_EQ(game.state.turn, COMPUTER_TURN);
    // Five ticks are enough for the computer to move and hand the turn back.
    for (int32_t i = 0; i < 5; ++i) {
        tick();
    }
    ASSERT_EQ(game.state.turn, HUMAN_TURN);
    ASSERT_EQ(game.state.computerHome, 5);
    // The new human turn has its one Undo still unused.
    ASSERT_EQ(game.state.undo.used, 0);
    EXPECT_TRUE(game.undoEnabled());
    view.clear();
    game.onUndo();
    EXPECT_EQ(game.state.humanHome, 4);
    EXPECT_EQ(game.state.computerHome, 4);
    // The die of the undone move comes back too, not just the pieces, so the human can play the
    // same 2 again.
    EXPECT_EQ(game.state.die, 2);
    EXPECT_EQ(cells(), position);
    // The order matters to this check: die, board, both homes, and the race counts computed before
    // they are painted.
    EXPECT_EQ(view.joined(), "paintHumanDie 2|paintBoard|paintHumanHome|paintComputerHome|"
                             "computeRaceCounts|paintRaceCounts");
    EXPECT_FALSE(game.undoEnabled()) << "once per turn";
    view.clear();
    game.onUndo();
    EXPECT_TRUE(view.calls.empty()) << "a disabled Undo does nothing";
}

TEST_F(InputTest, UndoEndsAPickAndSurvivesABlockedAttempt) {
    humanToMove(START_POSITION, 0);
    // Opens the way for the runner on (5, 1), which the jammer on (5, 2) would block.
    game.state.board[5][2] = EMPTY;
    game.state.board[8][5] = JAMMER;
    // Taken before the human's move, since Undo has to take back that move and the computer's
    // reply together.
    const std::string before = cells();
    rightClick(5, 1);
    for (int32_t i = 0; i < 5; ++i) {
        tick();
    }
    ASSERT_EQ(game.state.turn, HUMAN_TURN);
    // Replaces whatever was rolled for the new turn, so the clicks below meet a known die.
    game.state.die = 0;
    rightClick(2, 1); // blocked by (2, 2): the snapshot stays
    leftClick(4, 2);  // a pick
    game.onUndo();
    // Had the blocked attempt saved a new snapshot, Undo would return to the board after the
    // computer's reply and this would fail.
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(game.state.jammerSelected, 0);
}

} // namespace
} // namespace vexlo
