// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record of everything the game remembers between two events. The fields are grouped
// by what they are for; the groups say which survive what, so a reader (or a saved game) knows
// which fields make the position and which are only marks on the screen or search scratch.

#include <array>
#include <cstdint>

#include "core/board.h"
#include "core/jammer_walk.h"
#include "core/position.h"

namespace vexlo {

// The computer's searches' group of the state: what the greedy searches and Hint read and leave,
// the choice of the last search with its score and the values one computer search leaves for
// the next. The players are handed this group alone, with the position (ai/opponent.h).
struct SearchState {
    int32_t levelCycle = 1;    // place 1..6 in the level schedule
    Move bestMove{};           // the best candidate of the last search
    float bestScore = -100.0f; // its score; a candidate must score strictly more
    Flag weakMove = 0;         // 1 when the level schedule weakens this computer move
    float scoreA = 60.0f;      // computer's pips after the best candidate of this search
    float scoreB = 60.0f;      // human's pips after it
    float scoreC = 60.0f;      // scoreA as the last computer search left it
    float scoreD = 60.0f;      // scoreB as the last computer search left it
    int32_t bestContact = 0;   // contact count of the best candidate of this search
    int32_t lastContact = 0;   // bestContact as the last computer search left it
};

struct GameState : Position, SearchState {
    // --- The position (the first base): with `undo`, what a saved game must hold. ------------
    Flag gameActive = 0; // 1 while a game is in progress
    UndoSnapshot undo;

    // --- The computer's turn: the tick counts of its two timers. ----------------------------
    int32_t timer1Ticks = 0; // ticks of timer 1 in this computer turn
    int32_t timer2Ticks = 0; // ticks of timer 2 in this computer turn
    Flag computerWon = 0;    // 1 from the computer's winning move to the end of its tick

    // --- Input and screen marks: what the player has picked and what the screen shows. -------
    Flag jammerSelected = 0;        // 1 while the player has picked a jammer
    int32_t selectedJammerCell = 0; // cellIndex of the picked jammer, while jammerSelected
    Move hintMove{};                // the cells Hint has marked; lane 0 means no mark there
    int32_t runnerTrailLane = 0;    // the runner move whose trail is on screen: its lane,
    int32_t runnerTrailFrom = 0;    // its first square
    int32_t runnerTrailTo = 0;      // and its last (11 human bear-off, 0 computer bear-off)
    int32_t humanPips = 0;          // the race counts beside the board, as last computed:
    int32_t humanJammersAhead = 0;  // squares to go and jammers in front, for each side
    int32_t computerPips = 0;
    int32_t computerJammersAhead = 0;
    Flag openingRollActive = 0; // 1 while the opening roll is on screen (no die repainted)
    Flag boardShown = 0;        // 0 until the first New Game: the title picture shows
    // The cells the last jammer move walked through, its origin first; the trail painter draws
    // its dots between them.
    WalkPath jammerTrail{};

    // --- The searches' group is the second base (SearchState); the player's walks leave these.
    Flag jammerMoveLegal = 0; // result of the last checkJammerMove: 1 legal
    int32_t pathsFound = 0;   // paths the last recordJammerPath found

    // Writes the reset column in one step. gameActive becomes 1; the board, openingRollActive,
    // boardShown and jammerTrail keep their values; computerWon is cleared only by New Game.
    void reset(bool clearComputerWon) {
        GameState fresh;
        fresh.board = board;
        fresh.gameActive = 1;
        fresh.openingRollActive = openingRollActive;
        fresh.boardShown = boardShown;
        fresh.jammerTrail = jammerTrail;
        fresh.computerWon = clearComputerWon ? 0 : computerWon;
        *this = fresh;
    }
};

} // namespace vexlo
