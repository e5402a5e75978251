// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board grid: 10 lanes by 12 squares of cell codes, of which lanes 1..8 and squares 1..10 are
// played on; the rest is a fixed border whose codes let the jammer walk find the edge by reading
// cells instead of comparing indices.

#include <cstdint>

namespace vexlo {

// What a cell holds: one of the codes below. The codes are fixed values (saved boards, the engine's
// notation and the rules' tests read them), kept as the 32-bit integers the board is made of.
using CellCode = int32_t;
// Whose turn it is: NO_TURN, HUMAN_TURN or COMPUTER_TURN, fixed values as well.
using TurnCode = int32_t;
// A field of the state that is 0 or 1; the state keeps its flags as 32-bit integers.
using Flag = int32_t;

constexpr CellCode EMPTY = 0;
constexpr CellCode HUMAN_MOVED_JAMMER = 1;
constexpr CellCode COMPUTER_MOVED_JAMMER = 2;
constexpr CellCode CLOSED_TO_COMPUTER = 3;
constexpr CellCode CLOSED_TO_HUMAN = 4;
constexpr CellCode JAMMER = 11;
constexpr CellCode HUMAN_RUNNER = 22;
constexpr CellCode COMPUTER_RUNNER = 33;
constexpr CellCode CORNER = 88;
constexpr CellCode EDGE = 99;

// The grid with its border, and the part of it that is played on: lanes 1..PLAY_LANES by
// squares 1..PLAY_SQUARES.
constexpr int32_t BOARD_LANES = 10;
constexpr int32_t BOARD_SQUARES = 12;
constexpr int32_t PLAY_LANES = BOARD_LANES - 2;
constexpr int32_t PLAY_SQUARES = BOARD_SQUARES - 2;
// Runners start in lanes 2..7, one of each side per lane.
constexpr int32_t FIRST_RUNNER_LANE = 2;
constexpr int32_t LAST_RUNNER_LANE = PLAY_LANES - 1;
constexpr int32_t RUNNERS_PER_SIDE = LAST_RUNNER_LANE - FIRST_RUNNER_LANE + 1;
// The target square of a bear-off: one past the far end of the mover's way.
constexpr int32_t HUMAN_BEAR_OFF_SQUARE = PLAY_SQUARES + 1;
constexpr int32_t COMPUTER_BEAR_OFF_SQUARE = 0;

constexpr bool isFree(CellCode code) {
    return code == EMPTY || code == CLOSED_TO_COMPUTER || code == CLOSED_TO_HUMAN;
}
constexpr bool isJammer(CellCode code) {
    return code == JAMMER || code == HUMAN_MOVED_JAMMER || code == COMPUTER_MOVED_JAMMER;
}
constexpr bool isRunner(CellCode code) {
    return code == HUMAN_RUNNER || code == COMPUTER_RUNNER;
}
constexpr bool isBorder(CellCode code) {
    return code == CORNER || code == EDGE;
}

struct Board {
    CellCode cell[BOARD_LANES][BOARD_SQUARES];

    // Every board carries its border from construction on; this is the one place that writes it.
    constexpr Board() : cell{} {
        for (int32_t lane = 0; lane < BOARD_LANES; ++lane) {
            for (int32_t square = 0; square < BOARD_SQUARES; ++square) {
                const bool borderLane = lane == 0 || lane == BOARD_LANES - 1;
                const bool borderSquare = square == 0 || square == BOARD_SQUARES - 1;
                cell[lane][square] = borderLane && borderSquare   ? CORNER
                                     : borderLane || borderSquare ? EDGE
                                                                  : EMPTY;
            }
        }
    }

    constexpr CellCode* operator[](int32_t lane) { return cell[lane]; }
    constexpr const CellCode* operator[](int32_t lane) const { return cell[lane]; }
};

// Calls visit(lane, square) for the 80 playable cells, lane by lane, squares upwards.
template <class Visit> constexpr void forEachPlayableCell(Visit&& visit) {
    for (int32_t lane = 1; lane <= PLAY_LANES; ++lane) {
        for (int32_t square = 1; square <= PLAY_SQUARES; ++square) {
            visit(lane, square);
        }
    }
}

// Copies the 80 playable cells, lane by lane; the border of `to` stays as it is.
constexpr void copyBoard(const Board& from, Board& to) {
    forEachPlayableCell(
        [&](int32_t lane, int32_t square) { to.cell[lane][square] = from.cell[lane][square]; });
}

// What a playable cell holds when a game begins: in each runner lane the player's runner on
// square 1 and the computer's on the last square, each behind a jammer; every other cell empty.
constexpr CellCode startingCode(int32_t lane, int32_t square) {
    if (lane < FIRST_RUNNER_LANE || lane > LAST_RUNNER_LANE) {
        return EMPTY;
    }
    if (square == 1) {
        return HUMAN_RUNNER;
    }
    if (square == 2 || square == PLAY_SQUARES - 1) {
        return JAMMER;
    }
    return square == PLAY_SQUARES ? COMPUTER_RUNNER : EMPTY;
}

struct Move {
    int32_t fromLane = 0;
    int32_t fromSquare = 0;
    int32_t toLane = 0;
    int32_t toSquare = 0;

    constexpr bool isNone() const {
        return fromLane == 0 && fromSquare == 0 && toLane == 0 && toSquare == 0;
    }
    friend constexpr bool operator==(const Move&, const Move&) = default;
};

// The die shows faces 0..5 and moves a piece face + 1 steps.
constexpr int32_t DIE_FACES = 6;
constexpr bool isDieFace(int32_t die) {
    return die >= 0 && die < DIE_FACES;
}

constexpr TurnCode NO_TURN = 0;
constexpr TurnCode HUMAN_TURN = 111;
constexpr TurnCode COMPUTER_TURN = 444;

// Which side a runner belongs to; the rule of moving is the same for both, mirrored.
enum class Side { Human, Computer };

constexpr Side opponentOf(Side side) {
    return side == Side::Human ? Side::Computer : Side::Human;
}
// The side's slot in anything kept per side.
constexpr int32_t sideIndex(Side side) {
    return side == Side::Human ? 0 : 1;
}
constexpr TurnCode turnOf(Side side) {
    return side == Side::Human ? HUMAN_TURN : COMPUTER_TURN;
}
constexpr CellCode runnerOf(Side side) {
    return side == Side::Human ? HUMAN_RUNNER : COMPUTER_RUNNER;
}
// The code of the cells closed to the side: the opponent has just moved a jammer out of them.
constexpr CellCode closedTo(Side side) {
    return side == Side::Human ? CLOSED_TO_HUMAN : CLOSED_TO_COMPUTER;
}
// The jammer a side has just moved, which the opponent may not move in its next turn.
constexpr CellCode movedJammerOf(Side side) {
    return side == Side::Human ? HUMAN_MOVED_JAMMER : COMPUTER_MOVED_JAMMER;
}
constexpr int32_t bearOffSquareOf(Side side) {
    return side == Side::Human ? HUMAN_BEAR_OFF_SQUARE : COMPUTER_BEAR_OFF_SQUARE;
}

// The playable cells by number, lane fastest, as the hit test and the trail records name them;
// NO_CELL stands for a point outside every cell.
constexpr int32_t LANES = PLAY_LANES;
constexpr int32_t SQUARES = PLAY_SQUARES;
constexpr int32_t CELL_COUNT = LANES * SQUARES;
constexpr int32_t NO_CELL = -1;

constexpr int32_t cellIndex(int32_t lane, int32_t square) {
    return (square - 1) * LANES + (lane - 1);
}
constexpr int32_t laneOfIndex(int32_t index) {
    return index % LANES + 1;
}
constexpr int32_t squareOfIndex(int32_t index) {
    return index / LANES + 1;
}
constexpr bool isPlayable(int32_t lane, int32_t square) {
    return lane >= 1 && lane <= LANES && square >= 1 && square <= SQUARES;
}

} // namespace vexlo
