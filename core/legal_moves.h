// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one move generator: every move a side may make with a die, in the fixed order of
// generation. The searches hand its candidates to the evaluators in this order and keep only a
// strictly better score, so the order is the tie-break and must not change: first every jammer
// (lane by lane, squares upwards) with each of its walks in start-direction order, then every
// runner of the side by lane.

#include <cstdint>

#include "core/board.h"
#include "core/jammer_walk.h"
#include "core/runner_rule.h"

namespace vexlo {

// Whether a jammer of `mover` may end its walk on (toLane, toSquare) of `board`. A walk only
// ever ends on a free cell; of those it may not end where it started (that is no move), nor on
// a cell of the lane the opponent has just closed to the mover. On the mover's turn the only
// markers left on the board are those closed to it, so this is the player's rule as well: the
// mouse takes an empty cell as a destination.
constexpr bool jammerMayEndOn(const Board& board, Side mover, const Move& move) {
    const bool stays = move.fromLane == move.toLane && move.fromSquare == move.toSquare;
    return !stays && board[move.toLane][move.toSquare] != closedTo(mover);
}

// The jammer half of the generator: every walk end of every JAMMER of the board, legal or not,
// as visit(move, legal). The searches score each proposal (the evaluator sees a walk back onto
// the origin or into a closed lane too, and refuses it), so this is their order exactly.
// `scratch` receives a copy of `board` for the walks and holds that copy again afterwards.
template <class Visit>
void forEachJammerCandidate(const Board& board, Side side, int32_t die, Board& scratch,
                            Visit&& visit) {
    copyBoard(board, scratch);
    const int32_t steps = die + 1;
    forEachPlayableCell([&](int32_t lane, int32_t square) {
        if (scratch[lane][square] != JAMMER) {
            return;
        }
        scratch[lane][square] = EMPTY;
        auto arrive = [&](int32_t toLane, int32_t toSquare, const WalkPath&) {
            const Move move{lane, square, toLane, toSquare};
            visit(move, jammerMayEndOn(board, side, move));
        };
        walkJammerFrom(scratch, lane, square, steps, arrive);
        scratch[lane][square] = JAMMER;
    });
}

// The runner half: every runner of the side that the die does not block, by lane, as
// visit(move); a bear-off goes to the side's bear-off square. Every such move is legal.
template <class Visit>
void forEachRunnerMove(const Board& board, Side side, int32_t die, Visit&& visit) {
    const int32_t runner = runnerOf(side);
    forEachPlayableCell([&](int32_t lane, int32_t square) {
        if (board[lane][square] != runner) {
            return;
        }
        const RunnerTarget target = runnerTarget(board, lane, square, side, die);
        if (target.outcome != RunnerOutcome::Blocked) {
            visit(Move{lane, square, lane, target.square});
        }
    });
}

// Every move the generator proposes, jammers first, as visit(move, legal).
template <class Visit>
void forEachMoveCandidate(const Board& board, Side side, int32_t die, Board& scratch,
                          Visit&& visit) {
    forEachJammerCandidate(board, side, die, scratch, visit);
    forEachRunnerMove(board, side, die, [&](const Move& move) { visit(move, true); });
}

// The legal moves only, in the same order, as visit(move) returning true to go on and false to
// stop. A destination reached along several walks is visited once per walk. Returns false when
// the visitor stopped it.
template <class Visit>
bool forEachLegalMove(const Board& board, Side side, int32_t die, Board& scratch, Visit&& visit) {
    bool going = true;
    forEachMoveCandidate(board, side, die, scratch, [&](const Move& move, bool legal) {
        if (going && legal) {
            going = visit(move);
        }
    });
    return going;
}

template <class Visit>
bool forEachLegalMove(const Board& board, Side side, int32_t die, Visit&& visit) {
    Board scratch;
    return forEachLegalMove(board, side, die, scratch, visit);
}

// Whether the side has any move with the die.
inline bool hasLegalMove(const Board& board, Side side, int32_t die, Board& scratch) {
    return !forEachLegalMove(board, side, die, scratch, [](const Move&) { return false; });
}

} // namespace vexlo
