// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a runner goes for a die: the same rule for both sides, mirrored.

#include <cstdint>

#include "core/board.h"

namespace vexlo {

enum class RunnerOutcome { Blocked, Lands, BorneOff };

struct RunnerTarget {
    RunnerOutcome outcome = RunnerOutcome::Blocked;
    // The landing square for Lands; 11 (human) or 0 (computer) for BorneOff.
    int32_t square = 0;
};

constexpr RunnerTarget runnerTarget(const Board& board, int32_t lane, int32_t square, Side side,
                                    int32_t die) {
    const int32_t forward = side == Side::Human ? +1 : -1;
    const int32_t opponent = side == Side::Human ? COMPUTER_RUNNER : HUMAN_RUNNER;
    const auto onBoard = [](int32_t s) { return s >= 1 && s <= PLAY_SQUARES; };
    int32_t length = die + 1;
    for (int32_t step = 1; step <= length; ++step) {
        const int32_t s = square + forward * step;
        if (onBoard(s) && board[lane][s] == opponent) {
            ++length; // hopped: its square does not count as a step
            break;
        }
    }
    for (int32_t step = 1; step <= length; ++step) {
        const int32_t s = square + forward * step;
        if (onBoard(s) && isJammer(board[lane][s])) {
            return RunnerTarget{RunnerOutcome::Blocked, 0};
        }
    }
    const int32_t last = square + forward * length;
    if (!onBoard(last)) {
        return RunnerTarget{RunnerOutcome::BorneOff, side == Side::Human ? 11 : 0};
    }
    return RunnerTarget{RunnerOutcome::Lands, last};
}

// Whether a runner's move from `fromSquare` to `toSquare` (the side's bear-off square for a
// bear-off) in `lane` passes the other side's runner on the way.
constexpr bool runnerHops(const Board& board, Side side, int32_t lane, int32_t fromSquare,
                          int32_t toSquare) {
    const int32_t other = side == Side::Human ? COMPUTER_RUNNER : HUMAN_RUNNER;
    const int32_t low = fromSquare < toSquare ? fromSquare : toSquare;
    const int32_t high = fromSquare < toSquare ? toSquare : fromSquare;
    for (int32_t square = low + 1; square < high; ++square) {
        if (square >= 1 && square <= PLAY_SQUARES && board[lane][square] == other) {
            return true;
        }
    }
    return false;
}

} // namespace vexlo
