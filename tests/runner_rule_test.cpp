// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/runner_rule.h"
#include "game_fixture.h"

namespace vexlo {
namespace {

using testing::boardWith;
using testing::Placed;

constexpr RunnerOutcome BLOCKED = RunnerOutcome::Blocked;
constexpr RunnerOutcome LANDS = RunnerOutcome::Lands;
constexpr RunnerOutcome OFF = RunnerOutcome::BorneOff;

// Each row sets up one runner in lane 4, asks runnerTarget where the roll takes it, and compares
// the outcome and, unless blocked, the square. The human runs towards higher squares and the
// computer towards lower ones, so the computer rows mirror the human ones.
TEST(RunnerRule, WorkedCases) {
    struct Case {
        const char* name;
        Side side;
        // The die is zero-based: a value of 2 means three steps, so a human on 3 reaches 6 and a
        // computer on 4 reaches 1.
        int32_t square, die;
        std::vector<Placed> others; // in lane 4, besides the runner itself
        RunnerOutcome outcome;
        // Bearing off gives 11 for the human and 0 for the computer. In blocked rows the 0 is only
        // a filler.
        int32_t target;
    };
    // An opponent's runner within the run adds one square. From 3 with die 2 the reach is 6, so an
    // opponent on 6 makes it 7, and a jammer on 7 then blocks. An opponent on 7 lies outside the
    // run and adds nothing, so the runner lands on 6.
    const std::vector<Case> cases = {
        {"jammer inside the run", Side::Human, 3, 2, {{4, 5, JAMMER}}, BLOCKED, 0},
        {"hop, then land", Side::Human, 3, 2, {{4, 6, COMPUTER_RUNNER}}, LANDS, 7},
        {"hop onto a jammer",
         Side::Human,
         3,
         2,
         {{4, 6, COMPUTER_RUNNER}, {4, 7, JAMMER}},
         BLOCKED,
         0},
        {"opponent just beyond the run is not hopped",
         Side::Human,
         3,
         2,
         {{4, 7, COMPUTER_RUNNER}},
         LANDS,
         6},
        {"run past the far end", Side::Human, 9, 1, {}, OFF, 11},
        {"jammer on the last square blocks a bear-off",
         Side::Human,
         9,
         1,
         {{4, 10, JAMMER}},
         BLOCKED,
         0},
        {"hop past the far end", Side::Human, 8, 1, {{4, 10, COMPUTER_RUNNER}}, OFF, 11},
        {"hop past the far end, jammer on 9",
         Side::Human,
         8,
         1,
         {{4, 10, COMPUTER_RUNNER}, {4, 9, JAMMER}},
         BLOCKED,
         0},
        {"square 10 always bears off", Side::Human, 10, 0, {}, OFF, 11},
        {"jammer just beyond the reach", Side::Human, 3, 2, {{4, 7, JAMMER}}, LANDS, 6},
        {"jammer beyond the reach, opponent extends it",
         Side::Human,
         3,
         2,
         {{4, 7, JAMMER}, {4, 5, COMPUTER_RUNNER}},
         BLOCKED,
         0},
        {"landing on a closed cell", Side::Human, 3, 2, {{4, 6, CLOSED_TO_HUMAN}}, LANDS, 6},
        {"landing on a cell closed to the computer",
         Side::Human,
         3,
         0,
         {{4, 4, CLOSED_TO_COMPUTER}},
         LANDS,
         4},
        {"marked jammers block too",
         Side::Human,
         3,
         0,
         {{4, 4, COMPUTER_MOVED_JAMMER}},
         BLOCKED,
         0},
        {"computer, mirrored hop bears off", Side::Computer, 4, 3, {{4, 2, HUMAN_RUNNER}}, OFF, 0},
        {"computer, jammer on 3",
         Side::Computer,
         4,
         3,
         {{4, 2, HUMAN_RUNNER}, {4, 3, JAMMER}},
         BLOCKED,
         0},
        {"computer, jammer on 1",
         Side::Computer,
         4,
         3,
         {{4, 2, HUMAN_RUNNER}, {4, 1, JAMMER}},
         BLOCKED,
         0},
        {"computer on 3, three steps", Side::Computer, 3, 2, {}, OFF, 0},
        {"computer on 4, three steps", Side::Computer, 4, 2, {}, LANDS, 1},
        {"computer hops the human on 5", Side::Computer, 6, 1, {{4, 5, HUMAN_RUNNER}}, LANDS, 3},
        {"computer on square 1 always bears off", Side::Computer, 1, 0, {}, OFF, 0},
        {"computer blocked directly below", Side::Computer, 6, 5, {{4, 5, JAMMER}}, BLOCKED, 0},
    };
    for (const Case& c : cases) {
        // A new board for each row keeps the pieces of one case out of the next.
        Board board;
        board[4][c.square] = c.side == Side::Human ? HUMAN_RUNNER : COMPUTER_RUNNER;
        // These are written after the runner, so a row that named the runner's own square would
        // overwrite it.
        for (const Placed& p : c.others) {
            board[p.lane][p.square] = p.code;
        }
        const RunnerTarget target = runnerTarget(board, 4, c.square, c.side, c.die);
        EXPECT_EQ(target.outcome, c.outcome) << c.name;
        // A blocked row leaves the returned square unchecked.
        if (c.outcome != BLOCKED) {
            EXPECT_EQ(target.square, c.target) << c.name;
        }
    }
}

TEST(RunnerRule, JammerBeyondTheReachBlocksOnlyThroughAHop) {
    // Human on 3, face 3, jammer on 7: blocked exactly when the computer runner stands on 4..6.
    for (int32_t opponent = 4; opponent <= 10; ++opponent) {
        // Square 7 holds the jammer, and placing the runner there would replace it.
        if (opponent == 7) {
            continue;
        }
        Board board = boardWith({{4, 3, HUMAN_RUNNER}, {4, 7, JAMMER}});
        board[4][opponent] = COMPUTER_RUNNER;
        const bool blocked =
            runnerTarget(board, 4, 3, Side::Human, 2).outcome == RunnerOutcome::Blocked;
        // Comparing the two booleans checks both directions: an opponent on 6 must block, and one
        // on 8 must not.
        EXPECT_EQ(blocked, opponent <= 6) << "computer runner on " << opponent;
    }
}

} // namespace
} // namespace vexlo
