// SPDX-License-Identifier: GPL-3.0-or-later
// The Master level: its place in the table and the menu, the look-ahead's choice in the game,
// the step of a position that the look-ahead walks forward with, and repeatable training.

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ai/master_move.h"
#include "ai/master_search.h"
#include "ai/win_chance_training.h"
#include "ai_fixture.h"
#include "core/levels.h"
#include "core/menu.h"
#include "core/mirror.h"

namespace vexlo {
namespace {

using testing::boardOf;
using testing::MIDGAME;
using testing::RACE;
using testing::START_POSITION;

bool sameNet(const WinNet& a, const WinNet& b) {
    return a.inputWeight == b.inputWeight && a.hiddenBias == b.hiddenBias &&
           a.outputWeight == b.outputWeight &&
           std::memcmp(&a.outputBias, &b.outputBias, sizeof a.outputBias) == 0;
}

TEST(WinChance, APositionAndItsMirrorImageAreTheSameToTheirMovers) {
    // The features are taken from the mover's side, so the network cannot favour a seat.
    for (const char* position : {START_POSITION, MIDGAME, RACE}) {
        for (const Side mover : {Side::Human, Side::Computer}) {
            SCOPED_TRACE(std::string(position) + (mover == Side::Human ? " human" : " computer"));
            const Board board = boardOf(position);
            const Position here = positionFromBoard(board, mover);
            const Position there = positionFromBoard(mirroredBoard(board), opponentOf(mover));
            WinFeatures a;
            WinFeatures b;
            winFeatures(here, a);
            winFeatures(there, b);
            EXPECT_EQ(a, b);
            EXPECT_EQ(winChance(MASTER_WEIGHTS, here), winChance(MASTER_WEIGHTS, there));
        }
    }
}

// The frozen network of master-2 and master-1 judges, and so plays, exactly as it did with its
// own 40 hidden units, whatever the width of today's network: its chances and the look-ahead's
// chance of its move with each die, to the bit, as the 40-unit evaluation gave them.
TEST(WinChance, TheFrozenNetworkJudgesToTheBitAsItsOwnWidthDid) {
    struct Case {
        const char* board;
        Side mover;
        float chance;
        std::array<float, DIE_FACES> moveChance;
    };
    // clang-format off
    const Case cases[] = {
        {START_POSITION, Side::Human, 0x1.0e50cp-1f, {0x1.114baep-1f, 0x1.0fa38ep-1f, 0x1.11771ap-1f, 0x1.163238p-1f, 0x1.1badb8p-1f, 0x1.1dfae6p-1f}},
        {START_POSITION, Side::Computer, 0x1.0e50cp-1f, {0x1.114baep-1f, 0x1.0fa38ep-1f, 0x1.11771ap-1f, 0x1.163238p-1f, 0x1.1badb8p-1f, 0x1.1dfae6p-1f}},
        {MIDGAME, Side::Human, 0x1.0b6504p-1f, {0x1.050c1cp-1f, 0x1.0104ap-1f, 0x1.0fd6f8p-1f, 0x1.0104ap-1f, 0x1.0c83ap-1f, 0x1.fdc418p-2f}},
        {MIDGAME, Side::Computer, 0x1.1b60eap-1f, {0x1.159adap-1f, 0x1.127ae2p-1f, 0x1.16fe8ep-1f, 0x1.16fe8ep-1f, 0x1.16fe8ep-1f, 0x1.16fe8ep-1f}},
        {RACE, Side::Human, 0x1.7ea018p-2f, {0x1.65bfbap-2f, 0x1.6b13e6p-2f, 0x1.72709ep-2f, 0x1.91ff02p-2f, 0x1.a0b37ep-2f, 0x1.b757eep-2f}},
        {RACE, Side::Computer, 0x1.69eff2p-1f, {0x1.7e3cp-1f, 0x1.66a4aap-1f, 0x1.6efea8p-1f, 0x1.69b15ap-1f, 0x1.7e3cp-1f, 0x1.6ae176p-1f}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.board) + (c.mover == Side::Human ? " human" : " computer"));
        const Position position = positionFromBoard(boardOf(c.board), c.mover);
        EXPECT_EQ(winChance(MASTER_2_WEIGHTS, position), c.chance);
        for (int32_t die = 0; die < DIE_FACES; ++die) {
            EXPECT_EQ(masterDeepMove(position, die, MASTER_2_WEIGHTS).chance,
                      c.moveChance[static_cast<size_t>(die)])
                << "die " << die;
        }
    }
}

TEST(MasterLevel, IsTheLastLevelOutsideTheGamesRangeAfterASeparator) {
    const LevelInfo* master = levelInfo(ID_LEVEL_MASTER);
    ASSERT_NE(master, nullptr);
    // Kept in saved settings and records, so it never moves.
    static_assert(ID_LEVEL_MASTER == 40021);
    EXPECT_STREQ(master->menuText, "&Master");
    EXPECT_EQ(master->name, "master");
    EXPECT_TRUE(isLookAheadLevel(ID_LEVEL_MASTER));
    for (const int32_t id :
         {ID_LEVEL_BEGINNER, ID_LEVEL_INTERMEDIATE, ID_LEVEL_ADVANCED, ID_LEVEL_EXPERT}) {
        EXPECT_FALSE(isLookAheadLevel(id)) << id;
    }

    // The menu lists the original levels in their order and Master last, after a separator;
    // the table may place other levels among them.
    const std::vector<int32_t> originals{ID_LEVEL_BEGINNER, ID_LEVEL_INTERMEDIATE,
                                         ID_LEVEL_ADVANCED, ID_LEVEL_EXPERT, ID_LEVEL_MASTER};
    std::vector<int32_t> ids;
    for (const MenuItem& item : LEVEL_MENU_ITEMS) {
        if (std::find(originals.begin(), originals.end(), item.id) != originals.end()) {
            ids.push_back(item.id);
        }
        if (item.id == ID_LEVEL_EXPERT) {
            EXPECT_EQ(item.text, std::string("&Expert"));
        }
    }
    EXPECT_EQ(ids, originals);
    ASSERT_GE(LEVEL_MENU_ITEMS.size(), 2u);
    EXPECT_EQ(LEVEL_MENU_ITEMS[LEVEL_MENU_ITEMS.size() - 2].id, SEPARATOR);
    EXPECT_EQ(LEVEL_MENU_ITEMS.back().id, ID_LEVEL_MASTER);
    EXPECT_EQ(LEVEL_MENU_ITEMS.back().text, std::string("&Master"));
}

class MasterMoveTest : public testing::OpponentFixture {
  protected:
    void computerToMove(const char* position, int32_t die) {
        game.state = GameState{};
        game.state.board = boardOf(position);
        game.state.gameActive = 1;
        game.state.turn = COMPUTER_TURN;
        game.state.die = die;
        int32_t onBoard = 0;
        forEachPlayableCell([&](int32_t lane, int32_t square) {
            onBoard += game.state.board[lane][square] == COMPUTER_RUNNER ? 1 : 0;
        });
        game.state.computerHome = RUNNERS_PER_SIDE - onBoard;
    }
};

// The pruned search must choose exactly what the full, unpruned list puts first, and do so the
// same way every time.
TEST_F(MasterMoveTest, ThePrunedChoiceIsTheBestOfTheFullListAndRepeats) {
    for (const char* board : {MIDGAME, RACE}) {
        for (const Side side : {Side::Human, Side::Computer}) {
            const Position position = positionFromBoard(boardOf(board), side);
            for (const int32_t die : {0, 3}) {
                SCOPED_TRACE(std::string(board) + (side == Side::Human ? " human" : " computer") +
                             " die " + std::to_string(die));
                MasterCandidates all;
                masterCandidates(position, die, MASTER_WEIGHTS, all);
                ASSERT_GT(all.count, 0);
                for (int32_t i = 1; i < all.count; ++i) {
                    EXPECT_GE(all.list[i - 1].chance, all.list[i].chance);
                }
                const MasterCandidate chosen = masterMove(position, die, MASTER_WEIGHTS);
                EXPECT_EQ(chosen.move, all.list[0].move);
                EXPECT_FLOAT_EQ(chosen.chance, all.list[0].chance);
                EXPECT_EQ(masterMove(position, die, MASTER_WEIGHTS).move, chosen.move);
                EXPECT_GE(chosen.chance, 0.0f);
                EXPECT_LE(chosen.chance, 1.0f);
            }
        }
    }
}

// The deeper look-ahead's value of one move, written out without any pruning: over the
// opponent's dice, the least over its `replies` best answers by the network (the most dangerous
// first, a pass when it has none) of the mover's chance over its own next die, each face with
// its best move by the network.
float unprunedDeepChance(const Position& position, const Move& move, int32_t replies) {
    const Side mover = sideToMove(position);
    Position after = position;
    playMove(after, move);
    if (hasWon(after, mover)) {
        return 1.0f;
    }
    Board scratch;
    const auto moverChance = [&](const Position& next) {
        if (hasWon(next, mover)) {
            return 1.0f;
        }
        if (hasWon(next, opponentOf(mover))) {
            return 0.0f;
        }
        float sum = 0.0f;
        for (int32_t die = 0; die < DIE_FACES; ++die) {
            float best = 0.0f;
            bool any = false;
            forEachDistinctMove(next, die, scratch, [&](const Move& own) {
                Position last = next;
                playMove(last, own);
                best = std::max(best, 1.0f - winChance(MASTER_WEIGHTS, last));
                any = true;
                return true;
            });
            if (!any) {
                Position last = next;
                playMove(last, Move{});
                best = 1.0f - winChance(MASTER_WEIGHTS, last);
            }
            sum += best;
        }
        return sum / DIE_FACES;
    };
    float sum = 0.0f;
    for (int32_t die = 0; die < DIE_FACES; ++die) {
        std::vector<std::pair<float, Move>> answers;
        forEachDistinctMove(after, die, scratch, [&](const Move& reply) {
            Position next = after;
            playMove(next, reply);
            answers.emplace_back(winChance(MASTER_WEIGHTS, next), reply);
            return true;
        });
        if (answers.empty()) {
            answers.emplace_back(0.0f, Move{});
        }
        std::stable_sort(answers.begin(), answers.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        float worst = 1.0f;
        for (size_t i = 0; i < answers.size() && i < static_cast<size_t>(replies); ++i) {
            Position next = after;
            playMove(next, answers[i].second);
            worst = std::min(worst, moverChance(next));
        }
        sum += worst;
    }
    return sum / DIE_FACES;
}

// With room for every candidate, the pruned deeper look-ahead chooses what the unpruned values of
// the one-ply judgement's leading candidates put first (equal ones in the one-ply order), reports
// that move's one-ply chance, and chooses the same way every time.
TEST_F(MasterMoveTest, TheDeeperChoiceIsTheBestOfTheLeadingCandidatesUnpruned) {
    MasterDepth depth;
    depth.candidates = 4;
    depth.replies = 2;
    depth.nodeBudget = int64_t{1} << 40;
    for (const char* board : {MIDGAME, RACE}) {
        for (const Side side : {Side::Human, Side::Computer}) {
            const Position position = positionFromBoard(boardOf(board), side);
            for (const int32_t die : {0, 3}) {
                SCOPED_TRACE(std::string(board) + (side == Side::Human ? " human" : " computer") +
                             " die " + std::to_string(die));
                MasterCandidates all;
                masterCandidates(position, die, MASTER_WEIGHTS, all);
                ASSERT_GT(all.count, 0);
                int32_t expected = 0;
                float best = -1.0f;
                for (int32_t i = 0; i < std::min(all.count, depth.candidates); ++i) {
                    const float chance =
                        unprunedDeepChance(position, all.list[i].move, depth.replies);
                    if (chance > best) {
                        best = chance;
                        expected = i;
                    }
                }
                const MasterCandidate chosen = masterDeepMove(position, die, MASTER_WEIGHTS, depth);
                EXPECT_EQ(chosen.move, all.list[expected].move);
                EXPECT_FLOAT_EQ(chosen.chance, all.list[expected].chance);
                EXPECT_EQ(masterDeepMove(position, die, MASTER_WEIGHTS, depth).move, chosen.move);
            }
        }
    }
}

// Looking deeper at one candidate only, or with no room beyond the first, is the one-ply choice.
TEST_F(MasterMoveTest, TheDeeperLookAheadWithoutRoomIsTheOnePlyChoice) {
    for (const char* board : {MIDGAME, RACE, START_POSITION}) {
        for (const Side side : {Side::Human, Side::Computer}) {
            const Position position = positionFromBoard(boardOf(board), side);
            for (int32_t die = 0; die < DIE_FACES; ++die) {
                SCOPED_TRACE(std::string(board) + " die " + std::to_string(die));
                const MasterCandidate onePly = masterMove(position, die, MASTER_WEIGHTS);
                MasterDepth one;
                one.candidates = 1;
                EXPECT_EQ(masterDeepMove(position, die, MASTER_WEIGHTS, one).move, onePly.move);
                MasterDepth noRoom;
                noRoom.nodeBudget = 0;
                const MasterCandidate first = masterDeepMove(position, die, MASTER_WEIGHTS, noRoom);
                EXPECT_EQ(first.move, onePly.move);
                EXPECT_FLOAT_EQ(first.chance, onePly.chance);
            }
        }
    }
}

TEST_F(MasterMoveTest, AtMasterTheComputerPlaysTheLookAheadsMoveAndTheLevelsBelowDoNot) {
    computerToMove(MIDGAME, 2);
    view.level = ID_LEVEL_MASTER;
    const Move master = opponent.chooseComputerMove(2);
    EXPECT_EQ(master, masterMoveFor(game.state, Side::Computer, 2).move);
    EXPECT_EQ(game.state.bestMove, master);
    EXPECT_TRUE(recorder.calls.empty()) << "Master does not use the greedy evaluator";

    // Expert still chooses with the greedy searches.
    computerToMove(MIDGAME, 2);
    view.level = ID_LEVEL_EXPERT;
    opponent.chooseComputerMove(2);
    EXPECT_FALSE(recorder.calls.empty());

    // Hint stays the greedy advice at Master.
    recorder.calls.clear();
    game.state.board = boardOf(START_POSITION);
    game.state.turn = HUMAN_TURN;
    view.level = ID_LEVEL_MASTER;
    EXPECT_EQ(opponent.adviseHumanMove(5), (Move{2, 2, 6, 8}));
    EXPECT_FALSE(recorder.calls.empty());
}

// Whole exchanges on the real turn controller at Master: the computer's move at its tick is the
// look-ahead's on the position the game holds when the computer's turn begins.
TEST_F(MasterMoveTest, AtMasterTheGamePlaysTheLookAhead) {
    view.level = ID_LEVEL_MASTER;
    game.state = GameState{};
    game.state.board = boardOf(START_POSITION);
    game.state.gameActive = 1;
    game.state.boardShown = 1;
    game.state.turn = HUMAN_TURN;
    int32_t jammerMoves = 0;
    int32_t runnerMoves = 0;
    for (int32_t exchange = 0; exchange < 6 && game.state.gameActive == 1; ++exchange) {
        ASSERT_EQ(game.state.turn, HUMAN_TURN);
        const Move human = masterDeepMove(positionWithMover(game.state, Side::Human),
                                          game.state.die, MASTER_WEIGHTS)
                               .move;
        ASSERT_FALSE(human.isNone());
        if (game.state.board[human.fromLane][human.fromSquare] == JAMMER) {
            leftClick(human.fromLane, human.fromSquare);
            leftClick(human.toLane, human.toSquare);
        } else {
            rightClick(human.fromLane, human.fromSquare);
        }
        ASSERT_EQ(game.state.turn, COMPUTER_TURN) << "the game refused the look-ahead's move";
        tick(); // the hand-over to the computer, which rolls its die

        const Move computer = masterDeepMove(positionWithMover(game.state, Side::Computer),
                                             game.state.die, MASTER_WEIGHTS)
                                  .move;
        (game.state.board[computer.fromLane][computer.fromSquare] == JAMMER ? jammerMoves
                                                                            : runnerMoves)++;
        while (game.state.turn == COMPUTER_TURN && game.state.gameActive == 1) {
            tick();
        }
        EXPECT_EQ(game.state.bestMove, computer);
    }
    EXPECT_EQ(game.state.computerMoveCount, 6);
    EXPECT_GT(jammerMoves + runnerMoves, 0);
}

TEST_F(MasterMoveTest, NoMoveIsAPass) {
    computerToMove(testing::COMPUTER_STUCK, 0);
    view.level = ID_LEVEL_MASTER;
    EXPECT_TRUE(opponent.chooseComputerMove(0).isNone());
    MasterCandidates all;
    masterCandidates(positionWithMover(game.state, Side::Computer), 0, MASTER_WEIGHTS, all);
    EXPECT_EQ(all.count, 0);
}

TEST(MasterTraining, TheSameSeedGivesTheSameWeightsOnAnyNumberOfThreads) {
    // More than one batch, the last one short: the second batch learns from the first's sum.
    TrainingOptions options;
    options.games = TRAINING_BATCH_GAMES + 5;
    options.seed = 7;
    options.threads = 1;
    const TrainingResult one = trainWinNet(options);
    options.threads = 3;
    const TrainingResult three = trainWinNet(options);
    EXPECT_EQ(one.games, TRAINING_BATCH_GAMES + 5);
    EXPECT_EQ(one.moves, three.moves);
    EXPECT_TRUE(sameNet(one.net, three.net));

    options.seed = 8;
    EXPECT_FALSE(sameNet(one.net, trainWinNet(options).net));

    // Self-play too, and it learns from other games than those against the greedy player.
    options.seed = 7;
    options.selfPlay = true;
    const TrainingResult self = trainWinNet(options);
    options.threads = 1;
    EXPECT_TRUE(sameNet(self.net, trainWinNet(options).net));
    EXPECT_FALSE(sameNet(self.net, one.net));

    // The generated source names the command and holds every weight.
    const std::string source = weightsSource(one.net, "vexlo-engine train --games 6");
    EXPECT_NE(source.find("vexlo-engine train --games 6"), std::string::npos);
    EXPECT_NE(source.find("MASTER_WEIGHT_TABLE"), std::string::npos);
}

TEST(MasterTraining, OnlineLearnersGiveTheSameWeightsOnAnyNumberOfThreads) {
    // Two rounds, the last one short, so the second round starts from the first one's mean.
    TrainingOptions options;
    options.games = 11;
    options.seed = 7;
    options.selfPlay = true;
    options.online = true;
    options.learners = 3;
    options.roundGames = 6;
    options.threads = 1;
    const TrainingResult one = trainWinNet(options);
    options.threads = 2;
    const TrainingResult two = trainWinNet(options);
    options.threads = 5;
    const TrainingResult five = trainWinNet(options);
    EXPECT_EQ(one.games, 11);
    EXPECT_EQ(one.moves, two.moves);
    EXPECT_TRUE(sameNet(one.net, two.net));
    EXPECT_TRUE(sameNet(one.net, five.net));

    // Each of those is its own way of learning.
    options.learners = 1;
    const TrainingResult alone = trainWinNet(options);
    EXPECT_FALSE(sameNet(alone.net, one.net));
    options.online = false;
    EXPECT_FALSE(sameNet(alone.net, trainWinNet(options).net));
    options.online = true;
    options.rate = 0.002f;
    EXPECT_FALSE(sameNet(alone.net, trainWinNet(options).net));
}

// A training from master-2's network starts by judging every position exactly as it does.
TEST(MasterTraining, FromMasterTwoTheFirstGameStartsFromItsJudgement) {
    TrainingOptions options;
    options.games = 0;
    options.fromMaster2 = true;
    const WinNet start = trainWinNet(options).net;
    for (const char* board : {START_POSITION, MIDGAME, RACE}) {
        const Position position = positionFromBoard(boardOf(board), Side::Human);
        EXPECT_EQ(winChance(start, position), winChance(MASTER_2_WEIGHTS, position)) << board;
    }
    options.fromMaster2 = false;
    const Position position = positionFromBoard(boardOf(MIDGAME), Side::Human);
    EXPECT_NE(winChance(trainWinNet(options).net, position), winChance(MASTER_2_WEIGHTS, position));
}

// Half a step, and the rounding of the product that unpacks it.
TEST(MasterTraining, TheKeptTableHoldsEveryWeightWithinHalfAStepOfItsOwnInput) {
    TrainingOptions options;
    options.games = 8;
    options.threads = 2;
    const WinNet trained = trainWinNet(options).net;
    const WinNetTable table = tableOfNet(trained);
    const WinNet kept = netOfTable(table);
    for (int32_t i = 0; i < WIN_FEATURES; ++i) {
        const float step = table.inputStep[static_cast<size_t>(i)];
        for (int32_t h = 0; h < WIN_HIDDEN; ++h) {
            const size_t at = static_cast<size_t>(i * WIN_HIDDEN + h);
            EXPECT_LE(std::fabs(kept.inputWeight[at] - trained.inputWeight[at]), 0.51f * step)
                << i << " " << h;
        }
    }
    EXPECT_EQ(kept.hiddenBias, trained.hiddenBias);
    EXPECT_EQ(kept.outputWeight, trained.outputWeight);
    EXPECT_EQ(kept.outputBias, trained.outputBias);
    // And so the chances hardly move.
    Position position = startingPosition(Side::Human);
    EXPECT_NEAR(winChance(kept, position), winChance(trained, position), 1e-4f);
}

TEST(MasterTraining, AFallingRateKeepsTheFirstBatchAndSlowsTheLaterOnesOnAnyNumberOfThreads) {
    TrainingOptions options;
    options.seed = 7;
    options.threads = 1;
    options.games = TRAINING_BATCH_GAMES;
    const TrainingResult steady = trainWinNet(options);
    options.decayGames = 16;
    EXPECT_TRUE(sameNet(steady.net, trainWinNet(options).net)) << "the first batch at full rate";

    options.games = TRAINING_BATCH_GAMES + 5;
    const TrainingResult falling = trainWinNet(options);
    options.threads = 3;
    EXPECT_TRUE(sameNet(falling.net, trainWinNet(options).net));
    options.decayGames = 0;
    EXPECT_FALSE(sameNet(falling.net, trainWinNet(options).net)) << "the second batch slower";
}

} // namespace
} // namespace vexlo
