// SPDX-License-Identifier: GPL-3.0-or-later
// The game in words: the sentence of each record line (the browser says the same for the same
// line of text), what a cell holds with its marks, the dice the panel shows, and the follower that
// says only the lines a record gained since the last look.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/levels.h"
#include "core/position.h"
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
        {5, 2, "lane 5, square 2: a jammer, picked, hinted"},
        {7, 4, "lane 7, square 4: empty, hinted"},
        {8, 10, "lane 8, square 10: empty"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cellText(state, c.lane, c.square), c.name);
    }
    // A picked jammer is no longer picked once the pick is given up.
    state.jammerSelected = 0;
    EXPECT_EQ(cellText(state, 5, 2), "lane 5, square 2: a jammer, hinted");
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
        follower.follow(recordOf(lines),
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

} // namespace
} // namespace vexlo
