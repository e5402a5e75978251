// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A position seen from the other seat: the squares turned over and every piece, mark and count
// handed to the other side. The rules are the same for both sides mirrored, so a player that
// knows one seat plays the other through this, and a judgement can be checked to favour
// neither.

#include <cstdint>

#include "core/board.h"
#include "core/position.h"

namespace vexlo {

constexpr int32_t mirroredSquare(int32_t square) {
    return PLAY_SQUARES + 1 - square;
}

constexpr int32_t mirroredCode(int32_t code) {
    switch (code) {
    case HUMAN_MOVED_JAMMER:
        return COMPUTER_MOVED_JAMMER;
    case COMPUTER_MOVED_JAMMER:
        return HUMAN_MOVED_JAMMER;
    case CLOSED_TO_COMPUTER:
        return CLOSED_TO_HUMAN;
    case CLOSED_TO_HUMAN:
        return CLOSED_TO_COMPUTER;
    case HUMAN_RUNNER:
        return COMPUTER_RUNNER;
    case COMPUTER_RUNNER:
        return HUMAN_RUNNER;
    default:
        return code;
    }
}

// Bear-offs map onto each other too: the bottom's square 11 is the top's square 0.
constexpr Move mirroredMove(const Move& move) {
    if (move.isNone()) {
        return move;
    }
    return Move{move.fromLane, mirroredSquare(move.fromSquare), move.toLane,
                mirroredSquare(move.toSquare)};
}

constexpr Board mirroredBoard(const Board& board) {
    Board out = board;
    forEachPlayableCell([&](int32_t lane, int32_t square) {
        out[lane][mirroredSquare(square)] = mirroredCode(board[lane][square]);
    });
    return out;
}

inline Position mirrored(const Position& p) {
    Position m = p;
    m.board = mirroredBoard(p.board);
    m.turn = p.turn == HUMAN_TURN ? COMPUTER_TURN : p.turn == COMPUTER_TURN ? HUMAN_TURN : p.turn;
    m.humanHome = p.computerHome;
    m.computerHome = p.humanHome;
    m.humanJammerMove = mirroredMove(p.computerJammerMove);
    m.computerJammerMove = mirroredMove(p.humanJammerMove);
    m.humanMoveCount = p.computerMoveCount;
    m.computerMoveCount = p.humanMoveCount;
    return m;
}

} // namespace vexlo
