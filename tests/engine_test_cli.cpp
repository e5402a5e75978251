// SPDX-License-Identifier: GPL-3.0-or-later
// The vexlo-engine program itself: what each command prints on known positions, and that every
// malformed input is refused with status 2, one line on standard error and nothing on standard
// output.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ai/master_search.h"
#include "core/levels.h"
#include "core/notation.h"
#include "core/perft.h"
#include "engine/commands.h"
#include "game_fixture.h"
#include "spawned_program.h"

namespace vexlo {
namespace {

using testing::boardWith;
using testing::START_POSITION;

using EngineRun = testing::ProgramRun;
using testing::slurp;
using testing::StandardOutput;

// Runs the program with these arguments, its two streams caught unless `output` says otherwise.
EngineRun engine(const std::vector<std::string>& args,
                 StandardOutput output = StandardOutput::Caught) {
    // Each call starts a fresh process, so nothing carries over from one run to the next except
    // the files a command writes.
    return testing::runProgram(VEXLO_ENGINE_PATH, args, output);
}

// The start position with some cells changed.
std::string startWith(std::initializer_list<testing::Placed> cells) {
    // The result goes back to notation without a check of the rules here. The refusal cases depend
    // on that: they build boards with 11 or 13 jammers, or with a runner in an outer lane, and
    // leave it to the program to object.
    Board board = testing::boardOf(START_POSITION);
    for (const testing::Placed& cell : cells) {
        // The cells are written in the order given, so a cell named twice keeps its last code.
        // Indices are lane first, then square, both counted from 1, while the notation runs the
        // other way: one row of eight characters for each square.
        board[cell.lane][cell.square] = cell.code;
    }
    return notationOf(board);
}
std::string startWith(int32_t lane, int32_t square, int32_t code) {
    return startWith({{lane, square, code}});
}

// A folder of the test's own under the temporary folder, removed with all it holds; its path is
// empty when none could be made.
struct ScratchFolder {
    // mkdtemp writes the chosen name over the six X characters, so it needs a writable buffer of
    // the test's own. The path is set only after success; a test has to check that it is not empty
    // before building file names from it.
    explicit ScratchFolder(const std::string& prefix) {
        std::string pattern = ::testing::TempDir() + prefix + "-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    // The error_code form of remove_all reports failure without a filesystem exception, which must
    // not leave a destructor. The check for an empty path keeps a folder that was never made out
    // of the removal.
    ~ScratchFolder() {
        if (!path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    }
    // Two copies would own the same folder, and the first to go would delete the files the other
    // still uses. Deleting the copy operations also means that no move operations are generated.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string path;
};

// Every line a JSON object of its own.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// No computerMoveCount is passed, so the program takes this as the computer's first move of the
// game. That is why beginner and expert must give the same line for each face.
TEST(EngineCli, ComputerInTheStartPositionPlaysTheKnownFirstMoves) {
    // The four numbers are the lane and square left, then the lane and square reached. A jammer
    // steps diagonally, one step for each pip, and turns at the side. With face 6 the one on 2,9
    // goes 1,8, 2,7, 3,6, 4,5, 5,4 and lands on 6,3.
    const char* expected[] = {
        R"({"move":[2,9,1,8],"score":3.75,)", R"({"move":[3,9,1,7],"score":3.75,)",
        R"({"move":[4,9,1,6],"score":3.75,)", R"({"move":[2,9,6,5],"score":4,)",
        R"({"move":[2,9,7,4],"score":4.75,)", R"({"move":[2,9,6,3],"score":5.25,)",
    };
    // The die key counts from 0, so die=0 is face 1 and die=5 is face 6. The same number indexes
    // the table of expected moves.
    for (int32_t die = 0; die <= 5; ++die) {
        for (const char* level : {"beginner", "expert"}) {
            const EngineRun run = engine({"computer", START_POSITION, "die=" + std::to_string(die),
                                          "level=" + std::string(level)});
            SCOPED_TRACE("face " + std::to_string(die + 1) + " " + level);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
            // The first move of a game is never weak and leaves the schedule alone; no runner
            // moved, so the pips stay at 60 and all six lanes are in contact.
            EXPECT_EQ(run.out, std::string(expected[die]) +
                                   R"("weakMove":0,"levelCycle":1,"scoreA":60,"scoreB":60,)"
                                   R"("scoreC":60,"scoreD":60,"lastContact":6})"
                                   "\n");
        }
    }
}

TEST(EngineCli, ComputerFollowsTheLevelScheduleFromTheKeys) {
    // Second move of the game or later at Advanced: cycle positions 5 and 6 are weak.
    const EngineRun weak =
        engine({"computer", START_POSITION, "computerMoveCount=3", "levelCycle=5"});
    // The level is left out in this run, so it also pins Advanced as the default. The weak move
    // still moves the cycle on, from 5 to 6.
    EXPECT_EQ(weak.status, 0) << weak.err;
    EXPECT_NE(weak.out.find(R"("weakMove":1,"levelCycle":6,)"), std::string::npos) << weak.out;
    // The cycle runs from 1 to 6, and position 6 is followed by 1, never by 7, which the program
    // would refuse as input on the next call. Expert does not play a weak move at this position,
    // unlike Advanced.
    const EngineRun wraps =
        engine({"computer", START_POSITION, "computerMoveCount=3", "levelCycle=6", "level=expert"});
    EXPECT_NE(wraps.out.find(R"("weakMove":0,"levelCycle":1,)"), std::string::npos) << wraps.out;
}

TEST(EngineCli, HintInTheStartPositionAdvisesTheMirroredMoves) {
    // For faces 2 to 6 these are the computer's moves with each square s turned into 11 - s:
    // [3,9,1,7] becomes [3,2,1,4]. Face 1 is the exception. The mirror image of [2,9,1,8] would
    // end on 1,3, but the advice ends on 1,1 with the same score of 3.75.
    const char* expected[] = {
        R"({"move":[2,2,1,1],"score":3.75})", R"({"move":[3,2,1,4],"score":3.75})",
        R"({"move":[4,2,1,5],"score":3.75})", R"({"move":[2,2,6,6],"score":4})",
        R"({"move":[2,2,7,7],"score":4.75})", R"({"move":[2,2,6,8],"score":5.25})",
    };
    for (int32_t die = 0; die <= 5; ++die) {
        const EngineRun run = engine({"hint", START_POSITION, "die=" + std::to_string(die)});
        EXPECT_EQ(run.status, 0) << run.err;
        // Unlike the computer command, hint closes its object right after the score. Comparing the
        // whole line makes sure that no level or pip fields slip into it.
        EXPECT_EQ(run.out, std::string(expected[die]) + "\n") << "face " << die + 1;
    }
}

TEST(EngineCli, HintGivesARunnerMoveWithAllFourFields) {
    // The human's runner on lane 3 square 9 bears off with face 2 (toSquare 11), its last
    // runner on the board: the home bonus makes that the advice.
    const std::string board = notationOf(boardWith({
        {3, 9, HUMAN_RUNNER},
        {5, 5, COMPUTER_RUNNER},
        {8, 1, JAMMER},
        {8, 2, JAMMER},
        {8, 3, JAMMER},
        {8, 4, JAMMER},
        {8, 5, JAMMER},
        {8, 6, JAMMER},
        {8, 7, JAMMER},
        {8, 8, JAMMER},
        {8, 9, JAMMER},
        {8, 10, JAMMER},
        {1, 1, JAMMER},
        {1, 2, JAMMER},
    }));
    // Ten jammers fill lane 8 and two stand in lane 1. They make up the twelve a position must
    // have, since the program refuses 11 or 13, and they leave lane 3 clear for the runner.
    const EngineRun run = engine({"hint", board, "die=1"});
    EXPECT_EQ(run.status, 0) << run.err;
    // These 21 characters reach just past the move, into the name of the next field, so the score
    // itself is not pinned. A runner stays in its lane, so the lane appears twice, and square 11
    // is one past the last square of the board.
    EXPECT_EQ(run.out.substr(0, 21), R"({"move":[3,9,3,11],"s)") << run.out;
}

// Every free cell closed to the computer, twelve jammers in a row across square 5 and the
// corners, and the one computer runner held by the jammer below it: each jammer walk ends on a
// cell coded 3, which the computer may not take, and no runner can move.
std::string closedEverywhere() {
    Board board;
    for (int32_t lane = 1; lane <= 8; ++lane) {
        for (int32_t square = 1; square <= 10; ++square) {
            // Square 5 gives eight jammers, one in each lane, and the four corners below bring the
            // total to the twelve that a legal position needs.
            board[lane][square] = square == 5 ? JAMMER : CLOSED_TO_COMPUTER;
        }
    }
    // The type of the first pair settles the element type of the list, so the other three can be
    // plain braces.
    for (const auto& [lane, square] : {std::pair{1, 1}, {8, 1}, {1, 10}, {8, 10}}) {
        board[lane][square] = JAMMER;
    }
    // The runners replace closed cells, so they have to be set after the fill. Neither lands on a
    // jammer, which keeps the count at twelve. The computer runs towards lower squares, and the
    // jammer on 3,5 stands directly in front of its runner on 3,6.
    board[3][6] = COMPUTER_RUNNER;
    board[4][1] = HUMAN_RUNNER;
    return notationOf(board);
}

TEST(EngineCli, NoAcceptedCandidateGivesZerosAndMinusHundred) {
    const EngineRun candidates = engine({"candidates", "computer", closedEverywhere(), "die=0"});
    ASSERT_EQ(candidates.status, 0) << candidates.err;
    const std::vector<std::string> lines = linesOf(candidates.out);
    // Without this check an empty list would pass, because the loop below would have nothing to
    // test. Rejected candidates must still be printed.
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_NE(line.find(R"("accepted":false)"), std::string::npos) << line;
    }
    // Having no move to play is a normal answer with status 0, not an error. Callers recognise it
    // by the zeros, which cannot be a real move since lanes and squares start at 1.
    const EngineRun run = engine({"computer", closedEverywhere(), "die=0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, 33), R"({"move":[0,0,0,0],"score":-100,"w)") << run.out;
}

TEST(EngineCli, TargetsListTheWalksOfTheKnownCases) {
    // The arguments are those that follow the board: the die key, then the lane and square of the
    // jammer. The expected text is the complete output, so the order of the targets, by lane and
    // then by square, is part of the check.
    struct Case {
        std::string board;
        std::vector<std::string> args;
        std::string expected;
    };
    // Eleven jammers out of the way in lanes 7 and 8 make up the dozen.
    Board far = boardWith({{2, 5, JAMMER}, {7, 1, JAMMER}});
    // Lane 8 holds ten jammers here and 7,1 the eleventh; the one on 2,5 does the walking. Its
    // three steps to 3,4 go 1,6, 2,5, 3,4, so the cell it has just left counts as free during the
    // walk.
    for (int32_t square = 1; square <= 10; ++square) {
        far[8][square] = JAMMER;
    }
    // The jammer on 3,3 can reach 3,5 in two steps by way of 4,4 or of 2,4, so that target shows
    // two paths but prints one of them. The jammers on 5,5 and 1,5 stand just beyond those two
    // cells and stop the walk from going straight on.
    Board twice = boardWith({{3, 3, JAMMER}, {5, 5, JAMMER}, {1, 5, JAMMER}});
    // Starting at square 2 leaves nine jammers in lane 8. With the three placed above that makes
    // twelve, where a loop from 1 would make thirteen and have the board refused.
    for (int32_t square = 2; square <= 10; ++square) {
        twice[8][square] = JAMMER;
    }
    const Case cases[] = {
        {START_POSITION,
         {"die=0", "2", "2"},
         "{\"to\":[1,1],\"paths\":1,\"first\":[[1,1]]}\n"
         "{\"to\":[1,3],\"paths\":1,\"first\":[[1,3]]}\n"
         "{\"to\":[3,3],\"paths\":1,\"first\":[[3,3]]}\n"},
        {START_POSITION,
         {"die=1", "2", "2"},
         "{\"to\":[2,4],\"paths\":1,\"first\":[[1,3],[2,4]]}\n"
         "{\"to\":[4,4],\"paths\":1,\"first\":[[3,3],[4,4]]}\n"},
        {START_POSITION,
         {"die=5", "2", "2"},
         "{\"to\":[6,6],\"paths\":1,\"first\":[[1,1],[2,2],[3,3],[4,4],[5,5],[6,6]]}\n"
         "{\"to\":[6,8],\"paths\":1,\"first\":[[1,3],[2,4],[3,5],[4,6],[5,7],[6,8]]}\n"
         "{\"to\":[8,8],\"paths\":1,\"first\":[[3,3],[4,4],[5,5],[6,6],[7,7],[8,8]]}\n"},
        {notationOf(far),
         {"die=2", "2", "5"},
         "{\"to\":[3,2],\"paths\":1,\"first\":[[1,4],[2,3],[3,2]]}\n"
         "{\"to\":[3,4],\"paths\":1,\"first\":[[1,6],[2,5],[3,4]]}\n"
         "{\"to\":[3,6],\"paths\":1,\"first\":[[1,4],[2,5],[3,6]]}\n"
         "{\"to\":[3,8],\"paths\":1,\"first\":[[1,6],[2,7],[3,8]]}\n"
         "{\"to\":[5,2],\"paths\":1,\"first\":[[3,4],[4,3],[5,2]]}\n"
         "{\"to\":[5,8],\"paths\":1,\"first\":[[3,6],[4,7],[5,8]]}\n"},
        {notationOf(twice),
         {"die=1", "3", "3"},
         "{\"to\":[1,1],\"paths\":1,\"first\":[[2,2],[1,1]]}\n"
         "{\"to\":[1,3],\"paths\":1,\"first\":[[2,4],[1,3]]}\n"
         "{\"to\":[3,5],\"paths\":2,\"first\":[[4,4],[3,5]]}\n"
         "{\"to\":[5,1],\"paths\":1,\"first\":[[4,2],[5,1]]}\n"
         "{\"to\":[5,3],\"paths\":1,\"first\":[[4,4],[5,3]]}\n"},
        // Every cell it reaches is closed, not empty: no line at all.
        {closedEverywhere(), {"die=0", "1", "5"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"targets", c.board};
        // The die key comes before the lane and square here, so the program has to tell keys from
        // plain arguments while reading them.
        args.insert(args.end(), c.args.begin(), c.args.end());
        const EngineRun run = engine(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.expected) << c.board;
    }
}

TEST(EngineCli, CandidatesEndWithTheChoiceTheSearchReports) {
    // This board carries the codes 1 and 3, the human's moved jammer and the cells closed to the
    // computer. It suits the computer's turn; hint would refuse it.
    const std::string midgame =
        "..J.R3B./.....31./.....3.J/J....R../..R..BJJ/.....3../J....3JJ/..J..J../..JB.3../"
        "..B..3R.";
    // This one carries 2 and 4, the codes for the computer's moved jammer and the cells closed to
    // the human, so it can be given to hint but not to computer. Exchanging the two boards would
    // end both runs with status 2.
    const std::string late =
        ".J..4..J/....4.../..J.4.../...J4.2./....B.../....4RJ./J..JJ.RJ/....4..J/..J.4.../"
        "....4...";
    struct Case {
        const char* side;
        std::string board;
        const char* prefix; // what the choice command prints before the move
        const char* command;
    };
    const Case cases[] = {
        {"computer", START_POSITION, "", "computer"},
        {"computer", midgame, "", "computer"},
        {"hint", START_POSITION, "", "hint"},
        {"hint", late, "", "hint"},
    };
    for (const Case& c : cases) {
        for (int32_t die = 0; die <= 5; ++die) {
            SCOPED_TRACE(std::string(c.side) + " face " + std::to_string(die + 1) + " " + c.board);
            const std::string dieKey = "die=" + std::to_string(die);
            const EngineRun candidates = engine({"candidates", c.side, c.board, dieKey});
            const EngineRun choice = engine({c.command, c.board, dieKey});
            ASSERT_EQ(candidates.status, 0) << candidates.err;
            ASSERT_EQ(choice.status, 0) << choice.err;
            // The last accepted candidate is the choice, with the same move and score.
            std::string lastAccepted;
            // The loop does not stop at the first match. Each accepted line replaces the one
            // before, so what remains at the end is the last accepted candidate, whatever rejected
            // ones follow it.
            for (const std::string& line : linesOf(candidates.out)) {
                ASSERT_EQ(line.rfind("{\"move\":[", 0), 0u) << line;
                if (line.find(R"(,"accepted":true})") != std::string::npos) {
                    // Cutting off the tail leaves an open object such as
                    // {"move":[2,9,1,8],"score":3.75 with no closing brace. It is then a prefix of
                    // both answers: computer goes on with a comma and more fields, hint closes the
                    // brace there.
                    lastAccepted =
                        line.substr(0, line.size() - std::string(R"(,"accepted":true})").size());
                }
            }
            // An empty string is a prefix of every output, so without this check the comparison
            // below would pass when no candidate was accepted.
            ASSERT_FALSE(lastAccepted.empty());
            EXPECT_EQ(choice.out.substr(0, lastAccepted.size()), lastAccepted);
        }
    }
}

TEST(EngineCli, SelfPlayAndBenchPrintOneSummaryLine) {
    // Every greedy level of the table; Master's self-play has a test of its own.
    for (const LevelInfo& info : LEVELS) {
        if (info.looksAhead) {
            continue;
        }
        const std::string level(info.name);
        const EngineRun run = engine(
            {"selfplay", "--games", "3", "--level", level, "--start-time", "5000", "--seed", "11"});
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.rfind(R"({"games":3,"level":")" + level + "\"", 0), 0u) << run.out;
        EXPECT_EQ(linesOf(run.out).size(), 1u);
        // Three games with none unfinished means that each was played to a result before the move
        // limit.
        EXPECT_NE(run.out.find(R"("unfinished":0,)"), std::string::npos) << run.out;
    }
    // The two runs are separate processes, so equal signatures show that the benchmark's result
    // does not depend on anything that varies between processes. The times are free to differ and
    // are not compared.
    const EngineRun first = engine({"bench"});
    const EngineRun second = engine({"bench"});
    ASSERT_EQ(first.status, 0) << first.err;
    const auto signature = [](const std::string& out) {
        // The slice takes the 13 characters of the key with its opening quote and the 17 that
        // follow. A missing key gives an empty string, which the check below rejects; two missing
        // signatures would otherwise compare equal.
        const size_t at = out.find(R"("signature":")");
        return at == std::string::npos ? std::string() : out.substr(at, 30);
    };
    EXPECT_FALSE(signature(first.out).empty()) << first.out;
    EXPECT_EQ(signature(first.out), signature(second.out));
}

TEST(EngineCli, MatchPrintsOneLineNamingThePlayersAndTheDice) {
    // The first case leaves the option out and must still print "fair", which pins the default.
    // The others check that a given name is the one printed.
    const struct {
        const char* dice; // nullptr: the default
        const char* named;
    } cases[] = {{nullptr, "fair"}, {"fair", "fair"}, {"clock", "clock"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        std::vector<std::string> args = {"match", "--a",       "advanced", "--b",
                                         "hint",  "--games",   "5",        "--seed",
                                         "3",     "--threads", "2"};
        if (c.dice != nullptr) {
            args.insert(args.end(), {"--dice", c.dice});
        }
        const EngineRun run = engine(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        ASSERT_EQ(linesOf(run.out).size(), 1u) << run.out;
        // The head ends at the first "aWins" key, the total. The reads below that start at the
        // beginning of the line rely on the totals coming before the splits, which repeat the same
        // key names.
        const std::string head = R"({"a":"advanced","b":"hint","dice":")" + std::string(c.named) +
                                 R"(","seed":3,"games":5,"aWins":)";
        EXPECT_EQ(run.out.rfind(head, 0), 0u) << run.out;
        // The share lies in its interval, and each split is A's games from one side.
        const auto number = [&](const std::string& key, size_t from = 0) {
            const size_t at = run.out.find("\"" + key + "\":", from);
            EXPECT_NE(at, std::string::npos) << key;
            return at == std::string::npos ? -1.0 : std::stod(run.out.substr(at + key.size() + 3));
        };
        const double aWins = number("aWins");
        const double bWins = number("bWins");
        // The counts are small whole numbers, which a double holds exactly, so they can be
        // compared without a tolerance.
        EXPECT_EQ(aWins + bWins + number("unfinished"), 5.0);
        // Unfinished games count for neither player and are left out of the divisor. With 3 wins
        // against 1 and one game unfinished the share is 0.75, not 0.6.
        EXPECT_NEAR(number("aShare"), aWins / (aWins + bWins), 1e-4);
        EXPECT_LE(number("aShareLow"), number("aShare"));
        EXPECT_GE(number("aShareHigh"), number("aShare"));
        // Five games cannot be split evenly between the two sides, and the odd one goes to A at
        // the bottom: 3 and 2. These positions are also where the reads for each split begin.
        const size_t bottom = run.out.find(R"("aBottom":{"games":3,)");
        const size_t top = run.out.find(R"("aTop":{"games":2,)");
        EXPECT_NE(bottom, std::string::npos) << run.out;
        EXPECT_NE(top, std::string::npos) << run.out;
        // Each read takes the first "aWins" after the start of its own block, so it finds the
        // split's count and not the total at the front of the line.
        EXPECT_EQ(number("aWins", bottom) + number("aWins", top), aWins);
        // Unlike the sides, the number of games each player starts is not fixed here. Just the
        // sums are checked: the two blocks together must cover the five games and B's wins.
        const size_t aFirst = run.out.find(R"("aFirst":{"games":)");
        const size_t bFirst = run.out.find(R"("bFirst":{"games":)");
        EXPECT_EQ(number("games", aFirst) + number("games", bFirst), 5.0);
        EXPECT_EQ(number("bWins", aFirst) + number("bWins", bFirst), bWins);
        EXPECT_NE(run.out.find(R"("passes":)"), std::string::npos) << run.out;
    }
}

// The fields of a summary line that do not measure time.
std::string withoutTimes(const std::string& line) {
    // The line is cut at each comma and closing brace, and pieces that contain "Micros" are
    // dropped. {"games":3,"maxPlayerMoveMicros":9} leaves {"games":3, as the result. This is text
    // for comparing and no longer JSON. It suits times that are single numbers: an array would be
    // cut at its commas and its later elements kept.
    std::string kept;
    for (size_t at = 0; at < line.size();) {
        // When no separator is left, find_first_of gives npos. Taking the smaller of that and the
        // size makes the rest of the line the last field and ends the loop.
        const size_t end = std::min(line.find_first_of(",}", at), line.size());
        const std::string field = line.substr(at, end - at);
        if (field.find("Micros") == std::string::npos) {
            kept += field + ",";
        }
        at = end + 1;
    }
    return kept;
}

TEST(EngineCli, MasterIsALevelEverywhereAndListsItsMovesBestFirst) {
    for (const char* die : {"die=0", "die=4"}) {
        SCOPED_TRACE(die);
        const EngineRun choice = engine({"computer", START_POSITION, die, "level=master"});
        const EngineRun list = engine({"candidates", "master", START_POSITION, die});
        ASSERT_EQ(choice.status, 0) << choice.err;
        ASSERT_EQ(list.status, 0) << list.err;
        const std::vector<std::string> lines = linesOf(list.out);
        // At least eleven lines are needed before the loop below indexes the list by
        // MASTER_DEPTH.candidates. If that depth is raised above 11, this bound has to rise with
        // it.
        ASSERT_GT(lines.size(), 10u);
        // The list is the one-ply judgement's; the choice, which looks one turn further at the
        // list's leading moves, is one of them. The list falls from its first move.
        bool leading = false;
        for (size_t i = 0; i < static_cast<size_t>(MASTER_DEPTH.candidates); ++i) {
            // Keeps the text up to and including the bracket that closes the move, for example
            // {"move":[2,9,1,8]. The two commands print different fields after it, so the move is
            // the part they can share.
            const std::string move = lines[i].substr(0, lines[i].find("],") + 1);
            leading = leading || choice.out.rfind(move, 0) == 0u;
        }
        EXPECT_TRUE(leading) << choice.out << lines[0];
        // A start value above any probability lets the first line pass. Equal neighbours are
        // allowed, so the list must not rise but need not fall at every step.
        float previous = 2.0f;
        for (const std::string& line : lines) {
            const size_t at = line.find(R"("winChance":)");
            ASSERT_NE(at, std::string::npos) << line;
            // The 12 is the length of the key with its quotes and colon, so the number begins
            // right there.
            const float chance = std::stof(line.substr(at + 12));
            EXPECT_LE(chance, previous) << line;
            EXPECT_GE(chance, 0.0f);
            previous = chance;
        }
    }
    // Self-play with Master on either side and any number of threads plays the same games.
    const EngineRun one = engine({"selfplay", "--games", "3", "--level", "master", "--player",
                                  "master", "--threads", "1", "--start-time", "77"});
    const EngineRun three = engine({"selfplay", "--games", "3", "--level", "master", "--player",
                                    "master", "--threads", "3", "--start-time", "77"});
    ASSERT_EQ(one.status, 0) << one.out << one.err;
    EXPECT_EQ(one.out.rfind(R"({"games":3,"level":"master","player":"master")", 0), 0u) << one.out;
    EXPECT_EQ(withoutTimes(one.out), withoutTimes(three.out));
    // Shows that the times are in the real output, so the comparison above left out something that
    // exists.
    EXPECT_NE(one.out.find("maxPlayerMoveMicros"), std::string::npos);
}

TEST(EngineCli, AStandoffAtTheMoveLimitIsUnfinishedAndTheRunGoesOn) {
    // Hint against Master from clock 127,100,000 s reaches a standoff that lasts to the move
    // limit: each side keeps a jammer in front of the other's last runner. It is the middle of
    // three games here; it breaks no rule, and the game after it is played and counted.
    const EngineRun run = engine({"selfplay", "--games", "3", "--level", "master", "--start-time",
                                  "127000000", "--threads", "3"});
    // The status stays 0 because a game cut off at the limit is reported as a count and not as a
    // broken rule, which would be status 1.
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind(R"({"games":3,"level":"master","player":"hint",)", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(R"("unfinished":1,)"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("violation"), std::string::npos) << run.out;
    EXPECT_EQ(linesOf(run.out).size(), 1u);
}

TEST(EngineCli, TrainingWritesTheSameWeightsOnAnyNumberOfThreads) {
    // A folder of this run's own: copies of the suite running at once (from other build folders
    // or checkouts) must not write, read or remove each other's weights.
    const ScratchFolder folder("vexlo-weights");
    // With an empty path the names below would become "/weights-1.cpp" and the like, at the root
    // of the file system, so the test stops here.
    ASSERT_FALSE(folder.path.empty());
    const std::string first = folder.path + "/weights-1.cpp";
    const std::string second = folder.path + "/weights-2.cpp";
    // Two batches of games, so the threads share out more than one state of the network.
    const EngineRun a =
        engine({"train", "--games", "40", "--seed", "3", "--threads", "1", "--out", first});
    const EngineRun b =
        engine({"train", "--games", "40", "--seed", "3", "--threads", "8", "--out", second});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(a.out.rfind(R"({"games":40,)", 0), 0u) << a.out;
    // Progress goes to standard error even when the run succeeds, which leaves standard output to
    // the summary. An empty error stream is therefore not expected of this command.
    EXPECT_NE(a.err.find("trained 40 of 40 games"), std::string::npos) << "progress on stderr";
    // The text is read into memory here because later runs write over both files. The comparisons
    // further down need these first weights.
    const std::string weights = slurp(first);
    // The command in the header leaves out the number of threads and gives a fixed output name
    // instead of the path used. If either were written as given, the files of the two runs could
    // not be equal.
    EXPECT_NE(
        weights.find("//   vexlo-engine train --games 40 --seed 3 --out ai/master_weights.cpp\n"),
        std::string::npos);
    EXPECT_NE(weights.find("MASTER_WEIGHT_TABLE"), std::string::npos);
    // The file names itself by the command, not by where it was written.
    EXPECT_EQ(weights, slurp(second));
    // A falling rate is named in the file, which it changes.
    const EngineRun c = engine({"train", "--games", "40", "--seed", "3", "--threads", "2",
                                "--decay", "20", "--out", second});
    ASSERT_EQ(c.status, 0) << c.err;
    const std::string decayed = slurp(second);
    EXPECT_NE(decayed.find("//   vexlo-engine train --games 40 --seed 3 --decay 20 --out "
                           "ai/master_weights.cpp\n"),
              std::string::npos);
    // The headers already differ by the decay option, so comparing whole files would prove
    // nothing. The comparison starts at the first "{{", where the table's values begin, and shows
    // that the numbers themselves changed.
    EXPECT_NE(decayed.substr(decayed.find("{{")), weights.substr(weights.find("{{")));
    // So are the ways of learning after every move, each changing the weights, and the file is
    // the same on any number of threads.
    const std::vector<std::string> online = {
        "train", "--games",  "40", "--seed",  "3",    "--against", "self",    "--rate",
        "0.002", "--online", "2",  "--bound", "half", "--from",    "master-2"};
    // Both argument lists begin with the same options and differ in threads and output file alone,
    // so equal files show that the thread count has no effect on this way of learning either.
    std::vector<std::string> one = online;
    one.insert(one.end(), {"--threads", "1", "--out", first});
    std::vector<std::string> two = online;
    two.insert(two.end(), {"--threads", "2", "--out", second});
    const EngineRun d = engine(one);
    const EngineRun e = engine(two);
    ASSERT_EQ(d.status, 0) << d.err;
    ASSERT_EQ(e.status, 0) << e.err;
    const std::string learnt = slurp(first);
    EXPECT_EQ(learnt, slurp(second));
    EXPECT_NE(learnt.find("//   vexlo-engine train --games 40 --seed 3 --against self --rate 0.002 "
                          "--online 2 --bound half --from master-2 --out ai/master_weights.cpp\n"),
              std::string::npos)
        << learnt.substr(0, 300);
    EXPECT_NE(learnt.substr(learnt.find("{{")), weights.substr(weights.find("{{")));
    // The arguments are well formed and it is the folder that is missing. This gives status 3,
    // apart from the 2 for malformed input, and leaves standard output empty.
    const EngineRun nowhere = engine({"train", "--games", "1", "--seed", "3", "--out",
                                      folder.path + "/no-such-dir/weights.cpp"});
    EXPECT_EQ(nowhere.status, 3);
    EXPECT_EQ(nowhere.out, "");
    EXPECT_NE(nowhere.err.find("cannot"), std::string::npos) << nowhere.err;
}

TEST(EngineCli, HelpNamesEveryCommand) {
    const EngineRun run = engine({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Each entry is looked for anywhere in the text, so the wording and layout of the help may
    // change as long as none of these words disappears.
    for (const char* word : {"computer POSITION",
                             "hint POSITION",
                             "targets POSITION LANE SQUARE",
                             "candidates computer",
                             "candidates hint",
                             "selfplay",
                             "--games",
                             "--level",
                             "--start-time",
                             "--seed",
                             "--player",
                             "--threads",
                             "candidates master",
                             "train",
                             "--out",
                             "bench",
                             "perft POSITION DEPTH",
                             "die=",
                             "level=",
                             "scoreA",
                             "lastContact",
                             "levelCycle",
                             "computerMoveCount"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

// The counts are the rules' own (the core's perft test holds them against a slow walk of its
// own); the command prints them for the side whose turn the board shows.
TEST(EngineCli, PerftPrintsTheLinesOfPlayOfEachLengthForTheSideToMove) {
    // A depth of 2 prints a count for each length up to it: 188 positions after one move and 28452
    // after two.
    const EngineRun start = engine({"perft", START_POSITION, "2"});
    EXPECT_EQ(start.status, 0);
    EXPECT_EQ(start.err, "");
    EXPECT_EQ(start.out, R"({"toMove":"human","depth":2,"positions":[188,28452]})"
                         "\n");

    // The jammer on 2,2 keeps its place but takes the code that says the human has just moved it,
    // so the board itself shows that it is the computer's turn.
    const std::string afterPlayer = startWith(2, 2, HUMAN_MOVED_JAMMER);
    std::array<uint64_t, 2> counts{};
    // The expected counts come from the core called directly, with one element for each length.
    // The command is thus tested for reading the side from the board and printing the result, not
    // for the counting. The call takes no die, so the die=3 given to the command must leave the
    // counts unchanged.
    perft(positionFromBoard(testing::boardOf(afterPlayer), Side::Computer), counts);
    const EngineRun computer = engine({"perft", afterPlayer, "die=3", "2"});
    EXPECT_EQ(computer.out, R"({"toMove":"computer","depth":2,"positions":[)" +
                                std::to_string(counts[0]) + "," + std::to_string(counts[1]) +
                                "]}\n");
}

TEST(EngineCli, VersionPrintsTheProgramAndItsVersion) {
    const EngineRun run = engine({"--version"});
    EXPECT_EQ(run.status, 0);
    // VEXLO_VERSION has to be a string literal, since it is joined to its neighbours when the test
    // is compiled.
    EXPECT_EQ(run.out, "vexlo-engine " VEXLO_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

// Each entry needs words specific enough to show that the input was refused for the intended
// reason; status 2 alone would also come from an unrelated mistake in the arguments.
struct Refusal {
    std::vector<std::string> args;
    std::string names; // words the error line must contain
};

TEST(EngineCli, MalformedInputIsRefusedWithOneLineAndNoOutput) {
    const std::string S = START_POSITION;
    // The players match takes: the table's levels, in its order, then the others.
    std::string levels;
    for (const LevelInfo& level : LEVELS) {
        // Builds the names with a comma and a space between them and none in front. The refusal
        // for --b must list them in this form, so the expected message follows the level table
        // when it changes.
        levels += (levels.empty() ? "" : ", ") + std::string(level.name);
    }
    // Cuts the board at its last slash, which leaves nine complete rows and no trailing separator.
    // The error is then about the number of rows and not about an empty tenth one.
    const std::string rows9 = S.substr(0, S.rfind('/'));
    // Most entries break one thing and keep the rest valid. A board row takes nine characters with
    // its slash, so index 20 is the third cell of row 3, an empty one: replacing it leaves the
    // jammer count at twelve and the letter as the sole fault. Numbers sit just past a limit, such
    // as 2147483648 for a 32-bit integer, or 1e39, which is too large for a float.
    const Refusal cases[] = {
        {{}, "no command"},
        {{"play", S}, "unknown command"},
        {{"--verbose"}, "unknown option"},
        {{"--help", "computer"}, "--help"},
        {{"--version", "bench"}, "--version"},
        {{"computer"}, "BOARD"},
        {{"computer", ".BBBBBB./.JJJJJJ./......./......../......../......../......../......../"
                      ".JJJJJJ./.RRRRRR."},
         "row 3"},
        {{"computer", S + "."}, "row 10"},
        {{"computer", rows9}, "9 rows"},
        {{"computer", S + "/........"}, "more than 10 rows"},
        {{"computer", S.substr(0, 20) + "x" + S.substr(21)}, "'x'"},
        {{"computer", S.substr(0, 20) + "j" + S.substr(21)}, "'j'"},
        {{"computer", startWith(2, 2, EMPTY)}, "11 jammer"},
        {{"computer", startWith(4, 5, JAMMER)}, "13 jammer"},
        {{"computer", startWith(1, 5, HUMAN_RUNNER)}, "lane 1"},
        {{"computer", startWith(8, 5, COMPUTER_RUNNER)}, "lane 8"},
        {{"computer", startWith(3, 5, HUMAN_RUNNER)}, "two runners"},
        {{"hint", startWith({{2, 2, HUMAN_MOVED_JAMMER}, {3, 2, HUMAN_MOVED_JAMMER}})},
         "more than one cell holds 1"},
        {{"targets", startWith({{2, 9, COMPUTER_MOVED_JAMMER}, {3, 9, COMPUTER_MOVED_JAMMER}}), "2",
          "2"},
         "more than one cell holds 2"},
        {{"computer", S, "die"}, "KEY=VALUE"},
        {{"computer", S, "=3"}, "unknown key"},
        {{"computer", S, "dice=3"}, "unknown key"},
        {{"computer", S, "Die=3"}, "unknown key"},
        {{"computer", S, "die=1", "die=1"}, "twice"},
        {{"computer", S, "die=6"}, "die"},
        {{"computer", S, "die=-1"}, "die"},
        {{"computer", S, "die=1.0"}, "die"},
        {{"computer", S, "die="}, "die"},
        {{"computer", S, "die= 1"}, "die"},
        {{"computer", S, "level=grandmaster"}, "level"},
        {{"computer", S, "level=Advanced"}, "level"},
        {{"computer", S, "scoreA=nan"}, "scoreA"},
        {{"computer", S, "scoreB=inf"}, "scoreB"},
        {{"computer", S, "scoreC=1e39"}, "scoreC"},
        {{"computer", S, "scoreD=-1e39"}, "scoreD"},
        {{"computer", S, "scoreA=1e-50"}, "scoreA"},
        {{"computer", S, "scoreA=0x10"}, "scoreA"},
        {{"computer", S, "scoreA=12abc"}, "scoreA"},
        {{"computer", S, "scoreA=1."}, "scoreA"},
        {{"computer", S, "scoreA="}, "scoreA"},
        {{"computer", S, "lastContact=2147483648"}, "lastContact"},
        {{"computer", S, "lastContact=-2147483649"}, "lastContact"},
        {{"computer", S, "levelCycle=0"}, "levelCycle"},
        {{"computer", S, "levelCycle=7"}, "levelCycle"},
        {{"computer", S, "computerMoveCount=-1"}, "computerMoveCount"},
        // The searches count on from it: a count at the end of its range would overflow.
        {{"computer", S, "level=master", "computerMoveCount=2147483647"}, "computerMoveCount"},
        {{"candidates", "master", S, "computerMoveCount=1000001"}, "0..1000000"},
        {{"computer", S, "die=1\n2"}, "die"},
        {{"computer", startWith(2, 9, COMPUTER_MOVED_JAMMER)}, "2 or 4"},
        {{"computer", startWith(4, 5, CLOSED_TO_HUMAN)}, "2 or 4"},
        {{"candidates", "computer", startWith(4, 5, CLOSED_TO_HUMAN)}, "2 or 4"},
        {{"hint", startWith(2, 2, HUMAN_MOVED_JAMMER)}, "1 or 3"},
        {{"hint", startWith(4, 5, CLOSED_TO_COMPUTER)}, "1 or 3"},
        {{"candidates", "hint", startWith(4, 5, CLOSED_TO_COMPUTER)}, "1 or 3"},
        {{"candidates"}, "computer, hint or master"},
        {{"candidates", "human", S}, "computer, hint or master"},
        {{"candidates", "computer"}, "BOARD"},
        {{"targets", S}, "LANE and SQUARE"},
        {{"targets", S, "2"}, "LANE and SQUARE"},
        {{"targets", S, "0", "2"}, "LANE"},
        {{"targets", S, "9", "2"}, "LANE"},
        {{"targets", S, "two", "2"}, "LANE"},
        {{"targets", S, "2", "11"}, "SQUARE"},
        {{"targets", S, "2", "2.0"}, "SQUARE"},
        {{"targets", S, "2", "5"}, "not a jammer"},
        {{"targets", S, "2", "1"}, "not a jammer"},
        {{"targets", startWith(2, 2, HUMAN_MOVED_JAMMER), "2", "2"}, "not a jammer"},
        {{"targets", S, "die=9", "2", "2"}, "die"},
        {{"selfplay", "--games", "0"}, "--games"},
        {{"selfplay", "--games", "many"}, "--games"},
        {{"selfplay", "--games"}, "needs a value"},
        {{"selfplay", "--games", "1", "--games", "2"}, "twice"},
        {{"selfplay", "--level", "hard"}, "--level"},
        {{"selfplay", "--start-time", "4294967296"}, "--start-time"},
        {{"selfplay", "--seed", "-1"}, "--seed"},
        {{"selfplay", "--fast"}, "unknown selfplay option"},
        {{"selfplay", "games", "3"}, "unknown selfplay option"},
        {{"selfplay", "--player", "expert"}, "--player"},
        {{"selfplay", "--threads", "0"}, "--threads"},
        {{"selfplay", "--threads", "2", "--threads", "2"}, "twice"},
        {{"selfplay", "--games", "2", "--records", ""}, "--records needs a folder name"},
        {{"candidates", "master", startWith(2, 9, COMPUTER_MOVED_JAMMER)}, "2 or 4"},
        {{"candidates", "grandmaster", S}, "candidates takes"},
        {{"train", "--games", "2", "--seed", "1"}, "--out"},
        {{"train", "--games", "-2", "--seed", "1", "--out", "x"}, "--games"},
        {{"train", "--games", "2", "--seed", "1", "--out", "x", "--decay", "0"}, "--decay"},
        {{"train", "--games", "2", "--seed", "1", "--out", "x", "--rate", "0"}, "--rate takes"},
        {{"train", "--games", "2", "--seed", "1", "--out", "x", "--rate", "2"}, "--rate takes"},
        {{"train", "--games", "2", "--seed", "1", "--out", "x", "--rate", "nan"}, "--rate takes"},
        {{"train", "--games", "2", "--seed", "1", "--out", "x", "--online", "0"}, "--online takes"},
        {{"train", "--games", "2", "--seed", "1", "--out", "x", "--online", "65"},
         "--online takes"},
        {{"train", "--games", "2", "--seed", "1", "--out", "x", "--bound", "draw"},
         "--bound takes"},
        {{"train", "--games", "2", "--seed", "1", "--out", "x", "--from", "master"},
         "--from takes"},
        {{"train", "--games", "2", "--seed", "1", "--out", "x", "--step", "1"}, "unknown train"},
        {{"train", "--games", "2", "--seed", "1", "--out", "x", "--against", "hint"}, "--against"},
        {{"bench", "--quick"}, "no arguments"},
        {{"match", "--a", "expert", "--b", "hard", "--games", "2"},
         "--b takes " + levels + ", hint, master-1, master-2 or master-rollout, not \"hard\""},
        {{"match", "--a", "Expert", "--b", "hint", "--games", "2"}, "--a takes"},
        {{"match", "--a", "expert", "--games", "2"}, "match needs --a PLAYER, --b PLAYER"},
        {{"match", "--a", "expert", "--b", "hint"}, "--games N"},
        {{"match", "--a", "expert", "--b", "hint", "--games", "0"}, "--games"},
        {{"match", "--a", "expert", "--b", "hint", "--games", "2", "--dice", "loaded"}, "--dice"},
        {{"match", "--a", "expert", "--b", "hint", "--games", "2", "--seed", "x"}, "--seed"},
        {{"match", "--a", "expert", "--b", "hint", "--games", "2", "--threads", "0"}, "--threads"},
        {{"match", "--a", "expert", "--a", "hint", "--games", "2"}, "twice"},
        {{"calibration"}, "calibration needs --games N"},
        {{"calibration", "--seed", "3"}, "calibration needs --games N"},
        {{"calibration", "--games", "0"}, "--games"},
        {{"calibration", "--games", "2", "--seed", "-1"}, "--seed"},
        {{"calibration", "--games", "2", "--threads", "0"}, "--threads"},
        {{"calibration", "--games", "2", "--bins", "0"}, "--bins"},
        {{"calibration", "--games", "2", "--bins", "101"}, "--bins"},
        {{"calibration", "--games", "2", "--dice", "fair"}, "unknown calibration option"},
        {{"match", "--level", "expert"}, "unknown match option"},
        {{"perft"}, "perft needs a POSITION followed by DEPTH"},
        {{"perft", S}, "perft needs"},
        {{"perft", S, "0"}, "DEPTH must be an integer 1..4"},
        {{"perft", S, "5"}, "DEPTH must be an integer 1..4"},
        {{"perft", S, "two"}, "DEPTH"},
        {{"perft", S, "die=9", "2"}, "die"},
        {{"perft", startWith({{2, 2, HUMAN_MOVED_JAMMER}, {3, 9, COMPUTER_MOVED_JAMMER}}), "1"},
         "both sides"},
    };
    for (const Refusal& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) {
            // The brackets make empty arguments and stray spaces visible in a failure message, for
            // example the space in "die= 1".
            shown += " [" + arg + "]";
        }
        SCOPED_TRACE(shown);
        const EngineRun run = engine(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // This has to come before the newline check. For an empty text the search gives npos, and
        // size minus one wraps round to the same value, so the two would compare equal.
        ASSERT_FALSE(run.err.empty());
        // The first newline must also be the last character, which means exactly one finished
        // line. The case whose argument contains a newline depends on this: the message may not
        // repeat that argument unchanged.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(run.err.rfind("vexlo-engine: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.names), std::string::npos) << run.err;
    }
}

TEST(EngineCli, OutputThatCannotBeWrittenHasAStatusOfItsOwn) {
    // A full disk or a reader gone: the answer is lost, so the run is neither done (0) nor a
    // broken rule (1), and the program is not ended by a signal.
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"--version"},
        {"hint", std::string(START_POSITION), "die=2"},
        {"selfplay", "--games", "1", "--level", "beginner"},
    };
    // The commands range from fixed text to a played game, and each is run against both kinds of
    // broken output, eight runs in all. A command that printed without checking the result would
    // end with status 0.
    for (const std::vector<std::string>& command : commands) {
        for (const StandardOutput output : {StandardOutput::FullDisk, StandardOutput::ClosedPipe}) {
            SCOPED_TRACE(command.front() + (output == StandardOutput::ClosedPipe
                                                ? " to a closed pipe"
                                                : " to a full disk"));

            const EngineRun run = engine(command, output);
            EXPECT_EQ(run.status, EXIT_WRITE_FAILED);
            // Standard error is still caught in these runs, so the complaint arrives even though
            // the answer does not. The text is the same for both causes.
            EXPECT_EQ(run.err, "vexlo-engine: cannot write the output\n");
        }
    }
}

} // namespace
} // namespace vexlo

namespace vexlo {
namespace {

// A record file in a scratch folder that goes with the test.
struct RecordFile {
    // The pattern is an array and not a literal pointer because mkdtemp writes the chosen name
    // into it.
    explicit RecordFile(const std::string& text) {
        char pattern[] = "/tmp/vexlo-replay-XXXXXX";
        folder = mkdtemp(pattern);
        path = folder + "/game.vexlo";
        // The stream is a temporary that is closed at the end of this statement, so the text is in
        // the file before the program is started on it.
        std::ofstream(path) << text;
    }
    // The file has to go first, because rmdir removes nothing but an empty folder.
    ~RecordFile() {
        std::remove(path.c_str());
        rmdir(folder.c_str());
    }
    std::string folder;
    std::string path;
};

TEST(EngineReplay, PrintsEachItemsPositionAndRefusesARecordAtItsFaultyLine) {
    const std::string head = "vexlo-record 1\nstarted 2026-12-25T20:25:00Z\nlevel advanced\n"
                             "opening 2 5\nroll human 3\n";
    // Three diagonal steps, 3,3, 4,4 and 5,5, use up the roll of 3. The record then ends without a
    // finished game, which is allowed as long as the "end" line is there.
    const RecordFile good(head + "move human jammer 2,2 5,5\nend\n");
    const EngineRun run = engine({"replay", good.path});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(
        lines[3].rfind("{\"line\":6,\"item\":\"move human jammer 2,2 5,5\",\"position\":\"", 0), 0u)
        << lines[3];
    // The "./" ends the row of square 4, and in the row of square 5 the fifth character is lane 5.
    // It shows 1, the code of a jammer the human has just moved.
    EXPECT_NE(lines[3].find("./....1..."), std::string::npos) << "the jammer stands on 5,5";
    EXPECT_EQ(lines.back().rfind("{\"items\":4,\"moves\":1,\"result\":\"none\"", 0), 0u)
        << lines.back();

    struct Case {
        std::string text;
        std::string err;
    } cases[] = {
        {head + "move human runner 2,1\nend\n",
         "line 6: \"move human runner 2,1\" is not a legal move with the die 3"},
        {head + "move human jammer 2,2 5,5\n", "line 6: the record is cut off (no \"end\" line)"},
        {"vexlo-record 2\n", "line 1: version \"2\" of the game record is not known"},
    };
    for (const Case& c : cases) {
        const RecordFile bad(c.text);
        const EngineRun refused = engine({"replay", bad.path});
        EXPECT_EQ(refused.status, 2);
        // Two of these records have sound lines before the faulty one, yet nothing of them is
        // printed. The replay must therefore hold back its output until the whole record has been
        // accepted.
        EXPECT_TRUE(refused.out.empty());
        EXPECT_EQ(refused.err.rfind("vexlo-engine: \"" + bad.path + "\", " + c.err, 0), 0u)
            << refused.err;
    }
    // The folder still exists here, because the good record lives to the end of the test; just the
    // file in it is missing. An unreadable record counts as bad input, status 2.
    const EngineRun missing = engine({"replay", good.folder + "/none.vexlo"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

} // namespace
} // namespace vexlo

namespace vexlo {
namespace {

TEST(EngineReplay, SelfPlaysRecordsReplayToTheSameResults) {
    char pattern[] = "/tmp/vexlo-records-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    // Two threads write four records into one folder. The files are found below by game number, so
    // their names must not depend on which thread played which game.
    const EngineRun run = engine({"selfplay", "--games", "4", "--level", "expert", "--records",
                                  folder, "--threads", "2", "--start-time", "4242"});
    ASSERT_EQ(run.status, 0) << run.err;
    int32_t humanWins = 0;
    for (int32_t game = 1; game <= 4; ++game) {
        // The number in the name has six digits. Five zeros are written out here, which is right
        // for games 1 to 9; more games would need proper padding.
        const std::string path = folder + "/game-00000" + std::to_string(game) + ".vexlo";
        const EngineRun replay = engine({"replay", path});
        ASSERT_EQ(replay.status, 0) << replay.err;
        const std::vector<std::string> lines = linesOf(replay.out);
        ASSERT_FALSE(lines.empty());
        // A result of "none" is what a record without a finished game gives, as in the test above,
        // so each of the four games must have been recorded to its end.
        EXPECT_EQ(lines.back().find(R"("result":"none")"), std::string::npos) << lines.back();
        humanWins += lines.back().find(R"("result":"human")") != std::string::npos ? 1 : 0;
        // Each record is removed once it has been replayed, since the rmdir after the loop works
        // on an empty folder only.
        std::remove(path.c_str());
    }
    rmdir(folder.c_str());
    // The wins counted from the replays must equal the total self-play printed itself. The comma
    // after the number keeps a 1 from matching the beginning of a longer number.
    EXPECT_NE(run.out.find(R"("humanWins":)" + std::to_string(humanWins) + ","), std::string::npos)
        << run.out;

    // The parent folder was removed just above, so there is nowhere to write. The command gives
    // status 3, as training does for an output it cannot open, and prints no summary.
    const EngineRun nowhere = engine({"selfplay", "--records", folder + "/missing"});
    EXPECT_EQ(nowhere.status, 3);
    EXPECT_TRUE(nowhere.out.empty()) << "no game is played";
}

} // namespace
} // namespace vexlo
