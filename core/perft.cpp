// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/perft.h"

#include <array>

#include "core/legal_moves.h"
#include "core/step.h"

namespace vexlo {

namespace {

// Counts lines of play depth first: for each die face the side to move plays its legal moves on
// copies of the position, and every play adds one to the counter of its ply. perft zeroes the
// counters and starts at ply 0; walk goes on while the next ply has a counter.
void walk(const Position& from, int32_t ply, std::span<uint64_t> counts) {
    const Side mover = sideToMove(from);
    Board scratch;
    for (int32_t die = 0; die < DIE_FACES; ++die) {
        // The destinations already reached from the jammer being walked, so that each is one
        // move however many walks arrive there.
        std::array<bool, CELL_COUNT> reached{};
        Move walked{};
        bool moved = false;
        const auto play = [&](const Move& move) {
            Position next = from;
            next.die = die;
            playMove(next, move);
            ++counts[static_cast<size_t>(ply)];
            // The win is tested for `mover`, read from `from`, because `next` may already name the
            // other side.
            if (!hasWon(next, mover) && static_cast<size_t>(ply + 1) < counts.size()) {
                walk(next, ply + 1, counts);
            }
        };
        forEachLegalMove(from.board, mover, die, scratch, [&](const Move& move) {
            moved = true;
            if (from.board[move.fromLane][move.fromSquare] != JAMMER) {
                play(move);
                return true;
            }
            // This relies on one jammer's moves arriving in succession: a jammer coming back after
            // another would find its table cleared and count twice.
            if (move.fromLane != walked.fromLane || move.fromSquare != walked.fromSquare) {
                reached.fill(false);
                walked = move;
            }
            bool& seen = reached[static_cast<size_t>(cellIndex(move.toLane, move.toSquare))];
            if (!seen) {
                seen = true;
                play(move);
            }
            return true;
        });
        if (!moved) {
            play(Move{});
        }
    }
}

} // namespace

void perft(const Position& start, std::span<uint64_t> counts) {
    for (uint64_t& count : counts) {
        count = 0;
    }
    // A longer span keeps its zeros; an empty one must not reach walk, which increments counts[0]
    // untested.
    if (!counts.empty() && counts.size() <= static_cast<size_t>(MAX_PERFT_DEPTH)) {
        walk(start, 0, counts);
    }
}

} // namespace vexlo
