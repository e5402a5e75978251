// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Master level's look-ahead: every distinct legal move of the side to move is judged by the
// expected chance of winning over the six faces of the opponent's next die, the opponent
// answering each face with the reply that leaves the mover the least chance (one ply of
// expectimax over the dice); the level then looks one turn further at the best few of them
// (masterDeepMove). The first of equally good moves in the generator's order wins, so
// the choice is fixed by the position. Nothing is allocated: the candidates live in a fixed
// array on the stack.

#include <array>
#include <cstddef>
#include <cstdint>

#include "ai/win_chance.h"
#include "core/legal_moves.h"
#include "core/step.h"

namespace vexlo {

// As many distinct moves as a position can hold: each of the 12 jammers to any playable cell,
// and each runner of the side.
constexpr int32_t MAX_MASTER_JAMMERS = 12;
constexpr int32_t MAX_MASTER_CANDIDATES =
    MAX_MASTER_JAMMERS * PLAY_LANES * PLAY_SQUARES + RUNNERS_PER_SIDE;

struct MasterCandidate {
    Move move;
    float chance = 0.0f;
};

struct MasterCandidates {
    std::array<MasterCandidate, MAX_MASTER_CANDIDATES> list{};
    int32_t count = 0;
};

// Calls visit(move) for every legal move of the side to move once, in the generator's order
// (a destination reached along several walks is visited at its first walk), until visit returns
// false.
template <class Visit>
void forEachDistinctMove(const Position& position, int32_t die, Board& scratch, Visit&& visit);

// Every distinct legal move with its expected win chance, best first (equal chances in the
// generator's order). No move: count 0.
void masterCandidates(const Position& position, int32_t die, const WinNet& net,
                      MasterCandidates& out);

// The Master move with its expected win chance; a Move of all zeros (chance of the pass) when the
// side has no move. Prunes candidates that cannot beat the best so far; the result is the first
// best candidate of masterCandidates.
MasterCandidate masterMove(const Position& position, int32_t die, const WinNet& net);

// How far the deeper look-ahead goes. The best `candidates` moves of the one-ply judgement are
// looked at again one turn further: after each of the opponent's dice the opponent's `replies`
// best answers by the network, and after each of those every face of the mover's own next die
// with the mover's best move for it. Each further candidate is looked at only while fewer than
// `nodeBudget` positions have been judged by the network, so the work stays bounded whatever the
// position and the choice does not depend on the machine's speed.
struct MasterDepth {
    int32_t candidates = 5;
    int32_t replies = 2;
    int64_t nodeBudget = 8000;
};
constexpr int32_t MAX_MASTER_DEEP_CANDIDATES = 16;
constexpr int32_t MAX_MASTER_DEEP_REPLIES = 16;
constexpr MasterDepth MASTER_DEPTH{};

// The Master level's choice: the best of the one-ply judgement's leading candidates by the deeper
// look-ahead (equal ones in the one-ply order), with its one-ply expected win chance (the chance
// masterMoveChance gives it); a Move of all zeros (chance of the pass) when the side has no move.
MasterCandidate masterDeepMove(const Position& position, int32_t die, const WinNet& net,
                               const MasterDepth& depth = MASTER_DEPTH);

// The one-ply judgement's `keep` best moves (at most MAX_MASTER_DEEP_CANDIDATES), best first with
// equal ones in the generator's order, each with its exact expected chance, into `out`; returns
// how many (0: the side has no move).
int32_t masterLeadingCandidates(const Position& position, int32_t die, const WinNet& net,
                                int32_t keep,
                                std::array<MasterCandidate, MAX_MASTER_DEEP_CANDIDATES>& out);

// The expected win chance of one legal move of the side to move (all zeros: the pass), judged as
// masterCandidates judges each candidate.
float masterMoveChance(const Position& position, const Move& move, const WinNet& net);

// The greedy choice of the trainer: the move whose resulting position leaves the opponent the
// least chance, without looking at the opponent's dice.
MasterCandidate greedyWinChanceMove(const Position& position, int32_t die, const WinNet& net);

template <class Visit>
void forEachDistinctMove(const Position& position, int32_t die, Board& scratch, Visit&& visit) {
    int32_t originLane = 0;
    int32_t originSquare = 0;
    std::array<bool, BOARD_LANES * BOARD_SQUARES> seen{};
    forEachLegalMove(position.board, sideToMove(position), die, scratch, [&](const Move& move) {
        if (move.fromLane != originLane || move.fromSquare != originSquare) {
            originLane = move.fromLane;
            originSquare = move.fromSquare;
            seen.fill(false);
        }
        bool& was = seen[static_cast<size_t>(move.toLane * BOARD_SQUARES + move.toSquare)];
        if (was) {
            return true;
        }
        was = true;
        return visit(move);
    });
}

} // namespace vexlo
