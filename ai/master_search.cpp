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

// Puts `item` into the first `kept` of `best`, best first by `ahead`, keeping at most `keep`:
// when they are full the last gives way (the caller has checked that `item` beats it).
template <class Item, size_t N, class Ahead>
void insertRanked(std::array<Item, N>& best, int32_t& kept, int32_t keep, const Item& item,
                  const Ahead& ahead) {
    int32_t at = kept < keep ? kept++ : kept - 1;
    while (at > 0 && ahead(item, best[static_cast<size_t>(at - 1)])) {
        best[static_cast<size_t>(at)] = best[static_cast<size_t>(at - 1)];
        --at;
    }
    best[static_cast<size_t>(at)] = item;
}

// The sum would reach at most this if every face still to come gave the mover a certain win.
float boundWith(float sum, float partial, int32_t facesLeft) {
    float bound = sum + partial;
    for (int32_t i = 0; i < facesLeft; ++i) {
        bound += 1.0f;
    }
    return bound;
}

// The mover's expected chance after `move` over the six faces of the opponent's next die, each
// face worth the least chance the opponent's answers to it leave the mover:
// answers(after, die, hopeless) returns that least chance, calling hopeless(least so far) after
// each answer it tries and stopping as soon as that holds. hopeless holds once an upper bound on
// the expectation no longer `beats` what the caller needs; the result is then that bound, which
// does not beat it either.
template <class Answers, class Beats>
float chanceOverReplies(const Position& position, const Move& move, Answers&& answers,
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
        const float worst = answers(after, die, [&](float least) {
            cut = !beats(boundWith(sum, least, facesLeft) / DIE_FACES);
            return cut;
        });
        sum += worst;
        if (cut) {
            return boundWith(sum, 0.0f, facesLeft) / DIE_FACES;
        }
    }
    return sum / DIE_FACES;
}

// One ply: the opponent answers each face with every distinct reply, each judged by the network.
template <class Beats>
float expectedChance(const Position& position, const Move& move, const WinNet& net, Board& scratch,
                     Beats&& beats) {
    const auto answers = [&](const Position& after, int32_t die, const auto& hopeless) {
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
    };
    return chanceOverReplies(position, move, answers, beats);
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

// The one-ply judgement's `keep` best moves, best first (equal ones in generation order), each
// with its exact expected chance; a move is cut short as soon as it cannot enter them.
int32_t leadingCandidates(const Position& position, int32_t die, const WinNet& net, Board& scratch,
                          int32_t keep, std::array<Ranked, MAX_MASTER_DEEP_CANDIDATES>& leading) {
    std::array<Ranked, MAX_MASTER_CANDIDATES> ranked;
    const int32_t count = rankedMoves(position, die, net, scratch, ranked);
    std::sort(ranked.begin(), ranked.begin() + count, [](const Ranked& a, const Ranked& b) {
        return a.estimate != b.estimate ? a.estimate > b.estimate : a.index < b.index;
    });
    const auto ahead = [](const Ranked& a, const Ranked& b) {
        return a.chance != b.chance ? a.chance > b.chance : a.index < b.index;
    };
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        Ranked r = ranked[static_cast<size_t>(i)];
        const auto beats = [&](float chance) {
            if (kept < keep) {
                return true;
            }
            const Ranked& last = leading[static_cast<size_t>(kept - 1)];
            return chance > last.chance || (chance == last.chance && r.index < last.index);
        };
        r.chance = expectedChance(position, r.move, net, scratch, beats);
        if (!beats(r.chance)) {
            continue;
        }
        insertRanked(leading, kept, keep, r, ahead);
    }
    return kept;
}

// One turn deeper: counts the positions the network judges.
class DeepSearch {
  public:
    DeepSearch(const WinNet& net, const MasterDepth& depth) : net_(net), depth_(depth) {}

    int64_t nodes() const { return nodes_; }

    // The chance of the side to move in `position` (before its die): over its six faces, the best
    // move's chance by the network. Stops with a bound as soon as the chance is known to be at
    // least `ceiling` or, by `hopeless(upper bound)`, too low to matter.
    template <class Hopeless>
    float moverChance(const Position& position, float ceiling, Hopeless&& hopeless) {
        const Side mover = sideToMove(position);
        if (hasWon(position, mover)) {
            return 1.0f;
        }
        if (hasWon(position, opponentOf(mover))) {
            return 0.0f;
        }
        float sum = 0.0f;
        for (int32_t die = 0; die < DIE_FACES; ++die) {
            float best = 0.0f;
            bool any = false;
            bool enough = false;
            forEachDistinctMove(position, die, scratch_, [&](const Move& move) {
                any = true;
                best = std::max(best, chanceOfMove(position, move));
                enough = (sum + best) / DIE_FACES >= ceiling;
                return !enough;
            });
            if (!any) {
                best = chanceOfMove(position, Move{});
            }
            sum += best;
            if (enough || sum / DIE_FACES >= ceiling) {
                return sum / DIE_FACES;
            }
            const float upper = boundWith(sum, 0.0f, DIE_FACES - 1 - die) / DIE_FACES;
            if (hopeless(upper)) {
                return upper;
            }
        }
        return sum / DIE_FACES;
    }

    // The mover's chance after `move` in `position`: over the opponent's dice, the least of the
    // mover's chances after the opponent's best replies by the network. Stops with an upper bound
    // as soon as `beats` rejects one.
    template <class Beats>
    float moveChance(const Position& position, const Move& move, Beats&& beats) {
        const auto answers = [&](const Position& after, int32_t die, const auto& hopeless) {
            const int32_t count = bestReplies(after, die);
            float worst = 1.0f;
            for (int32_t i = 0; i < count; ++i) {
                Position next = after;
                playMove(next, replies_[static_cast<size_t>(i)].move);
                const float chance = moverChance(
                    next, worst, [&](float upper) { return hopeless(std::min(worst, upper)); });
                worst = std::min(worst, chance);
                if (hopeless(worst)) {
                    break;
                }
            }
            return worst;
        };
        return chanceOverReplies(position, move, answers, beats);
    }

  private:
    struct Reply {
        Move move;
        int32_t index = 0;
        float chance = 0.0f; // the replying side's opponent's, after the reply
    };

    float chanceOfMove(const Position& position, const Move& move) {
        Position after = position;
        playMove(after, move);
        ++nodes_;
        return 1.0f - winChance(net_, after);
    }

    // The opponent's `replies` best answers to `die` in `after` by the network, the most
    // dangerous first (a pass when it has none), into replies_.
    int32_t bestReplies(const Position& after, int32_t die) {
        const int32_t keep = std::clamp(depth_.replies, 1, MAX_MASTER_DEEP_REPLIES);
        int32_t kept = 0;
        int32_t index = 0;
        const auto ahead = [](const Reply& a, const Reply& b) {
            return a.chance != b.chance ? a.chance < b.chance : a.index < b.index;
        };
        forEachDistinctMove(after, die, scratch_, [&](const Move& move) {
            Position next = after;
            playMove(next, move);
            ++nodes_;
            const Reply reply{move, index++, winChance(net_, next)};
            if (kept == keep && !ahead(reply, replies_[static_cast<size_t>(kept - 1)])) {
                return true;
            }
            insertRanked(replies_, kept, keep, reply, ahead);
            return true;
        });
        if (kept == 0) {
            replies_[0] = Reply{};
            kept = 1;
        }
        return kept;
    }

    const WinNet& net_;
    const MasterDepth& depth_;
    Board scratch_;
    std::array<Reply, MAX_MASTER_DEEP_REPLIES> replies_{};
    int64_t nodes_ = 0;
};

} // namespace

MasterCandidate masterDeepMove(const Position& position, int32_t die, const WinNet& net,
                               const MasterDepth& depth) {
    Board scratch;
    std::array<Ranked, MAX_MASTER_DEEP_CANDIDATES> leading;
    const int32_t keep = std::clamp(depth.candidates, 1, MAX_MASTER_DEEP_CANDIDATES);
    const int32_t count = leadingCandidates(position, die, net, scratch, keep, leading);
    if (count == 0) {
        return passChance(position, net);
    }
    DeepSearch search(net, depth);
    int32_t bestAt = 0;
    float best = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0 && search.nodes() >= depth.nodeBudget) {
            break;
        }
        const auto beats = [&](float chance) { return i == 0 || chance > best; };
        const float chance =
            search.moveChance(position, leading[static_cast<size_t>(i)].move, beats);
        if (beats(chance)) {
            best = chance;
            bestAt = i;
        }
    }
    const Ranked& chosen = leading[static_cast<size_t>(bestAt)];
    return MasterCandidate{chosen.move, chosen.chance};
}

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
    // The best of the one-ply judgement alone: its leading candidate.
    Board scratch;
    std::array<Ranked, MAX_MASTER_DEEP_CANDIDATES> leading;
    if (leadingCandidates(position, die, net, scratch, 1, leading) == 0) {
        return passChance(position, net);
    }
    return MasterCandidate{leading[0].move, leading[0].chance};
}

int32_t masterLeadingCandidates(const Position& position, int32_t die, const WinNet& net,
                                int32_t keep,
                                std::array<MasterCandidate, MAX_MASTER_DEEP_CANDIDATES>& out) {
    Board scratch;
    std::array<Ranked, MAX_MASTER_DEEP_CANDIDATES> leading;
    const int32_t count = leadingCandidates(
        position, die, net, scratch, std::clamp(keep, 1, MAX_MASTER_DEEP_CANDIDATES), leading);
    for (int32_t i = 0; i < count; ++i) {
        const Ranked& r = leading[static_cast<size_t>(i)];
        out[static_cast<size_t>(i)] = MasterCandidate{r.move, r.chance};
    }
    return count;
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
