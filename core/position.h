// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A position of the game as a value: the board and everything else a saved game must hold to go
// on from it (whose turn, the die, the homes, the markers' moves, the move counts), and apart
// from it the snapshot Undo goes back to. The game keeps one of each as its live position; the
// look-ahead and the trainer walk copies of it. The operations that change it are in step.h.

#include <cstdint>

#include "core/board.h"

namespace vexlo {

struct Position {
    Board board;
    TurnCode turn = NO_TURN;       // NO_TURN until the opening roll decides, then whose turn
    int32_t die = 0;               // the die last rolled, 0..5: the mover's once its turn began
    int32_t humanHome = 0;         // human runners borne off, 0..6
    int32_t computerHome = 0;      // computer runners borne off, 0..6
    Flag lastMoveWasJammer = 0;    // 1 if the last move of either side moved a jammer
    Move humanJammerMove{};        // the human's last jammer move (its lane closes at hand-over)
    Move computerJammerMove{};     // the computer's last jammer move
    int32_t humanMoveCount = 0;    // human moves (passes included) in this game
    int32_t computerMoveCount = 0; // computer moves (passes not) in this game
};

// What Undo restores: taken at each human move, with the computer's home count as it stood
// before the computer's last move.
struct UndoSnapshot {
    Board board;
    int32_t die = 0;          // the human's die when the last human move was made
    int32_t humanHome = 0;    // humanHome before the human's last move
    int32_t computerHome = 0; // computerHome before the computer's last move
    Flag used = 0;            // 1 after Undo until the next move of either side
};

constexpr Side sideToMove(const Position& position) {
    return position.turn == HUMAN_TURN ? Side::Human : Side::Computer;
}

constexpr int32_t& homeOf(Position& position, Side side) {
    return side == Side::Human ? position.humanHome : position.computerHome;
}
constexpr int32_t homeOf(const Position& position, Side side) {
    return side == Side::Human ? position.humanHome : position.computerHome;
}

constexpr bool hasWon(const Position& position, Side side) {
    return homeOf(position, side) == RUNNERS_PER_SIDE;
}

// A position from a board with `toMove` to move: the home counts follow from the runners on it.
constexpr Position positionFromBoard(const Board& board, Side toMove) {
    Position position;
    copyBoard(board, position.board);
    position.turn = turnOf(toMove);
    position.humanHome = RUNNERS_PER_SIDE;
    position.computerHome = RUNNERS_PER_SIDE;
    forEachPlayableCell([&](int32_t lane, int32_t square) {
        if (board[lane][square] == HUMAN_RUNNER) {
            --position.humanHome;
        } else if (board[lane][square] == COMPUTER_RUNNER) {
            --position.computerHome;
        }
    });
    return position;
}

// The position a game begins with, `first` to move (the opening roll decides who).
constexpr Position startingPosition(Side first) {
    Board board;
    forEachPlayableCell(
        [&](int32_t lane, int32_t square) { board[lane][square] = startingCode(lane, square); });
    return positionFromBoard(board, first);
}

} // namespace vexlo
