// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A position as the look-ahead and the training see it, and one move of it: the board and the
// home counts, with the side to move. playMove does to the board what the game does from the
// mover's move through the hand-over that starts the opponent's turn (markers set, the other
// side's markers lifted, the lane the mover's jammer left closed), so a search can walk forward
// on copies without a Game.

#include <array>
#include <cstdint>

#include "core/board.h"
#include "core/legal_moves.h"

namespace vexlo {

struct StepPosition {
    Board board;
    // Runners borne off, indexed by sideIndex.
    std::array<int32_t, 2> home{};
    Side toMove = Side::Human;
};

constexpr int32_t sideIndex(Side side) {
    return side == Side::Human ? 0 : 1;
}
// The jammer a side has just moved, which the opponent may not move in its next turn.
constexpr int32_t movedJammerOf(Side side) {
    return side == Side::Human ? HUMAN_MOVED_JAMMER : COMPUTER_MOVED_JAMMER;
}
constexpr int32_t bearOffSquareOf(Side side) {
    return side == Side::Human ? HUMAN_BEAR_OFF_SQUARE : COMPUTER_BEAR_OFF_SQUARE;
}

// The mover's move on the board, as the game writes it: a jammer leaves the mover's closing code
// on its origin and the mover's moved-jammer code on its destination; a runner leaves EMPTY and
// lands or is borne off. A Move of all zeros is a pass. Returns whether a jammer moved.
constexpr bool applyMoveOnly(StepPosition& position, const Move& move) {
    if (move.isNone()) {
        return false;
    }
    const Side mover = position.toMove;
    Board& board = position.board;
    if (board[move.fromLane][move.fromSquare] == JAMMER) {
        board[move.fromLane][move.fromSquare] = closedTo(opponentOf(mover));
        board[move.toLane][move.toSquare] = movedJammerOf(mover);
        return true;
    }
    board[move.fromLane][move.fromSquare] = EMPTY;
    if (move.toSquare == bearOffSquareOf(mover)) {
        ++position.home[sideIndex(mover)];
    } else {
        board[move.toLane][move.toSquare] = runnerOf(mover);
    }
    return false;
}

// The hand-over after the mover's move: the opponent's markers of its own last move go, and when
// the mover moved a jammer out of `originLane` the rest of that lane closes to the opponent.
// The opponent is to move afterwards.
constexpr void handOverAfter(StepPosition& position, bool jammerMoved, int32_t originLane) {
    const Side mover = position.toMove;
    const Side opponent = opponentOf(mover);
    Board& board = position.board;
    const int32_t liftedClosed = closedTo(mover);
    const int32_t liftedMoved = movedJammerOf(opponent);
    forEachPlayableCell([&](int32_t lane, int32_t square) {
        int32_t& cell = board[lane][square];
        if (cell == liftedClosed) {
            cell = EMPTY;
        } else if (cell == liftedMoved) {
            cell = JAMMER;
        }
    });
    if (jammerMoved) {
        const int32_t closing = closedTo(opponent);
        for (int32_t square = 1; square <= PLAY_SQUARES; ++square) {
            if (board[originLane][square] == EMPTY) {
                board[originLane][square] = closing;
            }
        }
    }
    position.toMove = opponent;
}

// The mover's move (or pass) and the hand-over to the opponent.
constexpr void playMove(StepPosition& position, const Move& move) {
    const bool jammerMoved = applyMoveOnly(position, move);
    handOverAfter(position, jammerMoved, move.fromLane);
}

constexpr bool hasWon(const StepPosition& position, Side side) {
    return position.home[sideIndex(side)] == RUNNERS_PER_SIDE;
}

// A position from a board: the home counts follow from the runners on it.
constexpr StepPosition positionFromBoard(const Board& board, Side toMove) {
    StepPosition position;
    copyBoard(board, position.board);
    position.toMove = toMove;
    position.home = {RUNNERS_PER_SIDE, RUNNERS_PER_SIDE};
    forEachPlayableCell([&](int32_t lane, int32_t square) {
        if (board[lane][square] == HUMAN_RUNNER) {
            --position.home[0];
        } else if (board[lane][square] == COMPUTER_RUNNER) {
            --position.home[1];
        }
    });
    return position;
}

} // namespace vexlo
