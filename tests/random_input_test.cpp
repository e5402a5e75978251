// SPDX-License-Identifier: GPL-3.0-or-later
// Drives whole programs' worth of games with long random sequences of events: releases of both
// buttons anywhere in and around the client area, every menu command the menu would allow in the
// state at hand, ticks of both timers, and random answers to every message box, with ticks still
// arriving while a box is open. The position and timer rules are checked after every event.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ai/opponent.h"
#include "core/invariants.h"
#include "core/levels.h"
#include "core/notation.h"
#include "ui/layout.h"
#include "ui/recording_presentation.h"

namespace vexlo {
namespace {

constexpr uint64_t DEFAULT_SEED = 20261222;
constexpr int64_t EVENTS = 150000;
// Each Master move is a look-ahead of some milliseconds, so its run is shorter.
constexpr int64_t MASTER_EVENTS = 4000;

uint64_t seedFromEnvironment() {
    if (const char* text = std::getenv("VEXLO_RANDOM_SEED")) {
        return std::strtoull(text, nullptr, 10);
    }
    return DEFAULT_SEED;
}

// One run of the program: the window's game, opponent, presentation and clock.
struct Program {
    RecordingPresentation view;
    SimulatedClock clock;
    Game game{view, clock};
    Opponent opponent;
    explicit Program(int32_t start) : clock(start) {
        game.setComputerPlayer(&opponent);
        view.recording = false;
        view.passSecond = [this] { clock.waitForNextSecond(); };
    }
};

// The levels a Level command picks from: the greedy ones, whose moves take microseconds, so a
// long run stays quick; the Master level's look-ahead has a run of its own.
std::vector<int32_t> greedyLevels() {
    std::vector<int32_t> ids;
    for (const LevelInfo& level : LEVELS) {
        if (!level.looksAhead) {
            ids.push_back(level.id);
        }
    }
    return ids;
}

class RandomDriver {
  public:
    explicit RandomDriver(uint64_t seed, std::vector<int32_t> levels = greedyLevels())
        : rng_(seed), levels_(std::move(levels)) {
        startProgram();
    }

    void run(int64_t events) {
        for (int64_t i = 0; i < events; ++i) {
            const std::string event = step();
            const GameState& state = program_->game.state;
            remember(event + "  [turn " + std::to_string(state.turn) + " active " +
                     std::to_string(state.gameActive) + " ticks " +
                     std::to_string(state.timer1Ticks) + "/" + std::to_string(state.timer2Ticks) +
                     " timers " + std::to_string(program_->view.timerRunning(1)) +
                     std::to_string(program_->view.timerRunning(2)) + "]");
            const std::string fault = gameInvariantFault(
                program_->game, program_->view.timerRunning(1), program_->view.timerRunning(2));
            if (!fault.empty()) {
                std::string history;
                for (const std::string& e : history_) {
                    history += "  " + e + "\n";
                }
                FAIL() << "after event " << i << ": " << fault << "\nposition "
                       << notationOf(program_->game.state.board) << "\nlast events:\n"
                       << history;
            }
        }
    }

    int64_t gamesFinished = 0;
    int64_t boxesWithTicks = 0;

  private:
    void startProgram() {
        program_ = std::make_unique<Program>(static_cast<int32_t>(rng_() % 2000000000));
        RecordingPresentation& view = program_->view;
        if (levels_.size() == 1) {
            view.level = levels_.front();
        }
        view.answerer = [this](const std::string& text, const std::string&) {
            if (text.find("play again") != std::string::npos) {
                ++gamesFinished;
            }
            ticksInsideBox();
            return coin(2);
        };
        view.onMessage = [this](const std::string&) { ticksInsideBox(); };
    }

    bool coin(uint32_t oneIn) { return rng_() % oneIn == 0; }

    // A modal box keeps the timers ticking; nothing else reaches the game while it is open.
    void ticksInsideBox() {
        if (depth_ >= 3 || !coin(3)) {
            return;
        }
        ++depth_;
        ++boxesWithTicks;
        const uint32_t ticks = rng_() % 6;
        for (uint32_t i = 0; i < ticks; ++i) {
            tick();
        }
        --depth_;
    }

    void tick() {
        program_->view.tick([this](int32_t id) { program_->game.onTimer(id); });
        program_->clock.advance(TIMER_PERIOD_MS);
    }

    Point randomPoint() {
        if (coin(3)) {
            return Point{static_cast<int32_t>(rng_() % 680) - 25,
                         static_cast<int32_t>(rng_() % 470) - 25};
        }
        const Rect& r = cellRects[rng_() % CELL_COUNT];
        return Point{r.left + static_cast<int32_t>(rng_() % 41),
                     r.top + static_cast<int32_t>(rng_() % 41)};
    }

    static Point centre(int32_t lane, int32_t square) { return cellCentre(lane, square); }

    // Plays the advised move by clicks, so games reach their end.
    std::string playAdvice() {
        Game& game = program_->game;
        if (!game.hintEnabled()) {
            return "advice (not the player's turn)";
        }
        program_->opponent.adviseHumanMove(game.state, game.state);
        const Move m = game.state.bestMove;
        if (m.isNone()) {
            return "advice: none";
        }
        if (game.state.board[m.fromLane][m.fromSquare] == HUMAN_RUNNER) {
            const Point p = centre(m.fromLane, m.fromSquare);
            game.onRightClick(cellAt(p.x, p.y));
        } else {
            if (game.state.jammerSelected == 1) {
                const Point old = centre(laneOfIndex(game.state.selectedJammerCell),
                                         squareOfIndex(game.state.selectedJammerCell));
                game.onLeftClick(cellAt(old.x, old.y));
            }
            const Point from = centre(m.fromLane, m.fromSquare);
            const Point to = centre(m.toLane, m.toSquare);
            game.onLeftClick(cellAt(from.x, from.y));
            game.onLeftClick(cellAt(to.x, to.y));
        }
        return "advice " + std::to_string(m.fromLane) + "," + std::to_string(m.fromSquare) +
               " -> " + std::to_string(m.toLane) + "," + std::to_string(m.toSquare);
    }

    std::string step() {
        Game& game = program_->game;
        // Per mille: ticks and clicks most of the time, New Game and Exit rarely enough that
        // games often run to their end.
        const uint32_t kind = rng_() % 1000;
        if (kind < 400) {
            tick();
            return "tick";
        }
        if (kind < 550) {
            const Point p = randomPoint();
            game.onLeftClick(cellAt(p.x, p.y));
            return "left " + std::to_string(p.x) + "," + std::to_string(p.y);
        }
        if (kind < 650) {
            const Point p = randomPoint();
            game.onRightClick(cellAt(p.x, p.y));
            return "right " + std::to_string(p.x) + "," + std::to_string(p.y);
        }
        if (kind < 900) {
            return playAdvice();
        }
        if (kind < 905 || game.state.boardShown == 0) {
            game.onNewGame();
            return "New Game";
        }
        if (kind < 940) {
            if (game.hintEnabled()) {
                game.onHint();
            }
            return "Hint";
        }
        if (kind < 975) {
            if (game.undoEnabled()) {
                game.onUndo();
            }
            return "Undo";
        }
        if (kind < 990) {
            program_->view.level = levels_[rng_() % levels_.size()];
            return "Level " + std::to_string(program_->view.level);
        }
        if (kind < 998) {
            // One period whose two ticks arrive the other way round.
            const bool running1 = program_->view.timerRunning(1);
            if (program_->view.timerRunning(2)) {
                game.onTimer(2);
            }
            if (running1 && program_->view.timerRunning(1)) {
                game.onTimer(1);
            }
            program_->clock.advance(TIMER_PERIOD_MS);
            return "tick, timer 2 first";
        }
        const int32_t closed = program_->view.closeRequests;
        game.onExit();
        if (program_->view.closeRequests != closed) {
            startProgram();
            return "Exit (closed; program started again)";
        }
        return "Exit (No)";
    }

    void remember(const std::string& event) {
        history_.push_back(event);
        if (history_.size() > 40) {
            history_.pop_front();
        }
    }

    std::mt19937_64 rng_;
    std::vector<int32_t> levels_;
    std::unique_ptr<Program> program_;
    std::deque<std::string> history_;
    int32_t depth_ = 0;
};

TEST(RandomInput, InvariantsHoldUnderLongRandomSequences) {
    const uint64_t seed = seedFromEnvironment();
    std::cout << "random input seed " << seed << " (set VEXLO_RANDOM_SEED to replay)\n";
    RecordProperty("seed", std::to_string(seed));
    RandomDriver driver(seed);
    driver.run(EVENTS);
    EXPECT_GT(driver.gamesFinished, 10) << "the sequence should reach game over many times";
    EXPECT_GT(driver.boxesWithTicks, 100);
}

// The same events with the computer at Master throughout: its look-ahead plays whatever the
// random clicks, Undos and boxes leave on the board, and every rule still holds.
TEST(RandomInput, InvariantsHoldAtMaster) {
    const uint64_t seed = seedFromEnvironment() + 1;
    std::cout << "random input seed " << seed - 1 << " (set VEXLO_RANDOM_SEED to replay)\n";
    RandomDriver driver(seed, {ID_LEVEL_MASTER});
    driver.run(MASTER_EVENTS);
    EXPECT_GT(driver.gamesFinished, 0);
}

} // namespace
} // namespace vexlo
