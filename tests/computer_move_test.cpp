// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "ai_fixture.h"
#include "core/levels.h"
#include "core/menu.h"

namespace vexlo {
namespace {

using testing::boardOf;
using testing::boardWith;
using testing::START_POSITION;

// Checks how the computer opponent chooses and plays a move, and that the table of levels is
// consistent. chooseComputerMove takes the level from the view, decides whether the move is a weak
// one, advances levelCycle and leaves the choice and its scores in game.state. playComputerMove
// also changes the board and counters and draws through the view, or passes when no candidate is
// accepted. The tests set state fields by hand, make the call and read back the state and the
// recorded view calls.
class ComputerMoveTest : public testing::OpponentFixture {};

// A row added to the table of levels must not take another command's id, another level's name
// or the access key of another item of the Level menu.
TEST(LevelTable, EachLevelHasItsOwnIdNameAndAccessKeyAndASchedule) {
    // Starts with the ids already in use, from the main frame and the Game and Help menus, so a
    // level's id that fails to insert below means a clash.
    std::set<int32_t> ids{IDR_MAINFRAME};
    for (const std::span<const MenuItem> items :
         {std::span<const MenuItem>(GAME_MENU_ITEMS), std::span<const MenuItem>(HELP_MENU_ITEMS)}) {
        for (const MenuItem& item : items) {
            if (item.id != SEPARATOR) {
                ids.insert(item.id);
            }
        }
    }
    std::set<std::string_view> names;
    std::set<char> keys;
    for (const LevelInfo& level : LEVELS) {
        SCOPED_TRACE(level.name);
        EXPECT_NE(level.id, SEPARATOR);
        EXPECT_TRUE(ids.insert(level.id).second) << "the id " << level.id << " is taken";
        EXPECT_TRUE(names.insert(level.name).second);
        EXPECT_FALSE(level.name.empty());
        for (const char c : level.name) {
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(c))) << "a name is one word";
        }
        const std::string text = level.menuText;
        const size_t key = text.find('&');
        ASSERT_LT(key + 1, text.size()) << "a menu text has an access key";
        EXPECT_TRUE(keys.insert(static_cast<char>(std::tolower(text[key + 1]))).second) << text;
        EXPECT_GE(level.weakAbove, 0);
        EXPECT_LE(level.weakAbove, LEVEL_CYCLE_LENGTH);
    }
}

TEST_F(ComputerMoveTest, LevelScheduleOverFourteenMoves) {
    struct Case {
        int32_t level;
        const char* weak; // move 1..14, 'w' for a weak move
    } cases[] = {
        {ID_LEVEL_BEGINNER, ".wwwwwwwwwwwww"},
        {ID_LEVEL_INTERMEDIATE, "...wwww..wwww."},
        {ID_LEVEL_ADVANCED, ".....ww....ww."},
        {ID_LEVEL_EXPERT, ".............."},
    };
    for (const Case& c : cases) {
        // levelCycle carries over from one choice to the next, so each level starts from a fresh
        // state. The weak moves then repeat every six: at ID_LEVEL_ADVANCED they are moves 6 and
        // 7, then 12 and 13.
        game.state = GameState{};
        view.level = c.level;
        std::string seen;
        for (int32_t move = 0; move < 14; ++move) {
            game.state.board = boardOf(START_POSITION);
            game.state.computerMoveCount = move;
            opponent.chooseComputerMove(0);
            seen += game.state.weakMove == 1 ? 'w' : '.';
        }
        EXPECT_EQ(seen, c.weak) << "level " << c.level;
        EXPECT_EQ(game.state.levelCycle, 14 % 6) << "the cycle advances at every level";
    }
}

TEST_F(ComputerMoveTest, LevelChangeTakesEffectAtTheNextMove) {
    view.level = ID_LEVEL_EXPERT;
    game.state.levelCycle = 5;
    game.state.computerMoveCount = 8;
    game.state.board = boardOf(START_POSITION);
    // The expert level yields no weak move but still advances the cycle from 5 to 6. The next
    // choice reads the new level, is weak at 6 and wraps the cycle to 1.
    opponent.chooseComputerMove(0);
    EXPECT_EQ(game.state.weakMove, 0);
    view.level = ID_LEVEL_ADVANCED; // cycle is now 6
    opponent.chooseComputerMove(0);
    EXPECT_EQ(game.state.weakMove, 1);
    EXPECT_EQ(game.state.levelCycle, 1);
}

TEST_F(ComputerMoveTest, RecordsForTheNextSearch) {
    game.state.board = boardWith({{4, 3, COMPUTER_RUNNER}, {5, 4, HUMAN_RUNNER}, {6, 6, JAMMER}});
    opponent.chooseComputerMove(2);
    // The runner goes from lane 4, square 3 to square 0, past the playable squares 1 to 10, which
    // is how a runner gets home.
    EXPECT_EQ(game.state.bestMove, (Move{4, 3, 4, 0}));
    EXPECT_EQ(game.state.scoreC, game.state.scoreA);
    EXPECT_EQ(game.state.scoreD, game.state.scoreB);
    EXPECT_EQ(game.state.lastContact, game.state.bestContact);
    // Fixed values are needed too, as the pairs above would also agree if none of them had been
    // written.
    EXPECT_EQ(game.state.scoreA, 0.0f);
    EXPECT_EQ(game.state.scoreB, 7.0f);
}

TEST_F(ComputerMoveTest, PlaysTheChosenMoveThroughTheApplyOperations) {
    humanToMove(START_POSITION, 0);
    game.state.turn = COMPUTER_TURN;
    game.state.undo.used = 1;
    game.playComputerMove(0);
    EXPECT_EQ(game.state.board[2][9], CLOSED_TO_HUMAN);
    EXPECT_EQ(game.state.board[1][8], COMPUTER_MOVED_JAMMER);
    EXPECT_EQ(game.state.lastMoveWasJammer, 1);
    EXPECT_EQ(game.state.computerMoveCount, 1);
    EXPECT_EQ(game.state.undo.used, 0);
    // Order counts here: the calls are joined in the order they were made, origin first, then
    // destination, then the trace.
    EXPECT_EQ(view.joined(), "paintClosedToHumanOrigin 2 9|paintComputerMovedJammer 1 8|"
                             "traceComputerJammerMove 0");
}

TEST_F(ComputerMoveTest, SixthRunnerHomeSetsComputerWon) {
    humanToMove(START_POSITION, 0);
    game.state.board = boardWith({{4, 1, COMPUTER_RUNNER}, {5, 4, HUMAN_RUNNER}});
    // Five are home already, so the runner on square 1 makes the sixth.
    game.state.computerHome = 5;
    game.state.undo.used = 1;
    game.playComputerMove(3);
    EXPECT_EQ(game.state.computerWon, 1);
    EXPECT_EQ(game.state.computerHome, 6);
    EXPECT_EQ(game.state.undo.used, 0);
}

TEST_F(ComputerMoveTest, NoAcceptedCandidateMeansAPass) {
    humanToMove(testing::COMPUTER_STUCK, 0);
    game.state.turn = COMPUTER_TURN;
    game.state.computerHome = 5;
    // Differs from the live count of 5, so the check below proves that a pass still copies that
    // count into the undo record.
    game.state.undo.computerHome = 3;
    game.state.lastMoveWasJammer = 1;
    game.state.runnerTrailLane = 3;
    game.state.runnerTrailFrom = 9;
    game.state.runnerTrailTo = 7;
    game.state.undo.used = 1;
    const Board before = game.state.board;
    game.playComputerMove(0);
    EXPECT_TRUE(game.state.bestMove.isNone());
    EXPECT_EQ(notationOf(game.state.board), notationOf(before));
    // A move of zeros points at lane 0, square 0, so playing it like a real one would overwrite
    // this corner.
    EXPECT_EQ(game.state.board[0][0], CORNER);
    EXPECT_EQ(game.state.undo.computerHome, 5);
    EXPECT_EQ(game.state.computerMoveCount, 0);
    EXPECT_EQ(game.state.lastMoveWasJammer, 0);
    EXPECT_EQ(game.state.runnerTrailFrom, game.state.runnerTrailTo);
    EXPECT_EQ(game.state.undo.used, 0);
    EXPECT_TRUE(view.calls.empty()) << view.joined();
}

} // namespace
} // namespace vexlo
