// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing in a session allocates once it is built: not New Game with its opening roll, not the
// boxes, not the player's clicks, not the computer's searches and moves. Every allocation of the
// program is counted here, so this test has an executable of its own.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/legal_moves.h"
#include "core/menu.h"
#include "session/session.h"
#include "ui/layout.h"

namespace {
std::atomic<int64_t> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// The pair above and below is malloc and free, which the compiler cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace vexlo {
namespace {

// Answers every box at once, Yes to every question, and keeps nothing.
class QuietHost final : public Host {
  public:
    Session* session = nullptr;
    bool timers[3] = {false, false, false};
    void startTimer(int32_t id, int32_t) override { timers[id] = true; }
    void stopTimer(int32_t id) override { timers[id] = false; }
    void openBox(int32_t box, BoxKind, const std::string&, const std::string&) override {
        session->answerBox(box, true);
    }
    void dropBox(int32_t) override {}
    void startWait(int32_t wait, int32_t) override { pendingWait = wait; }
    void showPicture(const Rect&) override {}
    void openAbout() override {}
    void openHelpTopics() override {}
    void saveGame() override {}
    void openGame() override {}
    bool closeWindow() override { return true; }
    int32_t pendingWait = 0;
};

TEST(Allocation, ASessionPlaysWholeTurnsWithoutAllocating) {
    QuietHost host;
    SimulatedClock clock(777000);
    Session session(host, clock);
    host.session = &session;
    session.repaint();

    const int64_t before = allocations;
    for (const LevelInfo& level : LEVELS) {
        session.onCommand(level.id);
        session.onCommand(ID_GAME_NEW);
        for (int32_t turn = 0; turn < 12 && session.game().state.gameActive == 1; ++turn) {
            const Game& game = session.game();
            if (host.pendingWait != 0) {
                const int32_t wait = host.pendingWait;
                host.pendingWait = 0;
                clock.waitForNextSecond();
                session.waitOver(wait);
            } else if (game.state.turn == HUMAN_TURN) {
                session.onCommand(ID_GAME_HINT);
                Move first{};
                forEachLegalMove(game.state.board, Side::Human, game.state.die,
                                 [&](const Move& move) {
                                     first = move;
                                     return false;
                                 });
                const Point from = cellCentre(first.fromLane, first.fromSquare);
                if (isJammer(game.state.board[first.fromLane][first.fromSquare])) {
                    const Point to = cellCentre(first.toLane, first.toSquare);
                    session.onLeftButtonUp(from.x, from.y);
                    session.onLeftButtonUp(to.x, to.y);
                } else {
                    session.onRightButtonUp(from.x, from.y);
                }
            } else {
                for (int32_t tick = 0; tick < 5; ++tick) {
                    for (const int32_t id : {COMPUTER_TIMER, HAND_BACK_TIMER}) {
                        if (host.timers[id]) {
                            session.onTimer(id);
                        }
                    }
                    clock.advance(TIMER_PERIOD_MS);
                }
            }
        }
        ASSERT_GT(session.game().state.computerMoveCount, 0) << level.name;
    }
    EXPECT_EQ(allocations - before, 0);
}

} // namespace
} // namespace vexlo
