// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of whole games against the games themselves: played windowless from seeded
// self-play (the human's side by Hint, with a random move one time in eight), every chance of
// the analysis must agree with the next line's, the luck of the dice must come to nothing on
// average, and the classes must say what happens afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/master_search.h"
#include "ai/master_value.h"
#include "core/levels.h"
#include "engine/selfplay.h"
#include "session/game_analysis.h"
#include "session/game_review.h"
#include "session/record_replay.h"

namespace vexlo {
namespace {

// Master's move by the network's first impression alone, for the tests that need thousands of
// moves judged for their chances and luck rather than the level's own choice.
MasterCandidate quickChoice(const Position& position) {
    return greedyWinChanceMove(position, position.die, MASTER_WEIGHTS);
}

struct AnalysedGame {
    GameAnalysis analysis;
    std::optional<Side> winner;
};

// `games` self-play games of the computer at `level` against Hint, each analysed; with a seed
// the human's side plays a random move one time in eight.
std::vector<AnalysedGame> analysedGames(int32_t games, int32_t level, std::optional<uint64_t> seed,
                                        MasterChoice master) {
    std::vector<std::string> records;
    SelfPlayOptions options;
    options.games = games;
    options.level = level;
    options.seed = seed;
    options.maxTurns = 600;
    options.onRecord = [&](int32_t, const std::string& record) { records.push_back(record); };
    const SelfPlayResult result = runSelfPlay(options);
    EXPECT_TRUE(result.ok()) << result.violation;
    std::vector<AnalysedGame> out;
    for (const std::string& text : records) {
        const auto record = std::make_unique<GameRecord>();
        std::string error;
        AnalysedGame game;
        EXPECT_TRUE(readGameRecord(text, *record, error)) << error;
        EXPECT_TRUE(analyseRecord(*record, game.analysis, error, master)) << error;
        if (!game.analysis.moves.empty()) {
            const MoveAnalysis& last = game.analysis.moves.back();
            Position end = last.from;
            playMove(end, last.played);
            if (hasWon(end, last.side)) {
                game.winner = last.side;
            }
        }
        out.push_back(std::move(game));
    }
    return out;
}

// Whether `next` is judged from the position `move` left, the other side to move.
bool handsOver(const MoveAnalysis& move, const MoveAnalysis& next) {
    Position after = move.from;
    playMove(after, move.played);
    bool same = true;
    forEachPlayableCell([&](int32_t lane, int32_t square) {
        same = same && next.from.board[lane][square] == after.board[lane][square];
    });
    return same && next.side == sideToMove(after) && next.from.humanHome == after.humanHome &&
           next.from.computerHome == after.computerHome;
}

// The largest difference, in points, between the chance a move leaves its side and one minus the
// chance the next line gives the opponent, over the moves that hand over; and how many did.
struct HandOvers {
    int32_t count = 0;
    float largestGap = 0.0f;
};
HandOvers handOvers(const std::vector<AnalysedGame>& games) {
    HandOvers out;
    for (const AnalysedGame& game : games) {
        const std::vector<MoveAnalysis>& moves = game.analysis.moves;
        for (size_t i = 0; i + 1 < moves.size(); ++i) {
            if (!handsOver(moves[i], moves[i + 1])) {
                continue;
            }
            ++out.count;
            const float gap = std::fabs(moves[i].playedChance - (1.0f - moves[i + 1].before));
            out.largestGap = std::max(out.largestGap, 100.0f * gap);
        }
    }
    return out;
}

TEST(GameAnalysisAgainstGames, TheChanceAMoveLeavesIsTheChanceTheOpponentStartsFrom) {
    // The level's own search, as the review runs it, on two games; the quicker choice on more.
    const std::vector<AnalysedGame> master =
        analysedGames(1, ID_LEVEL_EXPERT, 11, MasterChoice{masterLevelMove});
    const HandOvers deep = handOvers(master);
    EXPECT_GT(deep.count, 30);
    EXPECT_LE(deep.largestGap, 0.5f);
    const HandOvers quick = handOvers(analysedGames(12, ID_LEVEL_BEGINNER, 12, quickChoice));
    EXPECT_GT(quick.count, 600);
    EXPECT_LE(quick.largestGap, 0.5f);
}

TEST(GameAnalysisAgainstGames, EachSidesLuckComesToNothingOnAverage) {
    const std::vector<AnalysedGame> games = analysedGames(32, ID_LEVEL_ADVANCED, 13, quickChoice);
    std::array<double, 2> luck{};
    std::array<int32_t, 2> rolls{};
    for (const AnalysedGame& game : games) {
        for (const MoveAnalysis& move : game.analysis.moves) {
            const size_t side = static_cast<size_t>(sideIndex(move.side));
            luck[side] += move.luck;
            ++rolls[side];
        }
        // The summary adds the same lucks.
        for (size_t side = 0; side < 2; ++side) {
            double sum = 0.0;
            for (const MoveAnalysis& move : game.analysis.moves) {
                sum += sideIndex(move.side) == static_cast<int32_t>(side) ? move.luck : 0.0f;
            }
            EXPECT_NEAR(game.analysis.sides[side].luck, sum, 1e-3);
        }
    }
    for (size_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_GE(rolls[side], 1000);
        EXPECT_LE(std::fabs(100.0 * luck[side] / rolls[side]), 1.0)
            << "points a roll: " << 100.0 * luck[side] / rolls[side];
    }
    EXPECT_GE(rolls[0] + rolls[1], 2000);
    // And exactly, position by position: over the six faces the lucks add up to nothing.
    for (const MoveAnalysis& move : games.front().analysis.moves) {
        float sum = 0.0f;
        for (int32_t die = 0; die < DIE_FACES; ++die) {
            Position from = move.from;
            from.die = die;
            sum += judgeMove(from, quickChoice(from).move, quickChoice).luck;
        }
        EXPECT_NEAR(sum, 0.0f, 1e-5f) << move.entry;
    }
}

TEST(GameAnalysisAgainstGames, AClassSaysWhatFollowsAndNeverFallsOnTheBestMove) {
    // Beginner against Hint with a random move one time in eight: bad moves on both sides.
    const std::vector<AnalysedGame> games = analysedGames(32, ID_LEVEL_BEGINNER, 14, quickChoice);
    int32_t blunders = 0;
    double promised = 0.0;
    int32_t won = 0;
    int32_t judged = 0;
    for (const AnalysedGame& game : games) {
        if (!game.winner) {
            continue;
        }
        for (const MoveAnalysis& move : game.analysis.moves) {
            if (move.moveClass >= MoveClass::Mistake) {
                ++blunders;
                promised += move.before;
                won += *game.winner == move.side ? 1 : 0;
            }
        }
    }
    ASSERT_GE(blunders, 30);
    EXPECT_LT(static_cast<double>(won) / blunders, promised / blunders)
        << "the side that makes a mistake or a blunder wins less often than its chance before "
           "said";
    // Every legal move of the first game's lines, by the same estimator: the best is never
    // given a class.
    for (const MoveAnalysis& move : games.front().analysis.moves) {
        float best = chanceAfterMove(move.from, Move{}, MASTER_WEIGHTS);
        bool any = false;
        Board scratch;
        forEachDistinctMove(move.from, move.from.die, scratch, [&](const Move& candidate) {
            const float chance = chanceAfterMove(move.from, candidate, MASTER_WEIGHTS);
            best = any ? std::max(best, chance) : chance;
            any = true;
            return true;
        });
        const float played = chanceAfterMove(move.from, move.played, MASTER_WEIGHTS);
        if (played >= best) {
            ++judged;
            EXPECT_EQ(move.moveClass, MoveClass::Good) << move.entry;
            EXPECT_EQ(move.loss, 0.0f) << move.entry;
        }
    }
    EXPECT_GT(judged, 10);
}

// The review says a player's move was Hint's advice exactly where the game's own Hint would have
// marked it: the self-play player clicks the advice it is given in the real game, every move
// unseeded and seven in eight seeded.
TEST(GameAnalysisAgainstGames, TheReviewKnowsWhichMovesWereHintsAdvice) {
    struct Case {
        std::optional<uint64_t> seed;
        bool allAdvised;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{15, false}}) {
        int32_t advised = 0;
        int32_t other = 0;
        for (const AnalysedGame& game : analysedGames(4, ID_LEVEL_BEGINNER, c.seed, quickChoice)) {
            GameReview review(game.analysis);
            for (int32_t i = 0; i < review.moveCount(); ++i) {
                review.goTo(i);
                const MoveAnalysis& move = game.analysis.moves[static_cast<size_t>(i)];
                const bool said = !review.hintWords().silent();
                if (move.side == Side::Computer || move.played.isNone()) {
                    EXPECT_FALSE(said) << "only the player's own moves: " << move.entry;
                    continue;
                }
                EXPECT_EQ(said, move.played == move.hint) << move.entry;
                if (said) {
                    ++advised;
                    EXPECT_EQ(filledIn(review.hintWords()), "This was Hint's advice.");
                } else {
                    ++other;
                }
            }
        }
        EXPECT_GT(advised, 40) << c.allAdvised;
        if (c.allAdvised) {
            EXPECT_EQ(other, 0) << "every move the advice";
        } else {
            EXPECT_GT(other, 0) << "a random move now and then";
            EXPECT_GT(advised, 4 * other);
        }
    }
}

} // namespace
} // namespace vexlo
