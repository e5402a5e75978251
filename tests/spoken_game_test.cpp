// SPDX-License-Identifier: GPL-3.0-or-later
// The game in words: the sentence of each record line (the browser says the same for the same
// line of text), what a cell holds with its marks, the dice the panel shows, and the follower that
// says only the lines a record gained since the last look.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/levels.h"
#include "core/position.h"
#include "game_fixture.h"
#include "session/spoken_game.h"

namespace vexlo {
namespace {

int32_t levelId(std::string_view name) {
    return levelIdOf(name);
}

// A record read from its lines of text, as a saved game holds them.
GameRecord recordOf(const std::vector<std::string>& lines) {
    std::string text = std::string(RECORD_MAGIC) + "\nstarted 2026-12-25T20:25:00Z\n";
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    text += "end\n";
    GameRecord record;
    std::string error;
    EXPECT_TRUE(parseRecord(text, levelId, record, error)) << error;
    return record;
}

struct LineCase {
    const char* line;
    const char* sentence; // "" for a line that is not said
};

TEST(SpokenGame, EachRecordLineIsSaidAsTheBrowserSaysIt) {
    const LineCase cases[] = {
        {"roll human 4", "You rolled 4."},
        {"roll computer 1", "The computer rolled 1."},
        {"roll computer 6", "The computer rolled 6."},
        {"move human jammer 2,2 5,5",
         "You moved a jammer from lane 2, square 2 to lane 5, square 5."},
        {"move computer jammer 6,9 2,10",
         "The computer moved a jammer from lane 6, square 9 to lane 2, square 10."},
        {"move human runner 3,1", "You moved the runner from lane 3, square 1."},
        {"move computer runner 4,10", "The computer moved the runner from lane 4, square 10."},
        {"pass human", "You cannot move."},
        {"pass computer", "The computer cannot move."},
        {"undo", "The last move is taken back."},
        {"result human", "You win."},
        {"result computer", "The computer wins."},
        {"level master", ""},
        {"opening 2 5", ""},
    };
    for (const LineCase& c : cases) {
        // Each line where a record may hold it: after the opening roll, or in its place.
        const std::string line = c.line;
        const GameRecord record =
            recordOf(line.starts_with("opening")
                         ? std::vector<std::string>{"level advanced", line}
                         : std::vector<std::string>{"level advanced", "opening 2 5", line});
        ASSERT_GT(record.count, 0) << c.line;
        const Spoken spoken = spokenEntry(record.entries[size_t(record.count - 1)]);
        EXPECT_EQ(filledIn(spoken), c.sentence) << c.line;
        EXPECT_EQ(spoken.silent(), std::string(c.sentence).empty()) << c.line;
    }
}

// A runner's move as the game makes it, said with where it went: its landing or home, and the
// other side's runner it hopped on the way.
class SpokenRunnerMove : public testing::GameFixture {};

TEST_F(SpokenRunnerMove, SaysWhereTheRunnerWentAndWhatItHopped) {
    struct Case {
        std::initializer_list<testing::Placed> board;
        Side mover;
        Move move; // a computer's move; the player's is its runner's cell and the die
        int32_t die;
        const char* sentence;
    };
    const Case cases[] = {
        {{{3, 2, HUMAN_RUNNER}},
         Side::Human,
         {3, 2, 0, 0},
         2,
         "You moved the runner from lane 3, square 2 to square 5."},
        {{{3, 2, HUMAN_RUNNER}, {3, 4, COMPUTER_RUNNER}},
         Side::Human,
         {3, 2, 0, 0},
         2,
         "You moved the runner from lane 3, square 2 over the computer's runner to square 6."},
        {{{3, 2, HUMAN_RUNNER}, {3, 6, COMPUTER_RUNNER}},
         Side::Human,
         {3, 2, 0, 0},
         2,
         "You moved the runner from lane 3, square 2 to square 5."},
        {{{4, 9, HUMAN_RUNNER}},
         Side::Human,
         {4, 9, 0, 0},
         3,
         "You moved the runner from lane 4, square 9 home."},
        {{{4, 8, HUMAN_RUNNER}, {4, 10, COMPUTER_RUNNER}},
         Side::Human,
         {4, 8, 0, 0},
         2,
         "You moved the runner from lane 4, square 8 over the computer's runner home."},
        {{{5, 6, COMPUTER_RUNNER}},
         Side::Computer,
         {5, 6, 5, 3},
         2,
         "The computer moved the runner from lane 5, square 6 to square 3."},
        {{{5, 6, COMPUTER_RUNNER}, {5, 5, HUMAN_RUNNER}},
         Side::Computer,
         {5, 6, 5, 3},
         1,
         "The computer moved the runner from lane 5, square 6 over your runner to square 3."},
        {{{5, 2, COMPUTER_RUNNER}},
         Side::Computer,
         {5, 2, 5, 0},
         3,
         "The computer moved the runner from lane 5, square 2 home."},
        {{{5, 2, COMPUTER_RUNNER}, {5, 1, HUMAN_RUNNER}},
         Side::Computer,
         {5, 2, 5, 0},
         1,
         "The computer moved the runner from lane 5, square 2 over your runner home."},
    };
    for (const Case& c : cases) {
        humanToMove(testing::START_POSITION, c.die);
        game.state.board = testing::boardWith(c.board);
        if (c.mover == Side::Human) {
            EXPECT_NE(game.moveHumanRunner(c.move.fromLane, c.move.fromSquare),
                      RunnerMoveResult::BLOCKED);
        } else {
            game.applyComputerMove(c.move, c.die);
        }
        ASSERT_GT(game.record.count, 0);
        EXPECT_EQ(filledIn(spokenEntry(game.record.entries[size_t(game.record.count - 1)])),
                  c.sentence);
    }
}

TEST_F(SpokenRunnerMove, HintSaysItsMoveWithTheRunnersWay) {
    humanToMove(testing::START_POSITION, 2);
    game.state.board = testing::boardWith(
        {{3, 2, HUMAN_RUNNER}, {4, 9, HUMAN_RUNNER}, {5, 3, JAMMER}, {3, 4, COMPUTER_RUNNER}});
    EXPECT_TRUE(spokenHint(game.state).silent());
    game.state.hintMove = Move{3, 2, 0, 0}; // a runner's mark is its cell alone
    EXPECT_EQ(filledIn(spokenHint(game.state)),
              "Hint: move the runner from lane 3, square 2 to square 6.");
    game.state.hintMove = Move{4, 9, 0, 0};
    EXPECT_EQ(filledIn(spokenHint(game.state)),
              "Hint: move the runner from lane 4, square 9 home.");
    game.state.hintMove = Move{5, 3, 8, 6};
    EXPECT_EQ(filledIn(spokenHint(game.state)),
              "Hint: move the jammer from lane 5, square 3 to lane 8, square 6.");
    game.state.turn = COMPUTER_TURN;
    EXPECT_TRUE(spokenHint(game.state).silent()) << "Hint speaks on the player's turn only";
}

TEST(SpokenGame, ACellSaysWhatItHoldsAndItsMarks) {
    GameState state;
    static_cast<Position&>(state) = startingPosition(Side::Human);
    state.board[1][4] = HUMAN_MOVED_JAMMER;
    state.board[8][6] = COMPUTER_MOVED_JAMMER;
    state.board[3][5] = CLOSED_TO_HUMAN;
    state.board[4][5] = CLOSED_TO_COMPUTER;
    state.jammerSelected = 1;
    state.selectedJammerCell = cellIndex(5, 2);
    state.hintMove = Move{5, 2, 7, 4};
    const struct {
        int32_t lane;
        int32_t square;
        const char* name;
    } cases[] = {
        {1, 1, "lane 1, square 1: empty"},
        {2, 1, "lane 2, square 1: your runner"},
        {7, 10, "lane 7, square 10: the computer's runner"},
        {3, 2, "lane 3, square 2: a jammer"},
        {6, 9, "lane 6, square 9: a jammer"},
        {1, 4, "lane 1, square 4: a jammer you just moved"},
        {8, 6, "lane 8, square 6: a jammer the computer just moved"},
        {3, 5, "lane 3, square 5: empty, closed to your jammers"},
        {4, 5, "lane 4, square 5: empty, closed to the computer's jammers"},
        {5, 2, "lane 5, square 2: a jammer, picked, Hint moves from here"},
        {7, 4, "lane 7, square 4: empty, Hint moves here"},
        {8, 10, "lane 8, square 10: empty"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cellText(state, c.lane, c.square), c.name);
    }
    // A picked jammer is no longer picked once the pick is given up.
    state.jammerSelected = 0;
    EXPECT_EQ(cellText(state, 5, 2), "lane 5, square 2: a jammer, Hint moves from here");
}

TEST(SpokenGame, ThePanelShowsTheLastRollsDice) {
    GameState state;
    state.die = 2;
    const struct {
        std::vector<std::string> lines;
        int32_t human;
        int32_t computer;
    } cases[] = {
        {{}, 0, 0},
        {{"level advanced"}, 0, 0},
        {{"level advanced", "opening 2 5"}, 5, 2},
        {{"level advanced", "opening 2 5", "roll human 3"}, 3, 0},
        {{"opening 2 5", "roll human 3", "move human runner 3,1", "roll computer 6"}, 0, 6},
        // A level changed after the roll leaves its die on show.
        {{"opening 2 5", "roll computer 4", "level expert"}, 0, 4},
        // Undo shows the player's die again, the one their taken-back move was made with.
        {{"opening 2 5", "roll human 3", "move human runner 3,1", "roll computer 6",
          "move computer runner 4,10", "roll human 1", "undo"},
         3,
         0},
    };
    for (const auto& c : cases) {
        const ShownDice dice = shownDice(recordOf(c.lines), state);
        EXPECT_EQ(dice.human, c.human) << c.lines.size();
        EXPECT_EQ(dice.computer, c.computer) << c.lines.size();
    }
}

TEST(SpokenGame, ThePanelsValuesAreLabelled) {
    GameState state;
    static_cast<Position&>(state) = startingPosition(Side::Human);
    state.humanHome = 2;
    state.humanPips = 41;
    state.humanJammersAhead = 3;
    state.computerPips = 54;
    state.computerJammersAhead = 6;
    std::vector<std::string> said;
    for (const Spoken& value : panelValues(recordOf({"opening 2 5", "roll human 3"}), state)) {
        said.push_back(filledIn(value));
    }
    EXPECT_EQ(said, (std::vector<std::string>{
                        "Your die: 3",
                        "The computer's die: none",
                        "Your home: 2 of 6 runners",
                        "The computer's home: 0 of 6 runners",
                        "Your race count: 41 squares to go, 3 jammers ahead",
                        "The computer's race count: 54 squares to go, 6 jammers ahead",
                    }));
}

// What the follower says at each look, one string of sentences a look.
std::vector<std::string> follow(const std::vector<std::vector<std::string>>& looks) {
    RecordFollower follower;
    std::vector<std::string> said;
    for (const auto& lines : looks) {
        std::string now;
        follower.follow(recordOf(lines), GameState{},
                        [&now](const Spoken& spoken) { now += filledIn(spoken) + " "; });
        said.push_back(now);
    }
    return said;
}

TEST(SpokenGame, TheFollowerSaysOnlyTheNewLinesOfAGameThatGoesOn) {
    const std::vector<std::string> start = {"level advanced", "opening 2 5"};
    const std::vector<std::string> rolled = {"level advanced", "opening 2 5", "roll human 3"};
    const std::vector<std::string> replied = {"level advanced",  "opening 2 5",
                                              "roll human 3",    "move human runner 3,1",
                                              "roll computer 6", "pass computer"};
    EXPECT_EQ(follow({start, rolled, rolled, replied}),
              (std::vector<std::string>{
                  "", "You rolled 3. ", "",
                  "You moved the runner from lane 3, square 1. The computer rolled 6. The "
                  "computer cannot move. "}));
    // Before the first look nothing was seen: nothing is said, however much the record holds.
    EXPECT_EQ(follow({replied}), (std::vector<std::string>{""}));
    // A new game starts afresh, and goes on from there.
    EXPECT_EQ(follow({replied, start, rolled}),
              (std::vector<std::string>{"", "", "You rolled 3. "}));
    // A game opened in place of the one played does not go on from it, even when it is longer.
    const std::vector<std::string> opened = {
        "level advanced", "opening 4 1",           "roll computer 2", "move computer runner 5,10",
        "roll human 6",   "move human runner 2,1", "roll computer 1"};
    EXPECT_EQ(follow({rolled, opened}), (std::vector<std::string>{"", ""}));
}

TEST(SpokenGame, TheFollowerSaysHintsMoveOnceEachTimeItIsMarked) {
    const GameRecord record = recordOf({"level advanced", "opening 2 5", "roll human 3"});
    GameState state;
    static_cast<Position&>(state) = startingPosition(Side::Human);
    state.turn = HUMAN_TURN;
    state.die = 2;
    state.board[4][2] = EMPTY; // the runner's way open
    RecordFollower follower;
    const auto look = [&] {
        std::string now;
        follower.follow(record, state, [&now](const Spoken& spoken) { now += filledIn(spoken); });
        return now;
    };
    EXPECT_EQ(look(), "");
    state.hintMove = Move{4, 1, 0, 0};
    EXPECT_EQ(look(), "Hint: move the runner from lane 4, square 1 to square 4.");
    EXPECT_EQ(look(), "") << "a mark that stays is said once";
    state.hintMove = Move{};
    EXPECT_EQ(look(), "");
    state.hintMove = Move{4, 1, 0, 0};
    EXPECT_EQ(look(), "Hint: move the runner from lane 4, square 1 to square 4.");
}

} // namespace
} // namespace vexlo
