// SPDX-License-Identifier: GPL-3.0-or-later
// A frontend: a host written for the test, with modal boxes answered the moment they open and a
// window that closes, driving the session by pixels, cells, the board's keys, ticks and menu
// commands as a window would. Its copy of the picture is built only from the rectangles it is
// shown.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/dice.h"
#include "core/legal_moves.h"
#include "core/menu.h"
#include "core/notation.h"
#include "session/session.h"
#include "tests/arranged_game.h"
#include "ui/layout.h"

namespace vexlo {
namespace {

class ModalHost final : public Host {
  public:
    Session* session = nullptr;
    std::set<int32_t> timers;
    std::set<int32_t> periods;      // every period a timer was started at
    std::vector<std::string> boxes; // every box's text, in the order shown
    std::deque<bool> answers;       // for questions, front first
    std::vector<int32_t> waits;
    int32_t closes = 0;
    int32_t abouts = 0;
    int32_t saves = 0;
    int32_t opens = 0;
    int32_t cursorShows = 0; // showCursor calls
    int32_t notices = 0;     // stateChanged calls
    // Runs while a box is open, before it is answered.
    std::function<void()> whileOpen;
    Bitmap screen{CLIENT_WIDTH, CLIENT_HEIGHT, rgb(9, 9, 9)};

    void startTimer(int32_t id, int32_t periodMs) override {
        timers.insert(id);
        periods.insert(periodMs);
    }
    void stopTimer(int32_t id) override { timers.erase(id); }
    void openBox(int32_t box, BoxKind kind, const std::string& text, const std::string&) override {
        boxes.push_back(text);
        if (whileOpen) {
            whileOpen();
        }
        bool yes = true;
        if (kind == BoxKind::Question) {
            ASSERT_FALSE(answers.empty()) << "no answer for " << text;
            yes = answers.front();
            answers.pop_front();
        }
        session->answerBox(box, yes);
    }
    void dropBox(int32_t) override { ADD_FAILURE() << "a window that closes drops no box"; }
    void startWait(int32_t wait, int32_t) override { waits.push_back(wait); }
    void showPicture(const Rect& changed) override {
        for (int32_t y = changed.top; y < changed.bottom; ++y) {
            for (int32_t x = changed.left; x < changed.right; ++x) {
                screen.setPixel(x, y, session->surface().pixel(x, y));
            }
        }
    }
    void showCursor() override { ++cursorShows; }
    void stateChanged() override { ++notices; }
    void openAbout() override { ++abouts; }
    void openHelpTopics() override {}
    void saveGame() override { ++saves; }
    void openGame() override { ++opens; }
    bool closeWindow() override {
        ++closes;
        return true;
    }
};

// The first clock second from `from` on at which the player wins the opening roll.
int32_t playerOpensAt(int32_t from) {
    for (int32_t t = from;; ++t) {
        SimulatedClock probe(t);
        const int32_t computer = rollDieTimeSeed(probe);
        if (rollDieSquaredSeed(probe) > computer) {
            return t;
        }
    }
}

class SessionTest : public ::testing::Test {
  protected:
    ModalHost host;
    SimulatedClock clock{playerOpensAt(500000)};
    Session session{host, clock};

    SessionTest() { host.session = &session; }

    void click(bool left, int32_t lane, int32_t square) {
        const Point p = cellCentre(lane, square);
        left ? session.onLeftButtonUp(p.x, p.y) : session.onRightButtonUp(p.x, p.y);
    }
    void tickUntilThePlayerMoves() {
        for (int32_t i = 0; i < 20 && session.game().state.turn == COMPUTER_TURN; ++i) {
            for (const int32_t id : {COMPUTER_TIMER, HAND_BACK_TIMER}) {
                if (host.timers.contains(id)) {
                    session.onTimer(id);
                }
            }
            clock.advance(TIMER_PERIOD_MS);
        }
    }
};

TEST_F(SessionTest, AHostThatOnlyForwardsPlaysAnExchangeAndShowsEveryChange) {
    session.repaint();
    EXPECT_EQ(host.screen, session.surface()) << "the title picture";
    session.onCommand(ID_GAME_NEW);
    ASSERT_EQ(host.boxes, std::vector<std::string>{HUMAN_WINS_OPENING});
    const Game& game = session.game();
    ASSERT_EQ(game.state.turn, HUMAN_TURN) << "the modal box went on at once";

    Move jammer{};
    forEachLegalMove(game.state.board, Side::Human, game.state.die, [&](const Move& move) {
        jammer = move;
        return !isJammer(game.state.board[move.fromLane][move.fromSquare]);
    });
    ASSERT_TRUE(isJammer(game.state.board[jammer.fromLane][jammer.fromSquare]));
    click(true, jammer.fromLane, jammer.fromSquare);
    click(true, jammer.toLane, jammer.toSquare);
    ASSERT_EQ(game.state.turn, COMPUTER_TURN);
    EXPECT_EQ(game.state.humanJammerMove, jammer);
    EXPECT_EQ(host.screen, session.surface()) << "the trail reached the screen";

    tickUntilThePlayerMoves();
    EXPECT_EQ(game.state.turn, HUMAN_TURN);
    EXPECT_EQ(game.state.computerMoveCount + game.state.humanMoveCount, 2);
    EXPECT_EQ(host.screen, session.surface());
    EXPECT_TRUE(session.commandEnabled(ID_GAME_UNDO));
}

TEST_F(SessionTest, TheLevelIsTheSessionsAndOnlyTheTablesLevelsSetIt) {
    EXPECT_EQ(session.level(), ID_LEVEL_ADVANCED);
    EXPECT_EQ(session.currentLevel(), ID_LEVEL_ADVANCED) << "what the opponent reads";
    for (const LevelInfo& level : LEVELS) {
        session.onCommand(level.id);
        EXPECT_EQ(session.level(), level.id);
        EXPECT_TRUE(session.commandChecked(level.id));
    }
    const int32_t last = session.level();
    session.onCommand(ID_APP_ABOUT);
    session.onCommand(12345);
    EXPECT_EQ(session.level(), last);
    EXPECT_EQ(host.abouts, 1);
    EXPECT_FALSE(session.commandChecked(ID_APP_ABOUT));
}

// The keyboard's cursor is the session's: every frontend moves it with the same keys.
TEST_F(SessionTest, TheFirstArrowOnlyShowsTheCursorThenArrowsMoveItAndStopAtTheEdges) {
    const BoardCursor& cursor = session.cursor();
    EXPECT_FALSE(cursor.shown());
    session.onKey(BoardKey::Right);
    ASSERT_TRUE(cursor.shown());
    EXPECT_EQ(cursor.lane(), 4);
    EXPECT_EQ(cursor.square(), 1);
    EXPECT_EQ(host.cursorShows, 1);
    struct Case {
        BoardKey key;
        int32_t times;
        int32_t lane;
        int32_t square;
    };
    // From (4, 1): across to each side, up the board and back down, each past its edge.
    for (const Case c : {Case{BoardKey::Right, 1, 5, 1}, Case{BoardKey::Right, 9, 8, 1},
                         Case{BoardKey::Left, 20, 1, 1}, Case{BoardKey::Up, 3, 1, 4},
                         Case{BoardKey::Up, 15, 1, 10}, Case{BoardKey::Down, 12, 1, 1}}) {
        const int32_t shows = host.cursorShows;
        for (int32_t i = 0; i < c.times; ++i) {
            session.onKey(c.key, i > 0);
        }
        EXPECT_EQ(cursor.lane(), c.lane) << int(c.key) << " x" << c.times;
        EXPECT_EQ(cursor.square(), c.square) << int(c.key) << " x" << c.times;
        EXPECT_EQ(host.cursorShows - shows, c.times) << "a key at the edge is told too";
        // The frame lies inside its cell, clear of the corner where Hint's mark is drawn.
        const Rect cell = cellRects[size_t(cellIndex(c.lane, c.square))];
        EXPECT_EQ(cursor.frame()[0].rect, cell);
        EXPECT_TRUE(cursor.inside().contains(cell.left + HINT_OFFSET.x, cell.top + HINT_OFFSET.y));
    }
    // Hidden by a press or a click of the mouse, it keeps its cell for the next arrow.
    for (const auto& hide : std::vector<std::function<void()>>{
             [&] { session.onButtonDown(); }, [&] { session.onLeftButtonUp(0, 0); },
             [&] { session.onRightClick(NO_CELL); }}) {
        session.onKey(BoardKey::Up);
        ASSERT_TRUE(cursor.shown());
        hide();
        EXPECT_FALSE(cursor.shown());
        session.onKey(BoardKey::Up);
        EXPECT_TRUE(cursor.shown());
        EXPECT_EQ(cursor.square(), 2) << "shown where it was";
        session.onKey(BoardKey::Down);
    }
}

// Space and Return on the cursor's cell are the left and right button there, by the keyboard.
TEST_F(SessionTest, SpaceAndReturnClickTheCursorsCellOnceAndOnlyWhileItIsShown) {
    session.onCommand(ID_GAME_NEW);
    const GameState& state = session.game().state;
    ASSERT_EQ(state.turn, HUMAN_TURN);
    const auto cursorTo = [&](int32_t lane, int32_t square) {
        session.onKey(BoardKey::Up); // shows it if hidden
        while (session.cursor().lane() != lane) {
            session.onKey(session.cursor().lane() < lane ? BoardKey::Right : BoardKey::Left);
        }
        while (session.cursor().square() != square) {
            session.onKey(session.cursor().square() < square ? BoardKey::Up : BoardKey::Down);
        }
    };
    Move jammer{};
    forEachLegalMove(state.board, Side::Human, state.die, [&](const Move& move) {
        jammer = move;
        return !isJammer(state.board[move.fromLane][move.fromSquare]);
    });
    session.onKey(BoardKey::Space);
    EXPECT_EQ(host.boxes.size(), 1u) << "Space does nothing while the cursor is hidden";
    cursorTo(5, 1);
    session.onKey(BoardKey::Space);
    EXPECT_EQ(host.boxes.back(), PRESS_RETURN_TO_MOVE) << "the advice names the keyboard";
    cursorTo(jammer.fromLane, jammer.fromSquare);
    session.onKey(BoardKey::Space);
    ASSERT_EQ(state.jammerSelected, 1);
    session.onKey(BoardKey::Space, true);
    EXPECT_EQ(state.jammerSelected, 1) << "a held Space clicks once";
    cursorTo(jammer.toLane, jammer.toSquare);
    session.onKey(BoardKey::Space);
    EXPECT_EQ(state.turn, COMPUTER_TURN);
    EXPECT_EQ(state.humanJammerMove, jammer);
    EXPECT_TRUE(session.cursor().shown()) << "the keyboard's own click leaves it shown";

    tickUntilThePlayerMoves();
    Move runner{};
    forEachLegalMove(state.board, Side::Human, state.die, [&](const Move& move) {
        runner = move;
        return isJammer(state.board[move.fromLane][move.fromSquare]);
    });
    ASSERT_TRUE(isRunner(state.board[runner.fromLane][runner.fromSquare]));
    cursorTo(runner.fromLane, runner.fromSquare);
    // Nothing reaches the board while a box is open: the cursor stays and Return clicks nothing.
    host.answers = {false};
    host.whileOpen = [&] {
        session.onKey(BoardKey::Left);
        session.onKey(BoardKey::Return);
        EXPECT_EQ(session.cursor().lane(), runner.fromLane);
        EXPECT_EQ(state.turn, HUMAN_TURN);
    };
    session.onCommand(ID_GAME_NEW);
    host.whileOpen = nullptr;
    ASSERT_EQ(host.boxes.back(), QUIT_QUESTION);
    session.onKey(BoardKey::Return);
    EXPECT_EQ(state.turn, COMPUTER_TURN) << "Return moved the runner";
}

TEST_F(SessionTest, AScreenReadersActivationBringsTheCursorToTheCellAndPressesSpace) {
    session.onCommand(ID_GAME_NEW);
    const GameState& state = session.game().state;
    ASSERT_EQ(state.turn, HUMAN_TURN);
    session.activateCell(3, 2); // a jammer of the player's side
    EXPECT_TRUE(session.cursor().shown());
    EXPECT_EQ(session.cursor().cellIndex(), cellIndex(3, 2));
    EXPECT_EQ(state.jammerSelected, 1);
    EXPECT_EQ(state.selectedJammerCell, cellIndex(3, 2));
}

// Every event the session takes ends with one notice, whatever it drew.
TEST_F(SessionTest, EachEventEndsWithOneNoticeThatTheStateChanged) {
    const std::vector<std::pair<const char*, std::function<void()>>> events = {
        {"a key", [&] { session.onKey(BoardKey::Up); }},
        {"a click by pixels", [&] { session.onLeftButtonUp(0, 0); }},
        {"a click on a cell", [&] { session.onRightClick(cellIndex(2, 1)); }},
        {"a press", [&] { session.onButtonDown(); }},
        {"a tick of no game timer", [&] { session.onTimer(7); }},
        {"a command", [&] { session.onCommand(ID_QUICK); }},
    };
    for (const auto& [what, event] : events) {
        const int32_t before = host.notices;
        event();
        EXPECT_EQ(host.notices - before, 1) << what;
    }
}

// Two exchanges of a game from the same clock, tick by tick: which timer ticked and what the
// board and the turn were after it, and the periods the host was asked for.
struct PacedGame {
    std::vector<std::string> ticks;
    std::set<int32_t> periods;
};

PacedGame playTwoExchanges(bool quick) {
    ModalHost host;
    SimulatedClock clock{playerOpensAt(500000)};
    Session session{host, clock};
    host.session = &session;
    PacedGame paced;
    if (quick) {
        session.onCommand(ID_QUICK);
    }
    session.onCommand(ID_GAME_NEW);
    const Game& game = session.game();
    for (int32_t exchange = 0; exchange < 2; ++exchange) {
        EXPECT_EQ(game.state.turn, HUMAN_TURN);
        Move jammer{};
        forEachLegalMove(game.state.board, Side::Human, game.state.die, [&](const Move& move) {
            jammer = move;
            return !isJammer(game.state.board[move.fromLane][move.fromSquare]);
        });
        for (const auto& [lane, square] : {std::pair{jammer.fromLane, jammer.fromSquare},
                                           std::pair{jammer.toLane, jammer.toSquare}}) {
            const Point p = cellCentre(lane, square);
            session.onLeftButtonUp(p.x, p.y);
        }
        EXPECT_EQ(game.state.turn, COMPUTER_TURN);
        // The clock moves on the same in both games: only the pace is compared.
        for (int32_t i = 0; i < 20 && game.state.turn == COMPUTER_TURN; ++i) {
            for (const int32_t id : {COMPUTER_TIMER, HAND_BACK_TIMER}) {
                if (host.timers.contains(id)) {
                    session.onTimer(id);
                    paced.ticks.push_back(std::to_string(id) + " " + notationOf(game.state.board) +
                                          " turn " + std::to_string(game.state.turn));
                }
            }
            clock.advance(TIMER_PERIOD_MS);
        }
    }
    paced.periods = host.periods;
    return paced;
}

TEST(SessionQuick, QuickPlaysTheSameTicksInTheSameOrderAndOnlyThePeriodChanges) {
    const PacedGame usual = playTwoExchanges(false);
    const PacedGame quick = playTwoExchanges(true);
    ASSERT_GE(usual.ticks.size(), 10u) << "two whole turns of the computer";
    EXPECT_EQ(quick.ticks, usual.ticks);
    EXPECT_EQ(usual.periods, std::set<int32_t>{TIMER_PERIOD_MS});
    EXPECT_EQ(quick.periods, std::set<int32_t>{QUICK_TIMER_PERIOD_MS});
}

TEST_F(SessionTest, QuickIsOffAtFirstAndEachChoiceTurnsItOverAndItOutlivesAGame) {
    EXPECT_FALSE(session.quick());
    EXPECT_FALSE(session.commandChecked(ID_QUICK));
    EXPECT_TRUE(session.commandEnabled(ID_QUICK));
    session.onCommand(ID_QUICK);
    EXPECT_TRUE(session.quick());
    EXPECT_TRUE(session.commandChecked(ID_QUICK));
    EXPECT_EQ(session.level(), ID_LEVEL_ADVANCED) << "not a level";
    EXPECT_TRUE(session.commandChecked(ID_LEVEL_ADVANCED));
    session.onCommand(ID_GAME_NEW);
    EXPECT_TRUE(session.quick());
    session.onCommand(ID_QUICK);
    EXPECT_FALSE(session.commandChecked(ID_QUICK));
}

// Save Game reaches the host when a game can be kept (on the player's turn), Open Game at any
// moment; neither while a box is open. What the menu shows is what the command does.
TEST_F(SessionTest, SaveAndOpenReachTheHostExactlyWhenTheMenuShowsThemEnabled) {
    const auto expectCommands = [this](const char* moment, bool save, bool open) {
        SCOPED_TRACE(moment);
        EXPECT_EQ(session.commandEnabled(ID_GAME_SAVE), save);
        EXPECT_EQ(session.commandEnabled(ID_GAME_OPEN), open);
        const int32_t saves = host.saves;
        const int32_t opens = host.opens;
        session.onCommand(ID_GAME_SAVE);
        session.onCommand(ID_GAME_OPEN);
        EXPECT_EQ(host.saves - saves, save ? 1 : 0);
        EXPECT_EQ(host.opens - opens, open ? 1 : 0);
    };
    expectCommands("the title picture: no game to keep", false, true);
    session.onCommand(ID_GAME_NEW);
    ASSERT_EQ(session.game().state.turn, HUMAN_TURN);
    expectCommands("the player's turn", true, true);

    // A box open on the player's turn: the Quit question of New Game, answered No.
    host.answers = {false};
    host.whileOpen = [&] { expectCommands("a box is open", false, false); };
    session.onCommand(ID_GAME_NEW);
    host.whileOpen = nullptr;
    ASSERT_EQ(host.boxes.back(), QUIT_QUESTION);

    Game& game = testing::arrange(session.game());
    game.state.turn = COMPUTER_TURN;
    game.beginTurn();
    expectCommands("the computer's turn", false, true);
}

TEST_F(SessionTest, OnlyTheGamesTwoTimersReachTheHost) {
    session.startTimer(COMPUTER_TIMER, TIMER_PERIOD_MS);
    session.startTimer(7, TIMER_PERIOD_MS);
    EXPECT_EQ(host.timers, std::set<int32_t>{COMPUTER_TIMER});
    session.onTimer(7); // a tick of no game timer does nothing
    EXPECT_EQ(session.game().state.timer1Ticks, 0);
}

TEST_F(SessionTest, ExitAsksThenClosesAWindowThatCanCloseAndEndsTheComputersTurn) {
    session.onCommand(ID_GAME_NEW);
    Game& game = testing::arrange(session.game());
    game.state.turn = COMPUTER_TURN;
    game.beginTurn();
    ASSERT_FALSE(host.timers.empty());
    host.answers = {false};
    session.onCommand(ID_GAME_EXIT);
    EXPECT_EQ(host.closes, 0) << "No keeps the game";
    EXPECT_FALSE(host.timers.empty());
    host.answers = {true};
    session.onCommand(ID_GAME_EXIT);
    EXPECT_EQ(host.boxes.back(), QUIT_QUESTION);
    EXPECT_EQ(host.closes, 1);
    EXPECT_TRUE(host.timers.empty());
    EXPECT_EQ(&session.game(), &game) << "a window that closes does not begin afresh";
}

} // namespace
} // namespace vexlo

namespace vexlo {
namespace {

// The first clock second from `from` on at which the opening roll is a tie.
int32_t tiedOpeningAt(int32_t from) {
    for (int32_t t = from;; ++t) {
        SimulatedClock probe(t);
        const int32_t computer = rollDieTimeSeed(probe);
        if (rollDieSquaredSeed(probe) == computer) {
            return t;
        }
    }
}

TEST_F(SessionTest, AGameOpenedWhileAWaitIsOutIsNotDisturbedWhenTheWaitEnds) {
    clock.set(tiedOpeningAt(600000));
    session.onCommand(ID_GAME_NEW);
    ASSERT_EQ(host.waits.size(), 1u) << "the tie waits for the next second";
    std::string error;
    ASSERT_TRUE(session.openRecord("vexlo-record 1\nstarted 2026-12-25T20:25:00Z\nlevel expert\n"
                                   "opening 2 5\nroll human 3\nend\n",
                                   error))
        << error;
    const Game& game = session.game();
    EXPECT_EQ(game.state.turn, HUMAN_TURN);
    EXPECT_EQ(game.state.die, 2);
    EXPECT_EQ(session.level(), ID_LEVEL_EXPERT);
    clock.waitForNextSecond();
    session.waitOver(host.waits.front());
    EXPECT_EQ(game.state.turn, HUMAN_TURN) << "the wait belonged to the game before";
    EXPECT_EQ(game.state.die, 2);
    EXPECT_EQ(host.boxes, std::vector<std::string>{}) << "no opening roll of the game before";
    EXPECT_FALSE(game.awaitingAnything());
}

} // namespace
} // namespace vexlo
