// SPDX-License-Identifier: GPL-3.0-or-later
// The windowed presentation as the rules drive it: the window services it forwards, the change
// rectangles it reports, and whole games whose picture, after every hand-over, is exactly what a
// full repaint of the state shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "core/game.h"
#include "core/legal_moves.h"
#include "tests/picture_test_support.h"

namespace vexlo::testing {
namespace {

// Checks that a SurfacePresentation passes window requests through and keeps its bitmap and its
// change reports in step with the game state. A recording window stands behind the presentation,
// answering at once and keeping a log of calls and timer flags. The drawing tests compare pixels
// before and after each operation with the reported rectangles, or draw on a surface too small for
// the picture. The game test ties one random generator to both sides, drives Game through clicks
// and timer ticks, and at each hand-over compares the incrementally drawn surface with a fresh
// bitmap painted from the same state.
class FakeWindow final : public NullWindow {
  public:
    std::vector<std::string> calls;
    // Indexed by timer id, so slot 0 stays unused. Any id other than 1 is filed under slot 2. The
    // game test reads these flags to decide which ticks to deliver.
    bool timer[3] = {false, false, false};
    bool answer = false;

    void startTimer(int32_t id, int32_t period) override {
        calls.push_back("start " + std::to_string(id) + " " + std::to_string(period));
        timer[id == 1 ? 1 : 2] = true;
    }
    void stopTimer(int32_t id) override {
        calls.push_back("stop " + std::to_string(id));
        timer[id == 1 ? 1 : 2] = false;
    }
    void showMessage(const std::string& text, Continuation closed) override {
        calls.push_back("show " + text);
        // The continuation may be empty, so it is tested first. It runs before showMessage
        // returns, as if the box were closed at once.
        if (closed) {
            closed();
        }
    }
    void askYesNo(const std::string& text, const std::string& caption,
                  AnswerContinuation answered) override {
        calls.push_back("ask " + text + " / " + caption);
        // The answer arrives before askYesNo returns, so a caller can check its result on the next
        // line.
        answered(answer);
    }
    // Moves the owner's clock on, if it has one, before the wait continues.
    std::function<void()> passSecond;
    void waitForNextSecond(Continuation then) override {
        calls.push_back("wait");
        if (passSecond) {
            // The clock must move before the continuation runs, since the continuation may read
            // the time.
            passSecond();
        }
        then();
    }
    void closeWindow() override { calls.push_back("close"); }
    int32_t currentLevel() override {
        calls.push_back("level");
        return ID_LEVEL_EXPERT;
    }
};

TEST(SurfacePresentation, ForwardsTheWindowServices) {
    Bitmap surface(CLIENT_WIDTH, CLIENT_HEIGHT);
    GameState state;
    Board board;
    FakeWindow window;
    window.answer = true;
    // Holds references to the surface, state, board and window, which is why they are all declared
    // before it.
    SurfacePresentation view(art(), surface, state, board, window);
    Presentation& presentation = view;
    presentation.startTimer(2, 750);
    presentation.stopTimer(1);
    int32_t closedCount = 0;
    presentation.showMessage("Not a legal jammer move!", [&closedCount] { ++closedCount; });
    bool yes = false;
    presentation.askYesNo("Quit this game?", "Quit?", [&yes](bool answer) { yes = answer; });
    EXPECT_TRUE(yes);
    EXPECT_EQ(presentation.currentLevel(), ID_LEVEL_EXPERT);
    // The log is compared as a whole, so both the order and the absence of extra calls are
    // checked. The level query above must come first, because it adds the final "level" entry.
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"start 2 750", "stop 1", "show Not a legal jammer move!",
                                        "ask Quit this game? / Quit?", "level"}));
    // The continuations come back through the presentation unchanged.
    presentation.waitForNextSecond([&closedCount] { ++closedCount; });
    presentation.closeWindow();
    // One count comes from the closed message box and one from the wait, so a continuation that is
    // dropped or run twice shows here.
    EXPECT_EQ(closedCount, 2);
    EXPECT_EQ(window.calls.back(), "close");
}

// A position with something of everything on it, and each drawing operation once.
TEST(SurfacePresentation, ReportedRectanglesCoverEveryChangedPixel) {
    Bitmap surface = noise();
    GameState state;
    Board board;
    FakeWindow window;
    SurfacePresentation view(art(), surface, state, board, window);
    std::vector<Rect> reported;
    view.setChangeListener([&](const Rect& r) { reported.push_back(r); });
    board[3][4] = HUMAN_RUNNER;
    board[3][6] = COMPUTER_RUNNER;
    board[5][5] = JAMMER;
    state.turn = HUMAN_TURN;
    state.die = 2;
    state.humanHome = 3;
    state.computerHome = 6;
    state.humanPips = 42;
    // The trail fields are filled by hand so that the trail erasing operations and the full paint
    // have recorded cells to work from without a game being played.
    state.jammerTrail = {WalkCell{2, 5}, {3, 6}, {4, 7}};
    state.runnerTrailLane = 3;
    state.runnerTrailFrom = 2;
    state.runnerTrailTo = 7;
    // The operations share one surface and run in this order, each starting from what the earlier
    // ones left. Each one except computeRaceCounts must change at least one pixel, so reordering
    // the list can break that check: eraseHintMark, for example, follows the paintHintMark on the
    // same cell.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"paintBoard", [&] { view.paintBoard(); }},
        {"paintJammer", [&] { view.paintJammer(2, 2); }},
        {"paintHumanRunner", [&] { view.paintHumanRunner(2, 1); }},
        {"paintComputerRunner", [&] { view.paintComputerRunner(7, 10); }},
        {"paintHumanMovedJammer", [&] { view.paintHumanMovedJammer(8, 1); }},
        {"paintComputerMovedJammer", [&] { view.paintComputerMovedJammer(1, 10); }},
        {"paintClosedToComputer", [&] { view.paintClosedToComputer(4, 4); }},
        {"paintClosedToHuman", [&] { view.paintClosedToHuman(4, 5); }},
        {"paintClosedToComputerOrigin", [&] { view.paintClosedToComputerOrigin(6, 6); }},
        {"paintClosedToHumanOrigin", [&] { view.paintClosedToHumanOrigin(6, 7); }},
        {"eraseCell", [&] { view.eraseCell(5, 5); }},
        {"paintHintMark", [&] { view.paintHintMark(3, 4); }},
        {"eraseHintMark", [&] { view.eraseHintMark(3, 4); }},
        {"clearTitleArea", [&] { view.clearTitleArea(); }},
        {"paintHumanDie", [&] { view.paintHumanDie(4); }},
        {"paintComputerDie", [&] { view.paintComputerDie(1); }},
        {"paintOpeningDice", [&] { view.paintOpeningDice(0, 5); }},
        {"clearDiceSlots", [&] { view.clearDiceSlots(); }},
        {"paintHumanHome", [&] { view.paintHumanHome(); }},
        {"paintComputerHome", [&] { view.paintComputerHome(); }},
        {"computeRaceCounts", [&] { view.computeRaceCounts(); }},
        {"paintRaceCounts", [&] { view.paintRaceCounts(); }},
        {"traceHumanJammerMove", [&] { view.traceHumanJammerMove(1); }},
        {"traceComputerJammerMove", [&] { view.traceComputerJammerMove(1); }},
        {"traceHumanRunnerMove", [&] { view.traceHumanRunnerMove(3, 2, 7); }},
        {"traceComputerRunnerMove", [&] { view.traceComputerRunnerMove(3, 6, 0); }},
        {"eraseRunnerTrail", [&] { view.eraseRunnerTrail(); }},
        {"eraseJammerTrail", [&] { view.eraseJammerTrail(1); }},
        {"onPaint", [&] { view.onPaint(); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        // A copy taken anew for each operation, so a pixel counts as changed only if this
        // operation altered it.
        const Bitmap before = surface;
        reported.clear();
        operation();
        int32_t changed = 0;
        for (int32_t y = 0; y < surface.height(); ++y) {
            for (int32_t x = 0; x < surface.width(); ++x) {
                if (surface.pixel(x, y) == before.pixel(x, y)) {
                    continue;
                }
                ++changed;
                // The check runs one way: a changed pixel must lie in some rectangle, but a
                // rectangle may also take in pixels that kept their colour.
                const bool covered = std::any_of(reported.begin(), reported.end(),
                                                 [&](const Rect& r) { return r.contains(x, y); });
                if (!covered) {
                    ADD_FAILURE() << "(" << x << "," << y << ") changed unreported";
                    // Stops at the first miss, as one unreported area could otherwise produce
                    // thousands of failures.
                    return;
                }
            }
        }
        for (const Rect& r : reported) {
            EXPECT_FALSE(r.empty());
            // Right and bottom are exclusive ends, so they may equal the surface size but not pass
            // it.
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= surface.width() &&
                        r.bottom <= surface.height());
        }
        // Computing the counts only updates numbers; drawing them is left to paintRaceCounts, so
        // here neither a pixel nor a report is allowed.
        if (std::string(name) == "computeRaceCounts") {
            EXPECT_EQ(changed, 0);
            EXPECT_TRUE(reported.empty());
        } else {
            EXPECT_GT(changed, 0) << "the operation shows something";
        }
    }
}

TEST(SurfacePresentation, DrawsNothingOutsideASmallerSurface) {
    // The reference board begins at x 152 and is 329 wide, so on a surface 200 wide only its first
    // 48 columns fit and the rest must be clipped.
    Bitmap surface(200, 100, rgb(1, 2, 3));
    GameState state;
    state.turn = HUMAN_TURN;
    Board board;
    board[1][10] = JAMMER;
    FakeWindow window;
    SurfacePresentation view(art(), surface, state, board, window);
    std::vector<Rect> reported;
    view.setChangeListener([&](const Rect& r) { reported.push_back(r); });
    view.onPaint();
    view.paintHumanDie(3);
    view.paintHumanHome();
    view.traceComputerRunnerMove(8, 10, 3);
    for (const Rect& r : reported) {
        EXPECT_TRUE(r.right <= 200 && r.bottom <= 100);
    }
    // onPaint is the first drawing call, so its report comes first, already cut down to the whole
    // of this surface.
    EXPECT_EQ(reported.front(), (Rect{0, 0, 200, 100}));
}

// Plays a legal move for the side, chosen at random: runner moves and jammer moves alike.
struct Chooser {
    // Shared by the human picks and RandomComputer, so one seed fixes the whole sequence of
    // choices. An extra draw anywhere changes every later move.
    std::mt19937 random;

    struct Choice {
        bool runner;
        Move move;
    };

    // Each legal move once (a cell reached along several walks is one move).
    std::vector<Choice> choices(Game& game, Side side) {
        std::vector<Choice> out;
        const Board& board = game.state.board;
        forEachLegalMove(board, side, game.state.die, [&](const Move& m) {
            // A legal move starts from a cell holding a piece, so anything there that is not a
            // jammer is a runner.
            const bool runner = board[m.fromLane][m.fromSquare] != JAMMER;
            const bool seen =
                std::any_of(out.begin(), out.end(), [&](const Choice& c) { return c.move == m; });
            if (!seen) {
                out.push_back(Choice{runner, m});
            }
            return true;
        });
        return out;
    }
};

class RandomComputer final : public ComputerPlayer {
  public:
    RandomComputer(Game& game, Chooser& chooser) : game_(game), chooser_(chooser) {}
    Move chooseComputerMove(const Position&, int32_t, SearchState&) override {
        const auto options = chooser_.choices(game_, Side::Computer);
        // Returning the empty move here also keeps the modulo below from dividing by zero.
        if (options.empty()) {
            return Move{};
        }
        return options[chooser_.random() % options.size()].move;
    }
    Move adviseHumanMove(const Position&, SearchState&) override { return Move{}; }

  private:
    Game& game_;
    Chooser& chooser_;
};

// The incremental picture after each hand-over equals a full repaint of the state: every trail
// is gone, every marker shows as the grid says, and the panels agree.
TEST(SurfacePresentation, AfterEveryHandOverThePictureIsTheFullRepaintOfTheState) {
    int32_t handOvers = 0;
    int32_t trailsSeen = 0;
    int32_t jammerMoves = 0;
    int32_t hops = 0;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Bitmap surface(CLIENT_WIDTH, CLIENT_HEIGHT);
        FakeWindow window;
        SimulatedClock clock(int32_t(5000 + 37 * seed));
        window.passSecond = [&clock] { clock.waitForNextSecond(); };
        Chooser chooser{std::mt19937(seed)};
        // The presentation needs the game's state, the game needs the presentation: both are
        // built together, as the session builds them, and the game draws only once it is asked.
        struct Painted {
            // Members are built in declaration order: game first, taking only a reference to the
            // unbuilt view, then view, which needs game.state to exist already. Swapping the two
            // members would break this.
            Painted(Bitmap& surface, Clock& clock, WindowServices& window)
                : game(view, clock), view(art(), surface, game.state, game.state.board, window) {}
            Game game;
            SurfacePresentation view;
        } painted(surface, clock, window);
        Game& game = painted.game;
        SurfacePresentation& view = painted.view;
        RandomComputer computer(game, chooser);
        game.setComputerPlayer(&computer);

        const auto fullRepaint = [&] {
            // Whatever the surface held: the repaint covers all of it.
            Bitmap fresh(CLIENT_WIDTH, CLIENT_HEIGHT, rgb(1, 2, 3));
            // A separate window keeps the repaint from touching the log and timer flags of the
            // game being played.
            FakeWindow quiet;
            SurfacePresentation again(art(), fresh, game.state, game.state.board, quiet);
            again.onPaint();
            return fresh;
        };
        const auto expectRepaintEqual = [&](const char* moment) {
            const std::string diff = differences(surface, fullRepaint());
            EXPECT_EQ(diff, "") << moment << " after " << handOvers << " hand-overs";
            ++handOvers;
            // Callers stop on false, because after one mismatch the later comparisons would mostly
            // repeat it.
            return diff.empty();
        };

        view.onPaint();
        game.onNewGame();
        int32_t moves = 0;
        // The cap counts the moves of both sides together. A game that reaches it simply ends
        // without failing the test.
        while (game.state.gameActive == 1 && moves < 300) {
            if (game.state.turn == HUMAN_TURN) {
                if (!expectRepaintEqual("human to move")) {
                    return;
                }
                const auto options = chooser.choices(game, Side::Human);
                ASSERT_FALSE(options.empty()) << "the rules pass a turn without a move";
                const auto& pick = options[chooser.random() % options.size()];
                const Rect& from = cellRects[cellIndex(pick.move.fromLane, pick.move.fromSquare)];
                // Square 11 lies past the last cell, so 10 stands in to keep the lookup in range.
                // The rectangle is worked out for runners too, though only the jammer branch uses
                // it.
                const Rect& to = cellRects[cellIndex(
                    pick.move.toLane, pick.move.toSquare == 11 ? 10 : pick.move.toSquare)];
                if (pick.runner) {
                    // Counts runner moves longer than die + 1 squares. With die 2, going from
                    // square 2 to 7 covers 5, more than 3, and counts; going from 2 to 5 covers
                    // exactly 3 and does not. This must be read before the click, which can change
                    // the die.
                    hops += std::abs(pick.move.toSquare - pick.move.fromSquare) > game.state.die + 1
                                ? 1
                                : 0;
                    game.onRightClick(cellAt(from.left + 20, from.top + 20));
                } else {
                    ++jammerMoves;
                    // A jammer takes two left clicks, origin then destination, while a runner
                    // needs only the right click on its own cell.
                    game.onLeftClick(cellAt(from.left + 20, from.top + 20));
                    game.onLeftClick(cellAt(to.left + 20, to.top + 20));
                }
                ++moves;
                // A difference is expected here, straight after the move. The count is tested
                // first so that the costly repaint stops once 25 are found, enough for the final
                // check of more than 20.
                if (trailsSeen < 25 && game.state.gameActive == 1 && surface != fullRepaint()) {
                    ++trailsSeen;
                }
                continue;
            }
            // The computer's turn: deliver timer periods until the human may move again.
            while (game.state.gameActive == 1 && game.state.turn == COMPUTER_TURN) {
                if (window.timer[1]) {
                    game.onTimer(1);
                    // Compared only on the tick that leaves the timer 1 count at 1, before timer 2
                    // gets its tick.
                    if (game.state.timer1Ticks == 1 && !expectRepaintEqual("computer to move")) {
                        return;
                    }
                }
                // The flag is read after timer 1 has been handled, so a timer stopped by that tick
                // gets no tick in the same period.
                if (window.timer[2]) {
                    game.onTimer(2);
                }
                clock.advance(TIMER_PERIOD_MS);
            }
            // A whole computer turn counts as one move, however many timer periods it took.
            ++moves;
        }
    }
    // The totals run over all four seeds and guard against an empty pass: without them, games that
    // ended early or never left a trail would still succeed.
    EXPECT_GT(handOvers, 100);
    EXPECT_GT(trailsSeen, 20) << "moves leave trails until the hand-over";
    EXPECT_GT(jammerMoves, 10);
    EXPECT_GT(hops, 0);
}

} // namespace
} // namespace vexlo::testing
