// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh game on the windowless presentation and a simulated clock, with helpers to set a
// position from the board notation and to click cells the way a player does.

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/notation.h"
#include "ui/recording_presentation.h"

namespace vexlo::testing {

inline constexpr const char* START_POSITION =
    ".BBBBBB./.JJJJJJ./......../......../......../......../......../......../.JJJJJJ./.RRRRRR.";

inline Board boardOf(const std::string& text) {
    std::string error;
    const auto board = boardFromNotation(text, error);
    EXPECT_TRUE(board.has_value()) << error;
    return board.value_or(Board{});
}

// The board with only the listed cells set, e.g. {{2, 5, JAMMER}}.
struct Placed {
    int32_t lane;
    int32_t square;
    int32_t code;
};

inline Board boardWith(std::initializer_list<Placed> cells) {
    Board board;
    for (const Placed& p : cells) {
        board[p.lane][p.square] = p.code;
    }
    return board;
}

class GameFixture : public ::testing::Test {
  protected:
    RecordingPresentation view;
    SimulatedClock clock{1000};
    Game game{view, clock};

    GameFixture() {
        view.passSecond = [this] { clock.waitForNextSecond(); };
    }

    // A game in progress with the human to move on `position` and the given die.
    void humanToMove(const std::string& position, int32_t die) {
        game.state = GameState{};
        game.state.board = boardOf(position);
        game.state.gameActive = 1;
        game.state.boardShown = 1;
        game.state.turn = HUMAN_TURN;
        game.state.die = die;
        view.clear();
    }

    void leftClick(int32_t lane, int32_t square) { game.onLeftClick(cellIndex(lane, square)); }
    void rightClick(int32_t lane, int32_t square) { game.onRightClick(cellIndex(lane, square)); }
    // One timer period: both running timers tick.
    void tick() {
        view.tick([this](int32_t id) { game.onTimer(id); });
        clock.advance(TIMER_PERIOD_MS);
    }
    std::string cells() const { return notationOf(game.state.board); }
};

} // namespace vexlo::testing
