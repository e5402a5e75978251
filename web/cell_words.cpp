// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/cell_words.h"

#include <algorithm>

#include "core/legal_moves.h"
#include "core/runner_rule.h"
#include "session/spoken_game.h"

namespace vexlo::web {

namespace {

std::string cellName(int32_t lane, int32_t square) {
    return "lane " + std::to_string(lane) + ", square " + std::to_string(square);
}

bool isCell(int32_t lane, int32_t square, int32_t atLane, int32_t atSquare) {
    return lane == atLane && square == atSquare;
}

// On the player's turn: where the die takes the player's runner on this cell, whether a jammer
// here has a walk, and whether the picked jammer may end its walk here.
std::string playersChoice(const GameState& state, int32_t lane, int32_t square) {
    const Board& board = state.board;
    const int32_t code = board[lane][square];
    if (code == HUMAN_RUNNER) {
        const RunnerTarget target = runnerTarget(board, lane, square, Side::Human, state.die);
        if (target.outcome == RunnerOutcome::BorneOff) {
            return ", can bear off";
        }
        if (target.outcome == RunnerOutcome::Lands) {
            return ", can move to square " + std::to_string(target.square);
        }
        return ", blocked";
    }
    Board scratch;
    bool fromHere = false;
    bool toHere = false;
    const int32_t picked = state.jammerSelected != 0 ? state.selectedJammerCell : NO_CELL;
    forEachLegalMove(board, Side::Human, state.die, scratch, [&](const Move& move) {
        fromHere = fromHere || isCell(move.fromLane, move.fromSquare, lane, square);
        toHere = toHere || (cellIndex(move.fromLane, move.fromSquare) == picked &&
                            isCell(move.toLane, move.toSquare, lane, square));
        return true;
    });
    if (cellIndex(lane, square) == picked) {
        return ", picked";
    }
    if (toHere) {
        return ", the picked jammer can go here";
    }
    return fromHere && picked == NO_CELL ? ", can move" : "";
}

} // namespace

std::string cellWords(const GameState& state, int32_t lane, int32_t square) {
    lane = std::clamp(lane, 1, LANES);
    square = std::clamp(square, 1, SQUARES);
    std::string words = cellName(lane, square) + ": ";
    if (state.boardShown == 0) {
        return words + "no game yet";
    }
    // What the cell holds in the words the desktop's screen reader is given too.
    words += cellContent(state, lane, square).words;
    if (state.gameActive != 0 && state.turn == HUMAN_TURN && state.openingRollActive == 0) {
        words += playersChoice(state, lane, square);
    }
    const Move& hint = state.hintMove;
    if (hint.fromLane != 0 && isCell(hint.fromLane, hint.fromSquare, lane, square)) {
        words += ", Hint moves from here";
    } else if (hint.toLane != 0 && isCell(hint.toLane, hint.toSquare, lane, square)) {
        words += ", Hint moves here";
    }
    return words;
}

std::string scoreWords(const GameState& state) {
    if (state.boardShown == 0) {
        return "";
    }
    const auto both = [](const char* what, int32_t human, int32_t computer) {
        return std::string(what) + ": you " + std::to_string(human) + ", the computer " +
               std::to_string(computer) + ".";
    };
    return both("Borne off", state.humanHome, state.computerHome) + " " +
           both("Squares to go", state.humanPips, state.computerPips) + " " +
           both("Jammers in front", state.humanJammersAhead, state.computerJammersAhead);
}

} // namespace vexlo::web
