// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/master_search.h"

#include <algorithm>

namespace vexlo {

namespace {

// A candidate in generation order, with the quick estimate that decides the order of the full
// look-ahead.
struct Ranked {
    Move move;
    int32_t index = 0;
    float estimate = 0.0f;
    float chance = 0.0f;
};

// The mover's chance after the opponent's best answer to `die` in `after` (the opponent to move
// there). Stops as soon as hopeless(chance so far) holds: the caller needs no exact value then.
template <class Hopeless>
float chanceAfterReply(const Position& after, int32_t die, const WinNet& net, Board& scratch,
                       Hopeless&& hopeless) {
    float worst = 1.0f;
    bool any = false;
    forEachDistinctMove(after, die, scratch, [&](const Move& reply) {
        any = true;
        Position next = after;
        playMove(next, reply);
        worst = std::min(worst, winChance(net, next));
        return !hopeless(worst);
    });
    if (!any) {
        Position next = after;
        playMove(next, Move{});
        worst = winChance(net, next);
    }
    return worst;
}

// The sum would reach at most this if every face still to come gave the mover a certain win.
float boundWith(float sum, float partial, int32_t facesLeft) {
    float bound = sum + partial;
    for (int32_t i = 0; i < facesLeft; ++i) {
        bound += 1.0f;
    }
    return bound;
}

// The expected chance of `move` over the opponent's dice, or, when `beats` rejects an upper
// bound on the way, that bound (which then does not beat the best either).
template <class Beats>
float expectedChance(const Position& position, const Move& move, const WinNet& net, Board& scratch,
                     Beats&& beats) {
    Position after = position;
    playMove(after, move);
    if (hasWon(after, sideToMove(position))) {
        return 1.0f;
    }
    float sum = 0.0f;
    for (int32_t die = 0; die < DIE_FACES; ++die) {
        const int32_t facesLeft = DIE_FACES - 1 - die;
        bool cut = false;
        const float chance = chanceAfterReply(after, die, net, scratch, [&](float worst) {
            cut = !beats(boundWith(sum, worst, facesLeft) / DIE_FACES);
            return cut;
        });
        sum += chance;
        if (cut) {
            return boundWith(sum, 0.0f, facesLeft) / DIE_FACES;
        }
    }
    return sum / DIE_FACES;
}

// The distinct legal moves in generation order with their one-move estimates.
int32_t rankedMoves(const Position& position, int32_t die, const WinNet& net, Board& scratch,
                    std::array<Ranked, MAX_MASTER_CANDIDATES>& out) {
    int32_t count = 0;
    forEachDistinctMove(position, die, scratch, [&](const Move& move) {
        if (count == MAX_MASTER_CANDIDATES) {
            return false;
        }
        Position after = position;
        playMove(after, move);
        Ranked& ranked = out[static_cast<size_t>(count)];
        ranked.move = move;
        ranked.index = count;
        ranked.estimate = 1.0f - winChance(net, after);
        ++count;
        return true;
    });
    return count;
}

MasterCandidate passChance(const Position& position, const WinNet& net) {
    Position after = position;
    playMove(after, Move{});
    return MasterCandidate{Move{}, 1.0f - winChance(net, after)};
}

} // namespace

void masterCandidates(const Position& position, int32_t die, const WinNet& net,
                      MasterCandidates& out) {
    Board scratch;
    std::array<Ranked, MAX_MASTER_CANDIDATES> ranked;
    const int32_t count = rankedMoves(position, die, net, scratch, ranked);
    for (int32_t i = 0; i < count; ++i) {
        Ranked& r = ranked[static_cast<size_t>(i)];
        r.chance = expectedChance(position, r.move, net, scratch, [](float) { return true; });
    }
    std::sort(ranked.begin(), ranked.begin() + count, [](const Ranked& a, const Ranked& b) {
        return a.chance != b.chance ? a.chance > b.chance : a.index < b.index;
    });
    out.count = count;
    for (int32_t i = 0; i < count; ++i) {
        const Ranked& r = ranked[static_cast<size_t>(i)];
        out.list[static_cast<size_t>(i)] = MasterCandidate{r.move, r.chance};
    }
}

MasterCandidate masterMove(const Position& position, int32_t die, const WinNet& net) {
    Board scratch;
    std::array<Ranked, MAX_MASTER_CANDIDATES> ranked;
    const int32_t count = rankedMoves(position, die, net, scratch, ranked);
    if (count == 0) {
        return passChance(position, net);
    }
    // The most promising first, so that the best is found early and the rest are cut short.
    std::sort(ranked.begin(), ranked.begin() + count, [](const Ranked& a, const Ranked& b) {
        return a.estimate != b.estimate ? a.estimate > b.estimate : a.index < b.index;
    });
    int32_t bestIndex = -1;
    float best = 0.0f;
    Move bestMove;
    for (int32_t i = 0; i < count; ++i) {
        const Ranked& r = ranked[static_cast<size_t>(i)];
        const auto beats = [&](float chance) {
            return bestIndex < 0 || chance > best || (chance == best && r.index < bestIndex);
        };
        const float chance = expectedChance(position, r.move, net, scratch, beats);
        if (beats(chance)) {
            best = chance;
            bestIndex = r.index;
            bestMove = r.move;
        }
    }
    return MasterCandidate{bestMove, best};
}

float masterMoveChance(const Position& position, const Move& move, const WinNet& net) {
    if (move.isNone()) {
        return passChance(position, net).chance;
    }
    Board scratch;
    return expectedChance(position, move, net, scratch, [](float) { return true; });
}

MasterCandidate greedyWinChanceMove(const Position& position, int32_t die, const WinNet& net) {
    Board scratch;
    MasterCandidate best;
    bool any = false;
    forEachDistinctMove(position, die, scratch, [&](const Move& move) {
        Position after = position;
        playMove(after, move);
        const float chance = 1.0f - winChance(net, after);
        if (!any || chance > best.chance) {
            best = MasterCandidate{move, chance};
            any = true;
        }
        return true;
    });
    return any ? best : passChance(position, net);
}

} // namespace vexlo
