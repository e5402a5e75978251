#pragma once
// The one record of everything the game remembers between two events.

#include "ui/layout.h"

#include <array>
#include <cstdint>

#include "core/board.h"

namespace vexlo {

constexpr int32_t JAMMER_PATH_SLOTS = 18;

struct GameState {
    int32_t turn = NO_TURN;
    int32_t jammerSelected = 0;
    int32_t selectedJammerCell = 0;
    int32_t die = 0;
    int32_t gameActive = 0;
    int32_t timer1Ticks = 0;
    int32_t timer2Ticks = 0;
    Move bestMove{};
    Move hintMove{};
    int32_t jammerMoveLegal = 0;
    int32_t undoDie = 0;
    int32_t pathsFound = 0;
    int32_t lastMoveWasJammer = 0;
    Move humanJammerMove{};
    Move computerJammerMove{};
    int32_t humanHome = 0;
    int32_t computerHome = 0;
    int32_t undoComputerHome = 0;
    int32_t undoHumanHome = 0;
    int32_t weakMove = 0;
    int32_t computerMoveCount = 0;
    int32_t runnerTrailLane = 0;
    int32_t runnerTrailFrom = 0;
    int32_t runnerTrailTo = 0;
    int32_t humanPips = 0;
    int32_t humanJammersAhead = 0;
    int32_t computerPips = 0;
    int32_t computerJammersAhead = 0;
    int32_t undoUsed = 0;
    int32_t humanMoveCount = 0;
    int32_t openingRollActive = 0;
    int32_t computerWon = 0;
    int32_t boardShown = 0;
    float bestScore = -100.0f;
    float scoreA = 60.0f;
    float scoreB = 60.0f;
    float scoreC = 60.0f;
    float scoreD = 60.0f;
    int32_t bestContact = 0;
    int32_t lastContact = 0;
    int32_t levelCycle = 1;
    // Two halves of nine points, walked as one sequence.
    std::array<Point, JAMMER_PATH_SLOTS> jammerPath{};

    // Writes the reset column in one step. gameActive becomes 1; openingRollActive, boardShown and
    // jammerPath keep their values; computerWon is cleared only by New Game.
    void reset(bool clearComputerWon) {
        GameState fresh;
        fresh.gameActive = 1;
        fresh.openingRollActive = openingRollActive;
        fresh.boardShown = boardShown;
        fresh.jammerPath = jammerPath;
        fresh.computerWon = clearComputerWon ? 0 : computerWon;
        *this = fresh;
    }
};

} // namespace vexlo
