// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/invariants.h"

#include "core/notation.h"

namespace vexlo {

// Checks run from the board outwards to the timers and stop at the first failure, so the text
// names one fault even when several hold. The game is only read, and the caller passes in whether
// each timer runs.
std::string gameInvariantFault(const Game& game, bool timer1Running, bool timer2Running) {
    const GameState& state = game.state;
    const Board& board = game.state.board;
    // Until the first New Game the board and home counts go unchecked, but the timer rules below
    // still apply.
    const bool started = state.boardShown == 1;
    if (started) {
        if (std::string fault = positionFault(board); !fault.empty()) {
            return fault;
        }
        int32_t human = 0;
        int32_t computer = 0;
        for (int32_t lane = 1; lane <= PLAY_LANES; ++lane) {
            for (int32_t square = 1; square <= PLAY_SQUARES; ++square) {
                human += board[lane][square] == HUMAN_RUNNER ? 1 : 0;
                computer += board[lane][square] == COMPUTER_RUNNER ? 1 : 0;
            }
        }
        // A runner borne off must leave the board and raise the count together: 2 home with 3 on
        // the board makes 5 and is reported.
        if (state.humanHome + human != RUNNERS_PER_SIDE) {
            return "humanHome " + std::to_string(state.humanHome) + " plus " +
                   std::to_string(human) + " human runners on the board is not 6";
        }
        if (state.computerHome + computer != RUNNERS_PER_SIDE) {
            return "computerHome " + std::to_string(state.computerHome) + " plus " +
                   std::to_string(computer) + " computer runners on the board is not 6";
        }
    }
    const bool computerTurn = state.gameActive == 1 && state.turn == COMPUTER_TURN;
    if ((timer1Running || timer2Running) && !computerTurn) {
        return "a computer-turn timer runs outside the computer's turn";
    }
    // Timer 1 may be running or stopped here; only timer 2 is required throughout the computer's
    // turn.
    if (computerTurn && !timer2Running) {
        return "the computer has the turn but timer 2 is not running";
    }
    return "";
}

} // namespace vexlo
