// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the real turn controller with the human's side playing the advice.

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/levels.h"
#include "core/notation.h"
#include "engine/position.h"
#include "engine/selfplay.h"
#include "game_fixture.h"

namespace vexlo {
namespace {

std::string report(const SelfPlayResult& result) {
    std::string text = result.violation + "\nposition: " + result.violationPosition;
    for (const std::string& event : result.violationEvents) {
        text += "\n  " + event;
    }
    return text;
}

TEST(EngineSelfPlay, GamesAtEveryLevelEndWithAWinnerAndNoBrokenRule) {
    for (const LevelInfo& info : LEVELS) {
        if (info.looksAhead) {
            continue; // the look-ahead's games are tested with Master
        }
        const int32_t level = info.id;
        for (const std::optional<uint64_t> seed : {std::optional<uint64_t>{}, {level * 7ull}}) {
            SelfPlayOptions options;
            options.games = 5;
            options.level = level;
            options.startTime = 86400 + level;
            options.seed = seed;
            const SelfPlayResult result = runSelfPlay(options);
            SCOPED_TRACE("level " + std::to_string(level) + (seed ? " with seed" : ""));
            ASSERT_TRUE(result.ok()) << report(result);
            EXPECT_EQ(result.games, 5);
            EXPECT_EQ(result.humanWins + result.computerWins, 5);
            EXPECT_EQ(result.unfinished, 0);
            // Six runners each go at least a square per move; a game takes a dozen moves at
            // the very least.
            EXPECT_GE(result.moves, 5 * 12);
            EXPECT_GE(result.maxComputerMoveMicros, result.medianComputerMoveMicros);
        }
    }
}

TEST(EngineSelfPlay, TheSameOptionsPlayTheSameGames) {
    SelfPlayOptions options;
    options.games = 3;
    options.startTime = 123456;
    options.seed = 99;
    std::vector<std::string> first;
    options.onPosition = [&](const std::string& position, bool) { first.push_back(position); };
    const SelfPlayResult a = runSelfPlay(options);
    std::vector<std::string> second;
    options.onPosition = [&](const std::string& position, bool) { second.push_back(position); };
    const SelfPlayResult b = runSelfPlay(options);
    ASSERT_TRUE(a.ok()) << report(a);
    EXPECT_EQ(first, second);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_EQ(a.humanWins, b.humanWins);

    // Another start time gives other dice, so other games.
    options.startTime = 654321;
    std::vector<std::string> third;
    options.onPosition = [&](const std::string& position, bool) { third.push_back(position); };
    ASSERT_TRUE(runSelfPlay(options).ok());
    EXPECT_NE(first, third);
}

TEST(EngineSelfPlay, EveryChoosingMomentIsAPositionTheEngineAcceptsForThatSide) {
    // While the computer chooses the board holds no 2 and no 4; while the human chooses no 1
    // and no 3. The reported positions must read back for the side's own command.
    SelfPlayOptions options;
    options.games = 4;
    options.level = ID_LEVEL_INTERMEDIATE;
    options.seed = 5;
    int32_t computerMoments = 0;
    int32_t humanMoments = 0;
    std::string problem;
    options.onPosition = [&](const std::string& text, bool computer) {
        std::string error;
        const std::optional<EnginePosition> position = parsePosition(positionWords(text), error);
        if (!position) {
            problem = error + ": " + text;
            return;
        }
        const Board& board = position->board;
        const bool marked =
            computer
                ? boardHolds(board, COMPUTER_MOVED_JAMMER) || boardHolds(board, CLOSED_TO_HUMAN)
                : boardHolds(board, HUMAN_MOVED_JAMMER) || boardHolds(board, CLOSED_TO_COMPUTER);
        if (marked && problem.empty()) {
            problem = std::string(computer ? "computer" : "human") +
                      " chooses with the other side's markers on the board: " + text;
        }
        ++(computer ? computerMoments : humanMoments);
    };
    const SelfPlayResult result = runSelfPlay(options);
    ASSERT_TRUE(result.ok()) << report(result);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(computerMoments, result.moves - humanMoments + result.computerPasses);
    EXPECT_GT(humanMoments, 0);
}

TEST(EngineSelfPlay, EachSidesClockDieRepeatsAnEarlierFaceAboutOneTimeInSix) {
    // The dice are seeded from the clock as they are rolled, so their spacing is the player's
    // pace plus the computer's fixed turn. At an even spacing the computer's die never showed
    // the face it showed last and showed the face of three rolls before in two rolls of three;
    // a person's varying pace must give each side's die a fair die's one in six at every lag.
    // About 10,000 rolls a side put one in six within 0.004 (one standard deviation), so the
    // bounds below lie some eight deviations out and still catch either fault.
    constexpr int32_t LAGS = 3;
    struct Rolls {
        std::vector<int32_t> game; // this game's dice so far
        std::array<int32_t, LAGS> repeats{};
        std::array<int32_t, LAGS> pairs{};
    };
    std::array<Rolls, 2> sides; // human, computer
    const std::string start = testing::START_POSITION;
    SelfPlayOptions options;
    options.games = 300;
    options.threads = 1;
    options.level = ID_LEVEL_ADVANCED;
    options.startTime = 1000000;
    options.onPosition = [&](const std::string& position, bool computer) {
        if (position.compare(0, position.find(' '), start.substr(0, start.find(' '))) == 0) {
            sides[0].game.clear();
            sides[1].game.clear();
        }
        const size_t at = position.find(" die=");
        ASSERT_NE(at, std::string::npos) << position;
        Rolls& rolls = sides[computer ? 1 : 0];
        const int32_t die = position[at + 5] - '0';
        for (int32_t lag = 1; lag <= LAGS && lag <= static_cast<int32_t>(rolls.game.size());
             ++lag) {
            const size_t index = static_cast<size_t>(lag - 1);
            ++rolls.pairs[index];
            rolls.repeats[index] += rolls.game[rolls.game.size() - static_cast<size_t>(lag)] == die;
        }
        rolls.game.push_back(die);
    };
    const SelfPlayResult result = runSelfPlay(options);
    ASSERT_TRUE(result.ok()) << report(result);
    for (size_t side = 0; side < sides.size(); ++side) {
        for (size_t lag = 0; lag < LAGS; ++lag) {
            SCOPED_TRACE(std::string(side == 0 ? "human" : "computer") + ", lag " +
                         std::to_string(lag + 1));
            const Rolls& rolls = sides[side];
            ASSERT_GT(rolls.pairs[lag], 8000);
            const double rate = double(rolls.repeats[lag]) / double(rolls.pairs[lag]);
            EXPECT_GT(rate, 0.135);
            EXPECT_LT(rate, 0.200);
        }
    }
}

TEST(EngineSelfPlay, AFailureStopsTheRunWithThePositionAndTheLastEvents) {
    // A failure inside the run (here thrown by the observer on its 210th call, deep in the
    // second game or later) must end the run and report where it happened.
    SelfPlayOptions options;
    options.games = 50;
    options.level = ID_LEVEL_EXPERT;
    int32_t calls = 0;
    std::string lastSeen;
    options.onPosition = [&](const std::string& position, bool) {
        if (++calls == 210) {
            throw std::runtime_error("observer gave up");
        }
        lastSeen = position;
    };
    const SelfPlayResult result = runSelfPlay(options);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.violation.find("observer gave up"), std::string::npos) << result.violation;
    EXPECT_LT(result.games, 50);
    EXPECT_EQ(result.humanWins + result.computerWins, result.games);
    std::string error;
    EXPECT_TRUE(parsePosition(positionWords(result.violationPosition), error).has_value()) << error;
    // The ring keeps the latest events only, oldest first.
    ASSERT_EQ(result.violationEvents.size(), 50u);
    EXPECT_NE(result.violationEvents.back().find("plays"), std::string::npos)
        << result.violationEvents.back();
}

TEST(EngineSelfPlay, TheTotalsDoNotDependOnTheBatchOrTheThreads) {
    // Tallied in batches so that a long run keeps the same memory: any batch length and any
    // number of threads give the same totals, also when a rule breaks in a later batch.
    struct Run {
        int32_t batch;
        int32_t threads;
    };
    const Run runs[] = {{1024, 1}, {7, 3}, {1, 2}, {20, 4}};
    SelfPlayOptions options;
    options.games = 20;
    options.level = ID_LEVEL_BEGINNER;
    options.startTime = 4242;
    options.seed = 5;
    SelfPlayResult reference;
    for (const Run& run : runs) {
        SCOPED_TRACE("batch " + std::to_string(run.batch) + ", " + std::to_string(run.threads) +
                     " threads");
        options.batchGames = run.batch;
        options.threads = run.threads;
        const SelfPlayResult result = runSelfPlay(options);
        ASSERT_TRUE(result.ok()) << report(result);
        if (run.batch == 1024) {
            reference = result;
        }
        EXPECT_EQ(result.games, 20);
        EXPECT_EQ(result.humanWins, reference.humanWins);
        EXPECT_EQ(result.moves, reference.moves);
        EXPECT_EQ(result.humanPasses, reference.humanPasses);
        EXPECT_EQ(result.computerPasses, reference.computerPasses);
        EXPECT_EQ(result.unfinished, reference.unfinished);
    }

    // A failure deep in the run: the games before it count, whatever the batch.
    options.threads = 1;
    int32_t failedGames = -1;
    for (const int32_t batch : {1024, 3}) {
        SCOPED_TRACE("failing, batch " + std::to_string(batch));
        options.batchGames = batch;
        int32_t calls = 0;
        options.onPosition = [&](const std::string&, bool) {
            if (++calls == 400) {
                throw std::runtime_error("observer gave up");
            }
        };
        const SelfPlayResult result = runSelfPlay(options);
        ASSERT_FALSE(result.ok());
        EXPECT_GT(result.games, 3) << "the failure is in a later batch";
        if (failedGames < 0) {
            failedGames = result.games;
        }
        EXPECT_EQ(result.games, failedGames);
    }
}

TEST(EngineSelfPlay, AGameAtTheMoveLimitIsUnfinishedAndTheNextGamesArePlayed) {
    // A game that reaches the limit broke no rule: it is counted apart, its moves count, and
    // the next game starts afresh although the one before is still in progress. With a limit of
    // one, every game stops after its first move (no game opens with a pass); with a limit
    // near the length of a game, some end first and the totals are the same for any batch and
    // any number of threads.
    struct Run {
        int32_t maxTurns;
        int32_t batch;
        int32_t threads;
    };
    const Run runs[] = {{1, 1024, 1}, {1, 3, 4}, {60, 1024, 1}, {60, 7, 3}, {60, 1, 2}};
    SelfPlayOptions options;
    options.games = 16;
    options.level = ID_LEVEL_EXPERT;
    options.startTime = 777;
    options.seed = 3;
    SelfPlayResult reference;
    for (const Run& run : runs) {
        SCOPED_TRACE("limit " + std::to_string(run.maxTurns) + ", batch " +
                     std::to_string(run.batch) + ", " + std::to_string(run.threads) + " threads");
        options.maxTurns = run.maxTurns;
        options.batchGames = run.batch;
        options.threads = run.threads;
        const SelfPlayResult result = runSelfPlay(options);
        ASSERT_TRUE(result.ok()) << report(result);
        EXPECT_EQ(result.games, 16);
        EXPECT_EQ(result.humanWins + result.computerWins + result.unfinished, 16);
        if (run.maxTurns == 1) {
            EXPECT_EQ(result.unfinished, 16);
            EXPECT_EQ(result.moves, 16);
            continue;
        }
        EXPECT_GT(result.unfinished, 0);
        EXPECT_LT(result.unfinished, 16);
        if (run.threads == 1) {
            reference = result;
        }
        EXPECT_EQ(result.unfinished, reference.unfinished);
        EXPECT_EQ(result.humanWins, reference.humanWins);
        EXPECT_EQ(result.moves, reference.moves);
        EXPECT_EQ(result.humanPasses, reference.humanPasses);
        EXPECT_EQ(result.computerPasses, reference.computerPasses);
    }
}

} // namespace
} // namespace vexlo
