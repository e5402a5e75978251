// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of making a move, written once: a side's move, a pass, the hand-over that starts the
// opponent's turn, and Undo, each on a Position. The live game makes every move through these and
// paints what they report; the look-ahead and the trainer walk copies with the same functions and
// a report that listens to nothing, which costs nothing.
//
// Each operation tells its report every change of a cell or a home count right after making it,
// in the order it makes them, so a listener that paints each change paints the board as the
// rules change it. A report is any object with the hooks of StepReport; deriving from StepReport
// picks up a quiet default for the hooks a listener does not need.

#include <cstdint>

#include "core/board.h"
#include "core/position.h"

namespace vexlo {

struct StepReport {
    // A move: the jammer's origin is left closed to the opponent; the jammer arrives marked as
    // the mover's; then the move is complete.
    void jammerLeft(Side, int32_t, int32_t) {}
    void jammerArrived(Side, int32_t, int32_t) {}
    void jammerMoved(Side, const Move&) {}
    // A runner leaves its square, then lands (and its move is complete) or is borne off (its
    // move is complete, then the home count has grown).
    void runnerLeft(Side, int32_t, int32_t) {}
    void runnerArrived(Side, int32_t, int32_t) {}
    void runnerMoved(Side, const Move&) {}
    void runnerHome(Side) {}
    // The hand-over after `mover`'s move: a cell closed to the mover opens, the opponent's
    // marked jammer becomes a plain one; after a jammer move, its two cells are shown settled and
    // each free cell of the lane it left closes to the opponent.
    void markerLifted(int32_t, int32_t) {}
    void jammerReleased(int32_t, int32_t) {}
    void jammerSettled(Side, const Move&) {}
    void laneClosed(Side, int32_t, int32_t) {}
};

// Listens to nothing: for walking copies.
struct NoReport : StepReport {};

// How a moving jammer arrives. The rules mark it as the mover's, so that the opponent leaves it
// alone on its next turn; the evaluator judges the position a candidate leaves with the jammer
// plain, a blocker like any other, and plays its candidates with Plain.
enum class JammerArrival { Marked, Plain };

// `mover`'s move on the position: a jammer leaves the code closed to the opponent on its origin
// and the mover's moved-jammer code (a plain JAMMER if `arrival` says so) on its destination; a
// runner leaves EMPTY and lands or is borne off. The move must be legal for the mover's die; the
// turn is not handed over.
template <class Report>
constexpr void applyMove(Position& p, Side mover, const Move& move, Report& report,
                         JammerArrival arrival = JammerArrival::Marked) {
    Board& board = p.board;
    if (board[move.fromLane][move.fromSquare] == JAMMER) {
        p.lastMoveWasJammer = 1;
        board[move.fromLane][move.fromSquare] = closedTo(opponentOf(mover));
        report.jammerLeft(mover, move.fromLane, move.fromSquare);
        (mover == Side::Human ? p.humanJammerMove : p.computerJammerMove) = move;
        board[move.toLane][move.toSquare] =
            arrival == JammerArrival::Marked ? movedJammerOf(mover) : JAMMER;
        report.jammerArrived(mover, move.toLane, move.toSquare);
        report.jammerMoved(mover, move);
    } else {
        p.lastMoveWasJammer = 0;
        board[move.fromLane][move.fromSquare] = EMPTY;
        report.runnerLeft(mover, move.fromLane, move.fromSquare);
        if (move.toSquare == bearOffSquareOf(mover)) {
            report.runnerMoved(mover, move);
            ++homeOf(p, mover);
            report.runnerHome(mover);
        } else {
            board[move.toLane][move.toSquare] = runnerOf(mover);
            report.runnerArrived(mover, move.toLane, move.toSquare);
            report.runnerMoved(mover, move);
        }
    }
    ++(mover == Side::Human ? p.humanMoveCount : p.computerMoveCount);
}

// `mover` has no move for its die. The player's pass counts as a move (Undo can take it back);
// the computer's does not advance its count.
constexpr void pass(Position& p, Side mover) {
    p.lastMoveWasJammer = 0;
    if (mover == Side::Human) {
        ++p.humanMoveCount;
    }
}

// The move of `mover` has been shown: the opponent's markers of its own last move are lifted,
// the lane the mover's jammer left closes to the opponent, the opponent is to move and its die is
// `nextDie`.
template <class Report>
constexpr void handOver(Position& p, Side mover, int32_t nextDie, Report& report) {
    const Side opponent = opponentOf(mover);
    const CellCode liftedClosed = closedTo(mover);
    const CellCode liftedMoved = movedJammerOf(opponent);
    Board& board = p.board;
    p.turn = turnOf(opponent);
    forEachPlayableCell([&](int32_t lane, int32_t square) {
        // Every cell is written, so that with a report that listens to nothing the loop has no
        // branch left (the evaluator runs it for every candidate).
        CellCode& cell = board[lane][square];
        const CellCode was = cell;
        cell = was == liftedClosed ? EMPTY : was == liftedMoved ? JAMMER : was;
        if (was == liftedClosed) {
            report.markerLifted(lane, square);
        } else if (was == liftedMoved) {
            report.jammerReleased(lane, square);
        }
    });
    if (p.lastMoveWasJammer == 1) {
        const Move& move = mover == Side::Human ? p.humanJammerMove : p.computerJammerMove;
        report.jammerSettled(mover, move);
        const CellCode closing = closedTo(opponent);
        for (int32_t square = 1; square <= PLAY_SQUARES; ++square) {
            CellCode& cell = board[move.fromLane][square];
            if (cell == EMPTY) {
                cell = closing;
                report.laneClosed(mover, move.fromLane, square);
            }
        }
    }
    p.die = nextDie;
}

// The side to move makes `move` (a Move of all zeros passes) and hands over, on a copy.
constexpr void playMove(Position& p, const Move& move, int32_t nextDie = 0) {
    NoReport quiet;
    const Side mover = sideToMove(p);
    if (move.isNone()) {
        pass(p, mover);
    } else {
        applyMove(p, mover, move, quiet);
    }
    handOver(p, mover, nextDie, quiet);
}

// The snapshot of the position a human move is about to change.
constexpr void takeUndoSnapshot(const Position& p, UndoSnapshot& undo) {
    undo.board = p.board;
    undo.die = p.die;
    undo.humanHome = p.humanHome;
    undo.used = 0;
}

// A move or pass of `mover` with the Undo bookkeeping the game keeps: the human's takes the
// snapshot first; the computer's notes its home count before it, and either makes Undo
// available again.
template <class Report>
constexpr void makeMove(Position& p, UndoSnapshot& undo, Side mover, const Move& move,
                        Report& report) {
    if (mover == Side::Human) {
        takeUndoSnapshot(p, undo);
    } else {
        undo.computerHome = p.computerHome;
        undo.used = 0;
    }
    if (move.isNone()) {
        pass(p, mover);
    } else {
        applyMove(p, mover, move, report);
    }
}

// Back to the snapshot: the board, the player's die and both home counts as they were before the
// player's last move and the computer's reply. Undo is spent until the next move.
constexpr void undo(Position& p, UndoSnapshot& undo) {
    p.board = undo.board;
    p.die = undo.die;
    p.computerHome = undo.computerHome;
    p.humanHome = undo.humanHome;
    undo.used = 1;
}

} // namespace vexlo
