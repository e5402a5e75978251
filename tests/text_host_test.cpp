// SPDX-License-Identifier: GPL-3.0-or-later
// A frontend in text from the session's and the board's headers alone: it draws no pixel, writes
// the board as letters whenever the session says the state changed, and plays by naming cells as
// a person at a terminal would: each runner in turn, else a jammer to each empty cell.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/board.h"
#include "session/session.h"

namespace vexlo {
namespace {

class TextHost final : public Host {
  public:
    Session* session = nullptr;
    SimulatedClock clock{1234567};
    std::set<int32_t> timers;
    std::string screen; // the board as last written, the far end first

    void startTimer(int32_t id, int32_t) override { timers.insert(id); }
    void stopTimer(int32_t id) override { timers.erase(id); }
    void openBox(int32_t box, BoxKind kind, const std::string&, const std::string&) override {
        session->answerBox(box, kind == BoxKind::Message); // "play again?" No
    }
    void dropBox(int32_t) override {}
    void startWait(int32_t wait, int32_t) override { session->waitOver(wait); }
    void secondPassed() override { clock.waitForNextSecond(); }
    void showPicture(const Rect&) override { ADD_FAILURE() << "a text host is shown no picture"; }
    void openAbout() override {}
    void openHelpTopics() override {}
    void saveGame() override {}
    void openGame() override {}
    bool closeWindow() override { return true; }
    void stateChanged() override {
        const Board& board = session->game().state.board;
        screen.clear();
        for (int32_t square = SQUARES; square >= 1; --square) {
            for (int32_t lane = 1; lane <= LANES; ++lane) {
                const int32_t c = board[lane][square];
                screen += isRunner(c) ? (c == HUMAN_RUNNER ? 'R' : 'B') : isJammer(c) ? 'J' : '.';
            }
            screen += '\n';
        }
    }
};

// The player's move by cells alone; returns once the turn has left the player.
void playByCells(Session& session) {
    const GameState& state = session.game().state;
    const auto moved = [&] { return state.turn != HUMAN_TURN || state.gameActive != 1; };
    const auto holds = [&](int32_t cell, int32_t code) {
        return !moved() && state.board[laneOfIndex(cell)][squareOfIndex(cell)] == code;
    };
    for (int32_t from = 0; from < CELL_COUNT; ++from) {
        if (holds(from, HUMAN_RUNNER)) {
            session.onRightClick(from);
        } else if (holds(from, JAMMER)) {
            session.onLeftClick(from); // picks it (or moves the pick to it)
            for (int32_t to = 0; to < CELL_COUNT; ++to) {
                if (holds(to, EMPTY)) {
                    session.onLeftClick(to); // a refused goal is a box, closed at once
                }
            }
        }
    }
}

TEST(TextHost, PlaysAWholeGameByCellsAndIsToldOfEveryChangeWithoutAPicture) {
    TextHost host;
    Session session(host, host.clock, Drawing::None);
    host.session = &session;
    session.onCommand(ID_GAME_NEW);
    const GameState& state = session.game().state;
    for (int32_t turn = 0; turn < 2000 && state.gameActive == 1; ++turn) {
        if (state.turn == HUMAN_TURN) {
            playByCells(session);
        }
        for (const int32_t id : std::set<int32_t>(host.timers)) {
            session.onTimer(id);
        }
        host.clock.advance(TIMER_PERIOD_MS);
    }
    ASSERT_EQ(state.gameActive, 0) << host.screen;
    EXPECT_TRUE(state.humanHome == RUNNERS_PER_SIDE || state.computerHome == RUNNERS_PER_SIDE);
    EXPECT_GT(state.humanMoveCount, 10);
    const std::string shown = host.screen;
    host.stateChanged();
    EXPECT_EQ(shown, host.screen) << "told of the last change";
    EXPECT_TRUE(session.artwork().boardBitmap.empty()) << "a session that draws nothing loads none";
}

} // namespace
} // namespace vexlo
