// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration measurement and the chances the engine shows: tenths, the tables of a run and
// their independence of the threads, and `candidates master` printing shown chances.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ai/master_move.h"
#include "ai/win_chance.h"
#include "core/clock.h"
#include "engine/calibration.h"
#include "engine/commands.h"
#include "engine/json_line.h"
#include "engine/position.h"
#include "game_fixture.h"
#include "ui/recording_presentation.h"

namespace vexlo {
namespace {

// Checks calibration from its smallest step upwards: a chance is put in a bin, a table turns its
// bins into gaps between prediction and result, and a whole run fills one pair of tables, network
// and shown, for each kind of chance. Runs with different thread counts must give equal tables.
// The last test takes the other route to a shown chance, comparing the command's printed output
// with lines built directly from the candidate search.
TEST(EngineCalibration, EachChanceFallsInItsBin) {
    // A bin is the chance times the number of bins, rounded down: 0.51 * 40 = 20.4 gives bin 20. A
    // chance of 1.0 would land one past the end, so it belongs to the last bin, and values outside
    // 0 to 1 go to the nearest end bin.
    const struct {
        float chance;
        int32_t bins;
        int32_t bin;
    } cases[] = {{0.0f, 10, 0},   {0.05f, 10, 0},  {0.1f, 10, 1},  {0.45f, 10, 4}, {0.5f, 10, 5},
                 {0.95f, 10, 9},  {1.0f, 10, 9},   {-0.1f, 10, 0}, {1.2f, 10, 9},  {0.5f, 1, 0},
                 {0.51f, 40, 20}, {0.99f, 40, 39}, {1.0f, 40, 39}, {0.024f, 40, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(binOfChance(c.chance, c.bins), c.bin) << c.chance << " in " << c.bins;
    }
}

TEST(EngineCalibration, ATenthComparesItsMeanChanceWithItsShareOfWins) {
    CalibrationTable table;
    // An empty table has a gap of zero, so bins without any chances must not upset the maximum.
    EXPECT_EQ(table.largestGap(), 0.0);
    table.add(0.32f, true);
    table.add(0.38f, false);
    table.add(0.91f, true);
    table.add(1.0f, true);
    // Index 3 covers 0.3 up to 0.4 and receives 0.32 and 0.38. Their mean is 0.35 and one win in
    // two is a share of 0.5, which leaves a gap of 0.15.
    const CalibrationBin& third = table.bins[3];
    EXPECT_EQ(third.count, 2);
    EXPECT_EQ(third.wins, 1);
    EXPECT_NEAR(third.predicted(), 0.35, 1e-6);
    EXPECT_NEAR(third.gap(), 0.15, 1e-6);
    ASSERT_EQ(table.bins.size(), size_t{CALIBRATION_TENTHS});
    EXPECT_EQ(table.bins[9].count, 2);
    // The chances 0.91 and 1.0 average 0.955 and both won, so this gap is 0.045 and the largest in
    // the table stays 0.15.
    EXPECT_NEAR(table.bins[9].gap(), 1.0 - 0.955, 1e-6);
    EXPECT_NEAR(table.largestGap(), 0.15, 1e-6);
}

int64_t countOf(const CalibrationTable& table) {
    int64_t count = 0;
    for (const CalibrationBin& tenth : table.bins) {
        count += tenth.count;
    }
    return count;
}

void expectSame(const CalibrationTable& a, const CalibrationTable& b) {
    // A fatal failure here leaves only this helper, not the calling test, but it keeps the loop
    // from indexing past the end of b.
    ASSERT_EQ(a.bins.size(), b.bins.size());
    for (size_t t = 0; t < a.bins.size(); ++t) {
        SCOPED_TRACE(t);
        const CalibrationBin& x = a.bins[t];
        const CalibrationBin& y = b.bins[t];
        EXPECT_EQ(x.count, y.count);
        EXPECT_EQ(x.wins, y.wins);
        // The sums are compared exactly, without a tolerance. Floating-point addition depends on
        // its order, so a run must add its chances up in the same order however many threads share
        // the games.
        EXPECT_EQ(x.chanceSum, y.chanceSum);
    }
}

TEST(EngineCalibration, ARunIsTheSameOnAnyNumberOfThreads) {
    CalibrationOptions options;
    options.games = 4;
    options.seed = 11;
    options.bins = 20;
    options.threads = 1;
    const CalibrationResult one = runCalibration(options);
    // Four games do not divide evenly among three threads, so the threads cannot all get the same
    // number of games.
    options.threads = 3;
    const CalibrationResult three = runCalibration(options);
    EXPECT_EQ(one.games, 4);
    EXPECT_EQ(one.fault, "");
    EXPECT_EQ(one.unfinished, three.unfinished);
    for (size_t kind = 0; kind < SHOWN_CHANCES; ++kind) {
        SCOPED_TRACE(kind);
        expectSame(one.network[kind], three.network[kind]);
        expectSame(one.shown[kind], three.shown[kind]);
        // Every move of a finished game gives one chance of each kind to each table, and a
        // game's winner wins in every table.
        EXPECT_GT(countOf(one.network[kind]), 4 * 10);
        EXPECT_EQ(countOf(one.network[kind]), countOf(one.network[0]));
        EXPECT_EQ(countOf(one.shown[kind]), countOf(one.network[kind]));
        int64_t networkWins = 0;
        int64_t shownWins = 0;
        ASSERT_EQ(one.network[kind].bins.size(), 20u);
        for (size_t t = 0; t < 20; ++t) {
            networkWins += one.network[kind].bins[t].wins;
            shownWins += one.shown[kind].bins[t].wins;
        }
        // A shown chance may fall in a different bin from the network's chance for the same move,
        // so wins are compared as totals and not bin by bin.
        EXPECT_EQ(networkWins, shownWins);
    }
}

TEST(EngineCalibration, MastersCandidatesShowTheShownChance) {
    // The start, and a midgame from a played game, for a few dice.
    for (const char* board :
         {testing::START_POSITION,
          ".B...B../......../.J.JJJ../...J..../JRBRRJJ./..J..R../.JJ...B./.......J/......../"
          "......R."}) {
        for (const char* die : {"die=0", "die=3", "die=5"}) {
            SCOPED_TRACE(std::string(board) + " " + die);
            const std::vector<std::string_view> words{"candidates", "master", board, die};
            const EngineOutput output = runEngine(words);
            ASSERT_EQ(output.status, 0) << output.err;

            std::string error;
            const std::vector<std::string_view> positionWords{board, die};
            const std::optional<EnginePosition> position = parsePosition(positionWords, error);
            ASSERT_TRUE(position.has_value()) << error;
            RecordingPresentation view;
            view.recording = false;
            SimulatedClock clock;
            Game game(view, clock);
            loadPosition(*position, game);
            // Set after the position is loaded, so that the computer is to move whatever turn the
            // loading leaves, matching the side passed to the search below.
            game.state.turn = COMPUTER_TURN;
            MasterCandidates candidates;
            masterCandidates(positionWithMover(game.state, Side::Computer), position->die,
                             MASTER_WEIGHTS, candidates);
            // Without this check an empty list would build an empty expected text, and a command
            // that printed nothing would pass.
            ASSERT_GT(candidates.count, 0);
            std::string expected;
            for (int32_t i = 0; i < candidates.count; ++i) {
                const MasterCandidate& c = candidates.list[static_cast<size_t>(i)];
                expected += JsonLine()
                                .move("move", c.move)
                                .field("winChance", shownWinChance(c.chance))
                                .line();
            }
            // The whole output is compared as one text, so the order of the candidates, the order
            // of the fields and the number format all have to match.
            EXPECT_EQ(output.out, expected);
        }
    }
}

} // namespace
} // namespace vexlo
