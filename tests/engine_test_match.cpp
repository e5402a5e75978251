// SPDX-License-Identifier: GPL-3.0-or-later
// Matches between two players: the seats change game by game, the splits add up, the results
// are fixed by the seed alone, and the clock dice are those the real game rolls.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/levels.h"
#include "engine/match.h"
#include "engine/pace.h"
#include "engine/selfplay.h"
#include "game_fixture.h"

namespace vexlo {
namespace {

int32_t player(std::string_view name) {
    const std::optional<int32_t> found = matchPlayerFromName(name);
    EXPECT_TRUE(found.has_value()) << name;
    return found.value_or(0);
}

void expectSame(const MatchTally& a, const MatchTally& b) {
    EXPECT_EQ(a.games, b.games);
    EXPECT_EQ(a.aWins, b.aWins);
    EXPECT_EQ(a.bWins, b.bWins);
}

void expectSame(const MatchResult& a, const MatchResult& b) {
    expectSame(a.all, b.all);
    expectSame(a.aBottom, b.aBottom);
    expectSame(a.aTop, b.aTop);
    expectSame(a.aFirst, b.aFirst);
    expectSame(a.bFirst, b.bFirst);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_EQ(a.passes, b.passes);
}

// The sum of two tallies, kind by kind.
MatchTally sum(const MatchTally& a, const MatchTally& b) {
    return MatchTally{a.games + b.games, a.aWins + b.aWins, a.bWins + b.bWins};
}

TEST(EngineMatch, ThePlayersAreTheLevelsOfTheTableThenHintAndTheOnePlyMaster) {
    std::vector<std::string> names;
    for (int32_t p = 0; p < matchPlayerCount(); ++p) {
        names.emplace_back(matchPlayerName(p));
    }
    std::vector<std::string> expected;
    for (const LevelInfo& level : LEVELS) {
        expected.emplace_back(level.name);
    }
    expected.emplace_back("hint");
    expected.emplace_back("master-1");
    expected.emplace_back("master-2");
    expected.emplace_back("master-rollout");
    EXPECT_EQ(names, expected);
    for (size_t p = 0; p < names.size(); ++p) {
        EXPECT_EQ(matchPlayerFromName(names[p]), static_cast<int32_t>(p));
    }
    EXPECT_FALSE(matchPlayerFromName("grandmaster").has_value());
    EXPECT_FALSE(matchPlayerFromName("").has_value());
}

TEST(EngineMatch, SeatsAlternateAndEverySplitAddsUpToTheWhole) {
    const struct {
        const char* a;
        const char* b;
        int32_t games;
        MatchDice dice;
    } cases[] = {
        {"expert", "hint", 1, MatchDice::Fair},
        {"expert", "hint", 8, MatchDice::Fair},
        {"beginner", "advanced", 7, MatchDice::Clock},
        {"hint", "intermediate", 6, MatchDice::Clock},
        {"master", "beginner", 2, MatchDice::Fair},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " against " + c.b + ", " + std::to_string(c.games) +
                     (c.dice == MatchDice::Fair ? " fair" : " clock"));
        MatchOptions options;
        options.a = player(c.a);
        options.b = player(c.b);
        options.games = c.games;
        options.dice = c.dice;
        options.seed = 17;
        options.threads = 2;
        const MatchResult result = runMatch(options);
        EXPECT_EQ(result.fault, "");
        EXPECT_EQ(result.all.games, c.games);
        // Game g seats A at the bottom when g is even.
        EXPECT_EQ(result.aBottom.games, (c.games + 1) / 2);
        EXPECT_EQ(result.aTop.games, c.games / 2);
        const MatchTally bySeat = sum(result.aBottom, result.aTop);
        const MatchTally byFirst = sum(result.aFirst, result.bFirst);
        expectSame(bySeat, result.all);
        expectSame(byFirst, result.all);
        EXPECT_EQ(result.all.aWins + result.all.bWins + result.all.unfinished(), c.games);
        EXPECT_GE(result.all.unfinished(), 0);
        // A dozen moves a game at the very least.
        EXPECT_GE(result.moves, 12 * c.games);
    }
}

TEST(EngineMatch, APairOfGamesGivesEachSeatTheSameFairDice) {
    // Games 2k and 2k+1 roll the same dice with the seats changed, so a player against itself
    // plays the same game twice: it wins exactly half, and whoever wins the opening roll in
    // one game loses it in the other.
    for (const char* name : {"beginner", "expert", "hint"}) {
        SCOPED_TRACE(name);
        MatchOptions options;
        options.a = player(name);
        options.b = player(name);
        options.games = 10;
        options.seed = 5;
        const MatchResult result = runMatch(options);
        EXPECT_EQ(result.fault, "");
        EXPECT_EQ(result.all.aWins, result.all.bWins);
        EXPECT_EQ(result.aFirst.games, result.bFirst.games);
        EXPECT_EQ(result.aBottom.aWins, result.aTop.bWins);
        EXPECT_EQ(result.aFirst.aWins, result.bFirst.bWins);
    }
}

TEST(EngineMatch, TheSeedAloneFixesTheResultsOnAnyNumberOfThreads) {
    for (const MatchDice dice : {MatchDice::Fair, MatchDice::Clock}) {
        SCOPED_TRACE(dice == MatchDice::Fair ? "fair" : "clock");
        MatchOptions options;
        options.a = player("advanced");
        options.b = player("hint");
        options.games = 24;
        options.dice = dice;
        options.seed = 99;
        options.threads = 1;
        const MatchResult reference = runMatch(options);
        EXPECT_EQ(reference.fault, "");
        for (const int32_t threads : {1, 3, 8}) {
            SCOPED_TRACE(std::to_string(threads) + " threads");
            options.threads = threads;
            expectSame(runMatch(options), reference);
        }
        // Another seed, other dice: other games.
        options.seed = 100;
        EXPECT_NE(runMatch(options).moves, reference.moves);
    }
}

TEST(EngineMatch, TheWilsonIntervalHoldsTheShare) {
    const struct {
        int64_t wins;
        int64_t games;
        double low;
        double high;
    } cases[] = {
        // Worked by hand from the score interval's formula with z = 1.96.
        {50, 100, 0.4038, 0.5962},
        {0, 10, 0.0, 0.2775},
        {10, 10, 0.7225, 1.0},
        {540, 1000, 0.5090, 0.5707},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wins) + " of " + std::to_string(c.games));
        const ShareInterval interval = wilsonInterval(c.wins, c.games);
        EXPECT_DOUBLE_EQ(interval.share, double(c.wins) / double(c.games));
        EXPECT_NEAR(interval.low, c.low, 5e-5);
        EXPECT_NEAR(interval.high, c.high, 5e-5);
        EXPECT_LE(interval.low, interval.share);
        EXPECT_GE(interval.high, interval.share);
    }
    const ShareInterval none = wilsonInterval(0, 0);
    EXPECT_EQ(none.low, 0.0);
    EXPECT_EQ(none.high, 1.0);
}

TEST(EngineMatch, TheClockDiceAreTheOnesTheRealGameRolls) {
    // Self-play plays through the real turn controller on the same simulated clock and the same
    // pace; without passes of the player its dice are fixed by the start time and the pace, so
    // each game's rolls, side by side, must be those of the model the match rolls.
    constexpr int32_t START = 777777;
    SelfPlayOptions options;
    options.games = 6;
    options.threads = 1;
    options.level = ID_LEVEL_EXPERT;
    options.startTime = START;
    std::vector<std::vector<std::pair<bool, int32_t>>> games;
    const std::string start = testing::START_POSITION;
    options.onPosition = [&](const std::string& position, bool computer) {
        if (position.compare(0, position.find(' '), start) == 0) {
            games.emplace_back();
        }
        const size_t at = position.find(" die=");
        ASSERT_NE(at, std::string::npos);
        games.back().emplace_back(computer, position[at + 5] - '0');
    };
    const SelfPlayResult result = runSelfPlay(options);
    ASSERT_TRUE(result.ok()) << result.violation;
    ASSERT_EQ(result.humanPasses, 0);
    ASSERT_EQ(games.size(), 6u);
    for (size_t g = 0; g < games.size(); ++g) {
        SCOPED_TRACE("game " + std::to_string(g));
        ClockDice dice(
            START + static_cast<int32_t>(g) * 100000,
            paceSeed(static_cast<uint32_t>(START + static_cast<int32_t>(g) * 100000), 0));
        int32_t die = 0;
        Side mover = dice.opening(die);
        for (size_t turn = 0; turn < games[g].size(); ++turn) {
            SCOPED_TRACE("turn " + std::to_string(turn));
            ASSERT_EQ(games[g][turn].first, mover == Side::Computer);
            EXPECT_EQ(games[g][turn].second, die);
            die = mover == Side::Human ? dice.afterBottomTurn() : dice.afterTopTurn();
            mover = opponentOf(mover);
        }
    }
}

} // namespace
} // namespace vexlo
