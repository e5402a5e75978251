// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/master_rollout.h"

#include <algorithm>

#include "ai/opponent.h"
#include "core/levels.h"
#include "core/mirror.h"
#include "core/split_mix.h"
#include "core/step.h"

namespace vexlo {

namespace {

// The continuations of one search: every chance is the root mover's.
class Rollouts {
  public:
    Rollouts(const WinNet& net, Side root, uint64_t seed, const MasterRollout& rollout)
        : net_(net), root_(root), seed_(seed),
          turns_(std::clamp(rollout.turns, 0, MAX_ROLLOUT_TURNS)),
          luckTurns_(std::clamp(rollout.luckTurns, 0, turns_)), policy_(rollout.policy) {}

    int64_t evaluations() const { return evaluations_; }

    // One continuation of `move`: its dice are those of `continuation`, the same for every
    // candidate.
    float continuation(const Position& position, const Move& move, int32_t continuation) {
        Position p = position;
        playMove(p, move, rolloutDie(seed_, continuation, 0));
        // Each side's searches carry what they learn from one move to the next through the
        // continuation, as they do through a game.
        searches_ = {};
        float luck = 0.0f;
        for (int32_t turn = 0; turn < turns_ && !isOver(p); ++turn) {
            const bool mine = sideToMove(p) == root_;
            Move chosen;
            if (turn < luckTurns_) {
                float sum = 0.0f;
                float rolled = 0.0f;
                for (int32_t face = 0; face < DIE_FACES; ++face) {
                    Move best;
                    const float value = rootChance(policyMove(p, face, best), mine);
                    sum += value;
                    if (face == p.die) {
                        rolled = value;
                        chosen = best;
                    }
                }
                luck += rolled - sum / DIE_FACES;
            } else {
                policyMove(p, p.die, chosen);
            }
            playMove(p, chosen, rolloutDie(seed_, continuation, turn + 1));
        }
        return valueBeforeDie(p) - luck;
    }

  private:
    bool isOver(const Position& p) const {
        return hasWon(p, root_) || hasWon(p, opponentOf(root_));
    }

    // The root's chance from the chance of the side that moves after a move of the side to move
    // (`mine`: the root).
    static float rootChance(float next, bool mine) { return mine ? 1.0f - next : next; }

    // The continuation's move of the side to move in `p` for `die` into `move`; returns the
    // network's chance of the side that moves next after it.
    float policyMove(const Position& p, int32_t die, Move& move) {
        if (policy_ == RolloutPolicy::Network) {
            return greedy(p, die, move);
        }
        // The Expert searches choose for the computer's side; the human's side sees the board
        // turned over.
        const bool turned = sideToMove(p) == Side::Human;
        Position seen = turned ? mirrored(p) : p;
        seen.die = die;
        seen.computerMoveCount = 1;
        SearchState search = searches_[turned ? 1 : 0];
        const Move chosen = expert_.chooseComputerMove(seen, ID_LEVEL_EXPERT, search);
        if (die == p.die) {
            searches_[turned ? 1 : 0] = search;
        }
        move = turned ? mirroredMove(chosen) : chosen;
        Position next = p;
        playMove(next, move);
        ++evaluations_;
        return winChance(net_, next);
    }

    // The network's greedy move of the side to move in `p` for `die` into `move` (the pass when
    // it has none): the one that leaves the opponent the least chance, the first of equal ones.
    // Returns that chance.
    float greedy(const Position& p, int32_t die, Move& move) {
        float least = 1.0f;
        bool any = false;
        forEachDistinctMove(p, die, scratch_, [&](const Move& candidate) {
            Position next = p;
            playMove(next, candidate);
            ++evaluations_;
            const float chance = winChance(net_, next);
            if (!any || chance < least) {
                least = chance;
                move = candidate;
            }
            any = true;
            return true;
        });
        if (!any) {
            move = Move{};
            Position next = p;
            playMove(next, move);
            ++evaluations_;
            least = winChance(net_, next);
        }
        return least;
    }

    // The root's chance in `p` before the die of its side to move: the mean over the six faces
    // of the greedy move's chance, summed in the order the one-ply judgement sums its faces, so
    // that a continuation of no turns is that judgement to the bit.
    float valueBeforeDie(const Position& p) {
        if (hasWon(p, root_)) {
            return 1.0f;
        }
        if (hasWon(p, opponentOf(root_))) {
            return 0.0f;
        }
        const bool mine = sideToMove(p) == root_;
        float sum = 0.0f;
        for (int32_t face = 0; face < DIE_FACES; ++face) {
            Move best;
            sum += rootChance(greedy(p, face, best), mine);
        }
        return sum / DIE_FACES;
    }

    const WinNet& net_;
    Side root_;
    uint64_t seed_;
    int32_t turns_;
    int32_t luckTurns_;
    RolloutPolicy policy_;
    Board scratch_;
    Opponent expert_;
    std::array<SearchState, 2> searches_{};
    int64_t evaluations_ = 0;
};

uint64_t stir(uint64_t hash, uint64_t value) {
    return splitMix(hash ^ (value + SPLIT_MIX_STEP));
}

uint64_t stirMove(uint64_t hash, const Move& move) {
    hash = stir(hash, static_cast<uint64_t>(move.fromLane));
    hash = stir(hash, static_cast<uint64_t>(move.fromSquare));
    hash = stir(hash, static_cast<uint64_t>(move.toLane));
    return stir(hash, static_cast<uint64_t>(move.toSquare));
}

} // namespace

int32_t rolloutDie(uint64_t seed, int32_t continuation, int32_t turn) {
    const uint64_t draw =
        static_cast<uint64_t>(continuation) * (MAX_ROLLOUT_TURNS + 1) + static_cast<uint64_t>(turn);
    return static_cast<int32_t>((splitMix(seed + (draw + 1) * SPLIT_MIX_STEP) >> 32) % DIE_FACES);
}

uint64_t rolloutSeed(const Position& position, int32_t die) {
    uint64_t hash = stir(0x726f6c6c6f757473ull, static_cast<uint64_t>(die));
    forEachPlayableCell([&](int32_t lane, int32_t square) {
        hash = stir(hash, static_cast<uint64_t>(position.board[lane][square]));
    });
    hash = stir(hash, static_cast<uint64_t>(position.turn));
    hash = stir(hash, static_cast<uint64_t>(position.humanHome));
    hash = stir(hash, static_cast<uint64_t>(position.computerHome));
    hash = stir(hash, static_cast<uint64_t>(position.lastMoveWasJammer));
    hash = stirMove(hash, position.humanJammerMove);
    return stirMove(hash, position.computerJammerMove);
}

void masterRolloutValues(const Position& position, int32_t die, const WinNet& net,
                         const MasterRollout& rollout, MasterRolloutValues& out) {
    out = MasterRolloutValues{};
    out.count = masterLeadingCandidates(position, die, net, rollout.candidates, out.leading);
    while (out.count > 1 && out.leading[static_cast<size_t>(out.count - 1)].chance <
                                out.leading[0].chance - rollout.margin) {
        --out.count;
    }
    for (int32_t i = 0; i < out.count; ++i) {
        out.value[static_cast<size_t>(i)] = out.leading[static_cast<size_t>(i)].chance;
    }
    if (out.count <= 1) {
        return;
    }
    Rollouts rollouts(net, sideToMove(position), rolloutSeed(position, die), rollout);
    // Sums of whole continuations in double: a value rolled the same every time comes back to
    // the bit.
    std::array<double, MAX_MASTER_DEEP_CANDIDATES> sum{};
    const int32_t continuations = std::clamp(rollout.continuations, 1, MAX_ROLLOUT_CONTINUATIONS);
    for (int32_t k = 0; k < continuations; ++k) {
        if (k > 0 && rollouts.evaluations() >= rollout.evaluationBudget) {
            break;
        }
        for (int32_t i = 0; i < out.count; ++i) {
            sum[static_cast<size_t>(i)] +=
                rollouts.continuation(position, out.leading[static_cast<size_t>(i)].move, k);
        }
        out.rounds = k + 1;
    }
    for (int32_t i = 0; i < out.count; ++i) {
        out.value[static_cast<size_t>(i)] =
            static_cast<float>(sum[static_cast<size_t>(i)] / out.rounds);
    }
    out.evaluations = rollouts.evaluations();
}

MasterCandidate masterRolloutMove(const Position& position, int32_t die, const WinNet& net,
                                  const MasterRollout& rollout) {
    MasterRolloutValues values;
    masterRolloutValues(position, die, net, rollout, values);
    if (values.count == 0) {
        return masterMove(position, die, net);
    }
    int32_t best = 0;
    for (int32_t i = 1; i < values.count; ++i) {
        if (values.value[static_cast<size_t>(i)] > values.value[static_cast<size_t>(best)]) {
            best = i;
        }
    }
    return values.leading[static_cast<size_t>(best)];
}

} // namespace vexlo
