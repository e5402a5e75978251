// SPDX-License-Identifier: GPL-3.0-or-later
// The Master level's rollouts: with no turns they are the one-ply judgement to the bit; each
// continuation is the greedy play of both sides on the dice it names, judged from the mover's
// side at every depth, a finished game counting as won or lost; and the choice is a function of
// the position.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ai/master_rollout.h"
#include "ai/master_value.h"
#include "ai/opponent.h"
#include "ai_fixture.h"
#include "core/levels.h"
#include "core/mirror.h"

namespace vexlo {
namespace {

using testing::boardOf;
using testing::MIDGAME;
using testing::RACE;
using testing::START_POSITION;

struct Case {
    const char* board;
    Side side;
    int32_t die;
};
constexpr Case CASES[] = {
    {MIDGAME, Side::Human, 0}, {MIDGAME, Side::Computer, 3},     {RACE, Side::Human, 2},
    {RACE, Side::Computer, 5}, {START_POSITION, Side::Human, 4},
};

std::string nameOf(const Case& c) {
    return std::string(c.board) + (c.side == Side::Human ? " human" : " computer") + " die " +
           std::to_string(c.die);
}

// The Expert searches' move for the side to move with `die`, each side with its own searches'
// state; the human's side sees the board turned over.
Move expertMove(const Position& p, int32_t die, std::array<SearchState, 2>& searches) {
    Opponent expert;
    const bool turned = sideToMove(p) == Side::Human;
    Position seen = turned ? mirrored(p) : p;
    seen.die = die;
    seen.computerMoveCount = 1;
    const Move chosen = expert.chooseComputerMove(seen, ID_LEVEL_EXPERT, searches[turned ? 1 : 0]);
    return turned ? mirroredMove(chosen) : chosen;
}

// A continuation written out plainly: the position after each move of the side to move with its
// die, the value before the die turned to the root's side, the first turns' luck (the rolled
// face's chance after the policy's move over the six faces' mean, the roller's gain being the
// root's loss).
float plainContinuation(const Position& position, int32_t die, const Move& move,
                        int32_t continuation, int32_t turns, int32_t luckTurns,
                        RolloutPolicy policy, bool& ended) {
    const Side root = sideToMove(position);
    const uint64_t seed = rolloutSeed(position, die);
    Position p = position;
    playMove(p, move, rolloutDie(seed, continuation, 0));
    std::array<SearchState, 2> searches{};
    float luck = 0.0f;
    for (int32_t turn = 0; turn < turns; ++turn) {
        if (hasWon(p, Side::Human) || hasWon(p, Side::Computer)) {
            break;
        }
        const bool mine = sideToMove(p) == root;
        if (policy == RolloutPolicy::Network) {
            if (turn < luckTurns) {
                const ChanceBeforeDie before = chanceBeforeDie(p, MASTER_WEIGHTS);
                const float gain = before.withFace[static_cast<size_t>(p.die)] - before.chance;
                luck += mine ? gain : -gain;
            }
            const Move chosen = greedyWinChanceMove(p, p.die, MASTER_WEIGHTS).move;
            playMove(p, chosen, rolloutDie(seed, continuation, turn + 1));
            continue;
        }
        if (turn < luckTurns) {
            float mean = 0.0f;
            for (int32_t face = 0; face < DIE_FACES; ++face) {
                std::array<SearchState, 2> trial = searches;
                Position next = p;
                playMove(next, expertMove(p, face, trial));
                mean += 1.0f - winChance(MASTER_WEIGHTS, next);
            }
            mean /= DIE_FACES;
            std::array<SearchState, 2> trial = searches;
            Position next = p;
            playMove(next, expertMove(p, p.die, trial));
            const float gain = 1.0f - winChance(MASTER_WEIGHTS, next) - mean;
            luck += mine ? gain : -gain;
        }
        const Move chosen = expertMove(p, p.die, searches);
        playMove(p, chosen, rolloutDie(seed, continuation, turn + 1));
    }
    ended = hasWon(p, Side::Human) || hasWon(p, Side::Computer);
    if (hasWon(p, root)) {
        return 1.0f - luck;
    }
    if (hasWon(p, opponentOf(root))) {
        return -luck;
    }
    const float before = chanceBeforeDie(p, MASTER_WEIGHTS).chance;
    return (sideToMove(p) == root ? before : 1.0f - before) - luck;
}

TEST(MasterRollout, WithNoTurnsEveryCandidateKeepsItsOnePlyChanceToTheBit) {
    MasterRollout none;
    none.margin = 1.0f;
    none.turns = 0;
    none.luckTurns = 3;
    for (const Case& c : CASES) {
        SCOPED_TRACE(nameOf(c));
        const Position position = positionFromBoard(boardOf(c.board), c.side);
        MasterRolloutValues values;
        masterRolloutValues(position, c.die, MASTER_WEIGHTS, none, values);
        ASSERT_GT(values.count, 1);
        EXPECT_EQ(values.rounds, none.continuations);
        for (int32_t i = 0; i < values.count; ++i) {
            const MasterCandidate& candidate = values.leading[static_cast<size_t>(i)];
            EXPECT_EQ(values.value[static_cast<size_t>(i)], candidate.chance);
            EXPECT_EQ(candidate.chance, masterMoveChance(position, candidate.move, MASTER_WEIGHTS));
        }
        const MasterCandidate onePly = masterMove(position, c.die, MASTER_WEIGHTS);
        const MasterCandidate chosen = masterRolloutMove(position, c.die, MASTER_WEIGHTS, none);
        EXPECT_EQ(chosen.move, onePly.move);
        EXPECT_EQ(chosen.chance, onePly.chance);
    }
}

// The perspective at odd and even depths, the dice of each turn, passes and the games that end
// on the way: each candidate's value is the mean of the plain continuations.
TEST(MasterRollout, EachValueIsTheMeanOfItsContinuationsPlayedOutPlainly) {
    struct Depth {
        int32_t turns;
        int32_t luckTurns;
        RolloutPolicy policy;
    };
    constexpr RolloutPolicy NETWORK = RolloutPolicy::Network;
    constexpr RolloutPolicy EXPERT = RolloutPolicy::Expert;
    bool anyEnded = false;
    for (const Depth depth : {Depth{1, 0, NETWORK}, Depth{2, 0, NETWORK}, Depth{3, 2, NETWORK},
                              Depth{7, 1, NETWORK}, Depth{90, 0, NETWORK}, Depth{1, 1, EXPERT},
                              Depth{4, 4, EXPERT}, Depth{5, 2, EXPERT}, Depth{90, 0, EXPERT}}) {
        for (const Case& c : CASES) {
            SCOPED_TRACE(nameOf(c) + ", " + std::to_string(depth.turns) + " turns, luck of " +
                         std::to_string(depth.luckTurns) +
                         (depth.policy == EXPERT ? ", Expert" : ", network"));
            const Position position = positionFromBoard(boardOf(c.board), c.side);
            MasterRollout rollout;
            rollout.candidates = 3;
            rollout.margin = 1.0f;
            rollout.continuations = 3;
            rollout.turns = depth.turns;
            rollout.luckTurns = depth.luckTurns;
            rollout.policy = depth.policy;
            MasterRolloutValues values;
            masterRolloutValues(position, c.die, MASTER_WEIGHTS, rollout, values);
            ASSERT_EQ(values.rounds, rollout.continuations);
            for (int32_t i = 0; i < values.count; ++i) {
                float sum = 0.0f;
                for (int32_t k = 0; k < rollout.continuations; ++k) {
                    bool ended = false;
                    sum += plainContinuation(position, c.die,
                                             values.leading[static_cast<size_t>(i)].move, k,
                                             depth.turns, depth.luckTurns, depth.policy, ended);
                    anyEnded = anyEnded || ended;
                }
                EXPECT_NEAR(values.value[static_cast<size_t>(i)], sum / rollout.continuations,
                            2e-5f)
                    << "candidate " << i;
            }
        }
    }
    EXPECT_TRUE(anyEnded) << "no continuation reached the end of its game";
}

// Candidates the one-ply judgement rates more than the margin below its best are not rolled out:
// with no margin only moves as good as the best are left, so the choice is the one-ply move.
TEST(MasterRollout, OnlyCandidatesWithinTheMarginAreRolledOut) {
    int32_t rolledOut = 0;
    for (const Case& c : CASES) {
        SCOPED_TRACE(nameOf(c));
        const Position position = positionFromBoard(boardOf(c.board), c.side);
        MasterRollout rollout;
        rollout.turns = 6;
        rollout.continuations = 2;
        rollout.margin = 0.02f;
        MasterRolloutValues values;
        masterRolloutValues(position, c.die, MASTER_WEIGHTS, rollout, values);
        MasterRolloutValues all;
        rollout.margin = 1.0f;
        masterRolloutValues(position, c.die, MASTER_WEIGHTS, rollout, all);
        ASSERT_GT(all.count, 1);
        int32_t within = 0;
        for (int32_t i = 0; i < all.count; ++i) {
            within += all.leading[static_cast<size_t>(i)].chance >= all.leading[0].chance - 0.02f;
        }
        EXPECT_EQ(values.count, within);
        if (values.count > 1) {
            ++rolledOut;
            for (int32_t i = 0; i < values.count; ++i) {
                EXPECT_EQ(values.value[static_cast<size_t>(i)], all.value[static_cast<size_t>(i)]);
            }
        } else {
            // A single candidate within the margin is not rolled out: its one-ply chance.
            EXPECT_EQ(values.value[0], all.leading[0].chance);
        }
        rollout.margin = 0.0f;
        EXPECT_EQ(masterRolloutMove(position, c.die, MASTER_WEIGHTS, rollout).move,
                  masterMove(position, c.die, MASTER_WEIGHTS).move);
    }
    EXPECT_GT(rolledOut, 0) << "no case rolled out more than one candidate";
}

TEST(MasterRollout, TheChoiceIsAFunctionOfThePosition) {
    MasterRollout rollout;
    rollout.margin = 1.0f;
    rollout.turns = 10;
    rollout.continuations = 4;
    const Position position = positionFromBoard(boardOf(MIDGAME), Side::Computer);
    MasterRolloutValues first;
    masterRolloutValues(position, 2, MASTER_WEIGHTS, rollout, first);
    // The move counts are no part of the position the rules read.
    Position later = position;
    later.humanMoveCount = 17;
    later.computerMoveCount = 16;
    MasterRolloutValues again;
    masterRolloutValues(later, 2, MASTER_WEIGHTS, rollout, again);
    EXPECT_EQ(first.value, again.value);
    EXPECT_EQ(rolloutSeed(position, 2), rolloutSeed(later, 2));
    // The die, the side and the board each give other dice.
    EXPECT_NE(rolloutSeed(position, 2), rolloutSeed(position, 3));
    EXPECT_NE(rolloutSeed(position, 2),
              rolloutSeed(positionFromBoard(boardOf(MIDGAME), Side::Human), 2));
    EXPECT_NE(rolloutSeed(position, 2),
              rolloutSeed(positionFromBoard(boardOf(RACE), Side::Computer), 2));
    // The continuations' dice are fair and differ from one another.
    std::array<int32_t, DIE_FACES> faces{};
    int32_t sameAsFirst = 0;
    for (int32_t k = 0; k < MAX_ROLLOUT_CONTINUATIONS; ++k) {
        for (int32_t turn = 0; turn < 60; ++turn) {
            const int32_t die = rolloutDie(rolloutSeed(position, 2), k, turn);
            ASSERT_GE(die, 0);
            ASSERT_LT(die, DIE_FACES);
            ++faces[static_cast<size_t>(die)];
            sameAsFirst += die == rolloutDie(rolloutSeed(position, 2), 0, turn) ? 1 : 0;
        }
    }
    for (const int32_t count : faces) {
        EXPECT_NEAR(count, MAX_ROLLOUT_CONTINUATIONS * 60 / DIE_FACES, 120);
    }
    EXPECT_LT(sameAsFirst, MAX_ROLLOUT_CONTINUATIONS * 60 / 4);
}

TEST(MasterRollout, TheBudgetStopsBetweenRoundsOnly) {
    MasterRollout rollout;
    rollout.margin = 1.0f;
    rollout.turns = 6;
    rollout.continuations = 5;
    rollout.evaluationBudget = 0;
    const Position position = positionFromBoard(boardOf(MIDGAME), Side::Human);
    MasterRolloutValues values;
    masterRolloutValues(position, 1, MASTER_WEIGHTS, rollout, values);
    EXPECT_EQ(values.rounds, 1) << "the first round is always played, for every candidate";
    MasterRolloutValues first;
    rollout.continuations = 1;
    rollout.evaluationBudget = int64_t{1} << 40;
    masterRolloutValues(position, 1, MASTER_WEIGHTS, rollout, first);
    EXPECT_EQ(values.value, first.value);
    EXPECT_EQ(values.evaluations, first.evaluations);
}

} // namespace
} // namespace vexlo
