// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's main window without a browser: the web frame on a page that only records what it
// is asked. Boxes are answered late and in any order, the board takes no click while one is
// open, the computer plays on behind them, Exit shows the title picture again, and the picture
// the page is sent always equals the surface the painters drew.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/dice.h"
#include "core/legal_moves.h"
#include "core/menu.h"
#include "core/notation.h"
#include "game_fixture.h"
#include "tests/arranged_game.h"
#include "ui/layout.h"
#include "ui/review_painter.h"
#include "web/cell_words.h"
#include "web/journal.h"
#include "web/menu_json.h"
#include "web/rgba.h"
#include "web/web_frame.h"

namespace vexlo::web {
namespace {

using vexlo::testing::boardWith;

struct ShownBox {
    BoxKind kind;
    std::string text;
    std::string caption;
};

class RecordingPage final : public Page {
  public:
    std::set<int32_t> timers;
    std::map<int32_t, ShownBox> boxes; // open boxes by number
    std::map<int32_t, int32_t> waits;  // outstanding waits and their delays
    int32_t abouts = 0;
    int32_t helps = 0;
    int32_t saves = 0;
    int32_t opens = 0;
    int32_t pictures = 0;
    int32_t reviews = 0;

    void startTimer(int32_t id, int32_t) override { timers.insert(id); }
    void stopTimer(int32_t id) override { timers.erase(id); }
    void openBox(int32_t box, BoxKind kind, const std::string& text,
                 const std::string& caption) override {
        boxes[box] = ShownBox{kind, text, caption};
    }
    void dropBox(int32_t box) override { boxes.erase(box); }
    void startWait(int32_t wait, int32_t ms) override { waits[wait] = ms; }
    void openAbout() override { ++abouts; }
    void openHelpTopics() override { ++helps; }
    void saveGame() override { ++saves; }
    void openGame() override { ++opens; }
    void showPicture(const Rect&) override { ++pictures; }
    void showReview() override { ++reviews; }
    void showCursor() override { ++cursors; }
    void queueSlice() override { ++slicesQueued; }
    void showProgress(int32_t done, int32_t total) override { progress = {done, total}; }
    void hideProgress() override { progress = {-1, -1}; }
    int32_t cursors = 0;
    int32_t slicesQueued = 0;
    std::pair<int32_t, int32_t> progress{-1, -1}; // done and total while shown

    // The map is ordered by number, and boxes are taken to be numbered upwards as they open, so
    // the last entry is the one on top. 0 stands for no open box.
    int32_t topBox() const { return boxes.empty() ? 0 : boxes.rbegin()->first; }
};

// The first second from `from` on at which the opening rolls tie (or the player wins).
int32_t openingSecond(bool tie, int32_t from) {
    // Seconds are tried in turn, with the same two rolls a new game makes. With tie false a tie is
    // passed over, since it would lead to a wait instead of an opening box. The search has no
    // upper bound.
    for (int32_t t = from;; ++t) {
        SimulatedClock probe(t);
        const int32_t computer = rollDieTimeSeed(probe);
        const int32_t human = rollDieSquaredSeed(probe);
        if (tie ? computer == human : human > computer) {
            return t;
        }
    }
}

class WebFrameTest : public ::testing::Test {
  protected:
    RecordingPage page;
    SimulatedClock clock{openingSecond(false, 1000000)};
    // Declared after page and clock because it is built from them, and members are constructed in
    // the order of declaration. The callback moves the simulated clock on.
    WebFrame frame{page, clock, [this] { clock.waitForNextSecond(); }};

    // What the page was sent must be what the painters drew: every paint reported its
    // rectangle and every rectangle reached the page.
    void expectPageShowsSurface() {
        const std::vector<uint8_t> drawn = toRgba(frame.surface());
        EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), frame.rgba()))
            << "the page's picture differs from the surface";
    }
    void answerTop(bool yes) {
        ASSERT_FALSE(page.boxes.empty());
        const int32_t box = page.topBox();
        page.boxes.erase(box);
        frame.answerBox(box, yes);
        expectPageShowsSurface();
    }
    void tick(int32_t id) {
        ASSERT_TRUE(page.timers.contains(id)) << "timer " << id << " is not running";
        frame.onTimer(id);
        expectPageShowsSurface();
    }
    // Ticks both running timers until the player has the die again.
    void computerTurnPlays() {
        for (int32_t i = 0; i < 20 && frame.game().state.turn == COMPUTER_TURN; ++i) {
            for (const int32_t id : {COMPUTER_TIMER, HAND_BACK_TIMER}) {
                if (page.timers.contains(id)) {
                    tick(id);
                }
            }
        }
        ASSERT_EQ(frame.game().state.turn, HUMAN_TURN);
    }
    void click(bool left, int32_t lane, int32_t square) {
        const Point p = cellCentre(lane, square);
        left ? frame.onLeftButtonUp(p.x, p.y) : frame.onRightButtonUp(p.x, p.y);
        expectPageShowsSurface();
    }
    // A new game in which the player won the opening roll and has the die.
    void playerToMove() {
        frame.start();
        frame.onCommand(ID_GAME_NEW);
        ASSERT_EQ(page.boxes.size(), 1u);
        EXPECT_EQ(page.boxes.begin()->second.text, HUMAN_WINS_OPENING);
        answerTop(true);
        ASSERT_EQ(frame.game().state.turn, HUMAN_TURN);
    }
    // The player's first jammer move the rules allow, made with two left clicks.
    void playerMovesAJammer() {
        const Game& game = frame.game();
        const int32_t die = game.state.die;
        Move found{};
        forEachLegalMove(game.state.board, Side::Human, die, [&](const Move& move) {
            if (isJammer(game.state.board[move.fromLane][move.fromSquare])) {
                found = move;
                return false;
            }
            return true;
        });
        ASSERT_FALSE(found.isNone());
        click(true, found.fromLane, found.fromSquare);
        click(true, found.toLane, found.toSquare);
        ASSERT_EQ(game.state.turn, COMPUTER_TURN);
    }
};

TEST_F(WebFrameTest, BoxesShowTheGameTextsAndTheBoardWaitsForThem) {
    frame.start();
    expectPageShowsSurface();
    frame.onCommand(ID_GAME_NEW);
    ASSERT_EQ(page.boxes.size(), 1u);
    const ShownBox& opening = page.boxes.begin()->second;
    EXPECT_EQ(opening.kind, BoxKind::Message);
    EXPECT_EQ(opening.caption, "Vexlo");
    EXPECT_EQ(opening.text, HUMAN_WINS_OPENING);
    expectPageShowsSurface();

    // The box is modal to the window: neither the board nor the menu takes anything.
    const int32_t shown = page.pictures;
    // 2,2 is a jammer and 2,1 the player's runner, cells that react at the player's turn. An
    // unchanged picture count shows that nothing was painted, not even a selection.
    click(true, 2, 2);
    click(false, 2, 1);
    frame.onCommand(ID_LEVEL_EXPERT);
    frame.onCommand(ID_APP_ABOUT);
    EXPECT_EQ(page.pictures, shown);
    EXPECT_EQ(frame.currentLevel(), ID_LEVEL_ADVANCED);
    EXPECT_EQ(page.abouts, 0);
    EXPECT_EQ(frame.game().state.jammerSelected, 0);

    answerTop(true);
    EXPECT_EQ(frame.game().state.turn, HUMAN_TURN);
    // An answer for a box that is no longer open, or never was, changes nothing.
    frame.answerBox(1, true);
    frame.answerBox(77, false);
    EXPECT_TRUE(page.boxes.empty());
    EXPECT_EQ(frame.game().state.turn, HUMAN_TURN);
}

TEST_F(WebFrameTest, ATapOnTheOwnRunnerSaysToHoldItAndAMouseClickToUseTheRightButton) {
    playerToMove();
    const Point runner = cellCentre(2, 1);
    ASSERT_EQ(frame.game().state.board[2][1], HUMAN_RUNNER);
    struct Case {
        Pointer by;
        std::string text;
    };
    for (const Case& c :
         {Case{Pointer::Touch, HOLD_RUNNER_TO_MOVE}, Case{Pointer::Mouse, USE_RIGHT_BUTTON}}) {
        // A left click does not move a runner; it opens a message whose wording depends on the
        // pointer. It has to be answered before the next round, or the board would ignore the
        // following click.
        frame.onLeftButtonUp(runner.x, runner.y, c.by);
        ASSERT_EQ(page.boxes.size(), 1u);
        EXPECT_EQ(page.boxes.begin()->second.text, c.text);
        answerTop(true);
    }
    frame.onLeftButtonUp(runner.x, runner.y);
    ASSERT_EQ(page.boxes.size(), 1u);
    EXPECT_EQ(page.boxes.begin()->second.text, USE_RIGHT_BUTTON) << "the mouse by default";
    answerTop(true);
    EXPECT_EQ(frame.game().state.turn, HUMAN_TURN);
}

TEST_F(WebFrameTest, TheComputerPlaysOnBehindAQuestionAndNoKeepsTheGame) {
    playerToMove();
    playerMovesAJammer();
    frame.onCommand(ID_GAME_NEW);
    ASSERT_EQ(page.boxes.size(), 1u);
    const ShownBox& question = page.boxes.begin()->second;
    EXPECT_EQ(question.kind, BoxKind::Question);
    EXPECT_EQ(question.caption, QUIT_CAPTION);
    EXPECT_EQ(question.text, QUIT_QUESTION);

    computerTurnPlays();
    EXPECT_EQ(frame.game().state.computerMoveCount, 1) << "the computer moved behind the box";
    EXPECT_EQ(page.boxes.size(), 1u);
    // What it did there is kept, so a later visit neither loses nor rolls it again.
    ASSERT_EQ(frame.keeping(), WebFrame::Keeping::Record);
    const std::string kept = frame.recordText();
    EXPECT_NE(kept.find("\nmove computer "), std::string::npos) << kept;
    RecordingPage laterPage;
    SimulatedClock laterClock{openingSecond(true, 5000000)};
    WebFrame later{laterPage, laterClock, [&] { laterClock.waitForNextSecond(); }};
    later.start();
    std::string error;
    ASSERT_TRUE(later.openRecord(kept, error)) << error;
    EXPECT_EQ(notationOf(later.game().state.board), notationOf(frame.game().state.board));
    answerTop(false);
    EXPECT_EQ(frame.game().state.gameActive, 1);
    EXPECT_EQ(frame.game().state.humanMoveCount, 1);
}

TEST_F(WebFrameTest, GameOverOpensOverAnOpenQuestion) {
    playerToMove();
    // The computer's last runner on square 1 wins with its move while the quit question is open.
    Game& game = testing::arrange(frame.game());
    game.state.board = boardWith({{4, 1, COMPUTER_RUNNER}, {5, 5, HUMAN_RUNNER}});
    game.state.computerHome = 5;
    game.state.turn = COMPUTER_TURN;
    game.beginTurn();
    frame.onCommand(ID_GAME_EXIT);
    ASSERT_EQ(page.boxes.size(), 1u);
    const int32_t quit = page.topBox();
    for (int32_t i = 0; i < 3; ++i) {
        tick(COMPUTER_TIMER);
    }
    ASSERT_EQ(page.boxes.size(), 2u) << "Game Over opens on top of the question";
    const ShownBox& over = page.boxes.rbegin()->second;
    EXPECT_EQ(over.caption, GAME_OVER_CAPTION);
    EXPECT_EQ(over.text, COMPUTER_WINS_TEXT);

    // No to playing again, then No to quitting: the finished game stays on the board.
    answerTop(false);
    ASSERT_EQ(page.topBox(), quit);
    answerTop(false);
    EXPECT_TRUE(page.boxes.empty());
    EXPECT_EQ(frame.game().state.gameActive, 0);
}

TEST_F(WebFrameTest, ExitCannotCloseATabSoItShowsTheTitlePictureAgain) {
    WebFrame fresh(page, clock);
    fresh.start();
    const std::vector<uint8_t> title = toRgba(fresh.surface());

    playerToMove();
    frame.onCommand(ID_LEVEL_BEGINNER);
    playerMovesAJammer();
    // Asked during the computer's turn, while timers run, so that stopping them is put to the
    // test.
    frame.onCommand(ID_GAME_EXIT);
    ASSERT_EQ(page.boxes.size(), 1u);
    answerTop(true);
    EXPECT_TRUE(page.timers.empty()) << "the computer's turn ended with the game";
    EXPECT_TRUE(page.boxes.empty());
    EXPECT_EQ(frame.game().state.turn, NO_TURN);
    EXPECT_EQ(toRgba(frame.surface()), title);
    EXPECT_EQ(frame.currentLevel(), ID_LEVEL_BEGINNER) << "the level lasts as long as the page";

    // The game begins again from the title picture.
    frame.onCommand(ID_GAME_NEW);
    EXPECT_EQ(page.boxes.size(), 1u);
}

TEST_F(WebFrameTest, AWaitOfAGameThatEndedIsDropped) {
    // Set before the game begins so that its opening roll ties; the clock otherwise stands on a
    // second the player wins.
    clock.set(openingSecond(true, 1000000));
    frame.start();
    frame.onCommand(ID_GAME_NEW);
    ASSERT_EQ(page.waits.size(), 1u) << "a tied opening waits for the next second";
    const auto [wait, ms] = *page.waits.begin();
    EXPECT_EQ(ms, 1001) << "one millisecond past the turn of the second";

    frame.onCommand(ID_GAME_EXIT);
    ASSERT_EQ(page.boxes.size(), 1u);
    answerTop(true);
    const int32_t shown = page.pictures;
    // The page may still report a wait it was given before Exit. The frame has to drop a number it
    // no longer awaits, or an opening message would appear over the title picture.
    frame.waitOver(wait);
    EXPECT_EQ(page.pictures, shown);
    EXPECT_TRUE(page.boxes.empty()) << "no opening roll of the ended game";
}

TEST_F(WebFrameTest, TheMenuFollowsTheGameAndTheLevelTable) {
    frame.start();
    EXPECT_EQ(frame.currentLevel(), ID_LEVEL_ADVANCED);
    EXPECT_FALSE(frame.commandEnabled(ID_GAME_HINT));
    EXPECT_FALSE(frame.commandEnabled(ID_GAME_UNDO));
    EXPECT_TRUE(frame.commandEnabled(ID_GAME_NEW));

    frame.onCommand(ID_LEVEL_EXPERT);
    EXPECT_EQ(frame.currentLevel(), ID_LEVEL_EXPERT);
    frame.onCommand(ID_LEVEL_EXPERT + 1); // inside the level range, but no level
    EXPECT_EQ(frame.currentLevel(), ID_LEVEL_EXPERT);
    frame.onCommand(ID_APP_ABOUT);
    frame.onCommand(ID_HELP_FINDER);
    EXPECT_EQ(page.abouts, 1);
    EXPECT_EQ(page.helps, 1);

    EXPECT_FALSE(frame.commandEnabled(ID_GAME_SAVE)) << "no game to keep yet";
    EXPECT_TRUE(frame.commandEnabled(ID_GAME_OPEN));

    playerToMove();
    EXPECT_TRUE(frame.commandEnabled(ID_GAME_HINT));
    EXPECT_FALSE(frame.commandEnabled(ID_GAME_UNDO)) << "nothing to take back yet";
    // The page downloads the record and opens its file picker.
    frame.onCommand(ID_GAME_SAVE);
    frame.onCommand(ID_GAME_OPEN);
    EXPECT_EQ(page.saves, 1);
    EXPECT_EQ(page.opens, 1);
    playerMovesAJammer();
    EXPECT_FALSE(frame.commandEnabled(ID_GAME_HINT)) << "not during the computer's turn";
    EXPECT_FALSE(frame.commandEnabled(ID_GAME_SAVE)) << "not during the computer's turn";
    // Greying the menu item is one guard and the command handler another: a command that arrives
    // anyway must leave the picture alone.
    const int32_t shown = page.pictures;
    frame.onCommand(ID_GAME_HINT);
    EXPECT_EQ(page.pictures, shown) << "a disabled command does nothing";
    computerTurnPlays();
    EXPECT_TRUE(frame.commandEnabled(ID_GAME_UNDO));
}

TEST_F(WebFrameTest, AGameUnderWayIsKeptAfterEveryStepFromItsFirstTurn) {
    using Keeping = WebFrame::Keeping;
    frame.start();
    EXPECT_EQ(frame.keeping(), Keeping::Nothing) << "the title picture";
    playerToMove();
    EXPECT_EQ(frame.keeping(), Keeping::Record) << "the first turn, no move yet";
    playerMovesAJammer();
    // Each step of the computer's turn is kept, and a later visit goes on from it: the
    // player's move is never lost, and the computer's die, once rolled, is the one kept.
    for (int32_t step = 0; frame.game().state.turn == COMPUTER_TURN && step < 20; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(frame.keeping(), Keeping::Record);
        RecordingPage otherPage;
        SimulatedClock otherClock{openingSecond(true, 5000000)};
        WebFrame later{otherPage, otherClock, [&] { otherClock.waitForNextSecond(); }};
        later.start();
        std::string error;
        ASSERT_TRUE(later.openRecord(frame.recordText(), error)) << error;
        if (later.game().state.turn == frame.game().state.turn) {
            EXPECT_EQ(notationOf(later.game().state.board), notationOf(frame.game().state.board));
            EXPECT_EQ(later.game().state.die, frame.game().state.die);
        }
        // The kept game goes on as it was: its items come first, then the later visit's.
        const std::string kept = frame.recordText();
        ASSERT_TRUE(kept.ends_with("\nend\n"));
        EXPECT_TRUE(later.recordText().starts_with(kept.substr(0, kept.size() - 4)))
            << later.recordText();
        for (const int32_t id : {COMPUTER_TIMER, HAND_BACK_TIMER}) {
            if (page.timers.contains(id) && frame.game().state.turn == COMPUTER_TURN) {
                tick(id);
            }
        }
    }
    ASSERT_EQ(frame.game().state.turn, HUMAN_TURN);
    ASSERT_EQ(frame.keeping(), Keeping::Record);
    EXPECT_TRUE(frame.recordText().starts_with("vexlo-record 1\n"));
    frame.onCommand(ID_GAME_NEW);
    EXPECT_EQ(frame.keeping(), Keeping::Record) << "behind the question too";
    answerTop(false);
    EXPECT_EQ(frame.keeping(), Keeping::Record);

    // The computer's last runner on square 1 wins with its next move: the ended game is dropped,
    // with its box open and after it.
    Game& game = testing::arrange(frame.game());
    game.state.board = boardWith({{4, 1, COMPUTER_RUNNER}, {5, 5, HUMAN_RUNNER}});
    game.state.computerHome = 5;
    game.state.turn = COMPUTER_TURN;
    game.beginTurn();
    for (int32_t i = 0; i < 3; ++i) {
        tick(COMPUTER_TIMER);
    }
    ASSERT_EQ(page.boxes.size(), 1u);
    EXPECT_EQ(page.boxes.begin()->second.caption, GAME_OVER_CAPTION);
    EXPECT_EQ(frame.keeping(), Keeping::Nothing);
    answerTop(false);
    EXPECT_EQ(frame.keeping(), Keeping::Nothing);

    // Exit from a game under way: nothing to go on with either.
    playerToMove();
    playerMovesAJammer();
    computerTurnPlays();
    ASSERT_EQ(frame.keeping(), Keeping::Record);
    frame.onCommand(ID_GAME_EXIT);
    answerTop(true);
    EXPECT_EQ(frame.keeping(), Keeping::Nothing);
}

TEST_F(WebFrameTest, ARecordOpensOnlyWithNoBoxOpenAndShowsItsGame) {
    playerToMove();
    playerMovesAJammer();
    computerTurnPlays();
    const std::string kept = frame.recordText();
    const std::string position = notationOf(frame.game().state.board);

    frame.onCommand(ID_GAME_NEW);
    ASSERT_EQ(page.boxes.size(), 1u);
    std::string error;
    // Refused because of the open box, not the text: the same text opens further down.
    EXPECT_FALSE(frame.openRecord(kept, error));
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    EXPECT_FALSE(error.empty());
    // Yes ends the old game and brings the new one's opening message, which the second answer
    // closes. The new game has no moves, so the position checked below can come from the record
    // alone.
    answerTop(true);
    answerTop(true); // the new game's opening roll
    ASSERT_EQ(frame.game().record.moves(), 0);

    const int32_t shown = page.pictures;
    ASSERT_TRUE(frame.openRecord(kept, error)) << error;
    EXPECT_GT(page.pictures, shown);
    expectPageShowsSurface();
    EXPECT_EQ(notationOf(frame.game().state.board), position);
    EXPECT_EQ(frame.game().state.turn, HUMAN_TURN);
    // Opening a record and writing it again gives the same text, so nothing is lost or added on
    // the way through.
    EXPECT_EQ(frame.recordText(), kept);

    const std::string bad = "vexlo-record 1\nnonsense\n";
    EXPECT_FALSE(frame.openRecord(bad, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_EQ(frame.recordText(), kept) << "a refused record leaves the game as it was";
}

TEST(MenuJsonTest, ListsTheMenuTableWithSeparatorsAndTheLevelCheckMarks) {
    const std::string json = menuJson();
    // A separator is an item with id 0 and no text. The & before a menu's access key is passed on
    // as it stands.
    EXPECT_TRUE(json.starts_with("[{\"title\":\"&Game\",\"items\":[{\"text\":\"&New Game\","
                                 "\"id\":40001},{\"id\":0},"))
        << json;
    EXPECT_NE(json.find("{\"text\":\"&Advanced\",\"check\":true,\"id\":40009}"), std::string::npos)
        << json;
    EXPECT_NE(json.find("{\"text\":\"&About Vexlo...\",\"id\":57664}]}]"), std::string::npos)
        << json;
    EXPECT_NE(json.find("{\"text\":\"&Quick\",\"toggle\":true,\"id\":40015}"), std::string::npos)
        << json;
}

TEST(JournalTest, ReplaysEventLinesAndRefusesAnythingElse) {
    RecordingPage page;
    JournalledFrame journalled(page, 1000);
    WebFrame& frame = journalled.frame();
    frame.start();
    for (const char* good :
         {"command 40011", "timer 1", "wait 5", "left 10 20", "left 10 20 1", "left 10 20 2",
          "right 300 200", "answer 4 1", "key 0", "key 5 1", "down 0", "cell 3 2"}) {
        EXPECT_TRUE(replayLine(frame, good)) << good;
    }
    EXPECT_EQ(frame.currentLevel(), ID_LEVEL_EXPERT);
    for (const char* bad : {"", "timer", "left 10", "left 10 20 3", "left 10 20 -1", "answer 4",
                            "jump 1 2", "command x", "opened 1", "open %", "open %4", "open %G0",
                            "open a b", "key 6", "key -1", "key 2 2", "down 1 1", "cell 3"}) {
        EXPECT_FALSE(replayLine(frame, bad)) << '"' << bad << '"';
    }
}

// The board's keys reach the game's cursor through the frame: the page draws the cursor where
// the frame says and a replayed journal moves the same cursor and clicks the same cells.
TEST_F(WebFrameTest, TheBoardsKeysMoveTheSessionsCursorAndClickItsCell) {
    playerToMove();
    for (const char* line : {"key 2", "key 1", "key 1 1", "key 2"}) {
        ASSERT_TRUE(replayLine(frame, line)) << line;
    }
    EXPECT_EQ(page.cursors, 4);
    EXPECT_TRUE(frame.cursor().shown());
    EXPECT_EQ(frame.cursor().cellIndex(), cellIndex(6, 2)) << "the first arrow only shows it";
    ASSERT_TRUE(replayLine(frame, "key 4"));
    EXPECT_EQ(frame.game().state.jammerSelected, 1) << "Space picked the jammer under it";
    EXPECT_EQ(frame.game().state.selectedJammerCell, cellIndex(6, 2));
    expectPageShowsSurface();
    ASSERT_TRUE(replayLine(frame, "down 0"));
    EXPECT_FALSE(frame.cursor().shown());
    EXPECT_EQ(page.cursors, 5);
    ASSERT_TRUE(replayLine(frame, "cell 3 2"));
    EXPECT_TRUE(frame.cursor().shown());
    EXPECT_EQ(frame.game().state.selectedJammerCell, cellIndex(3, 2)) << "the pick moved there";
}

TEST(JournalTest, ARecordsBytesGoOnOneLineAndBack) {
    // All 256 byte values go through, NUL and those above 127 included.
    std::string every;
    for (int32_t b = 0; b < 256; ++b) {
        every += static_cast<char>(b);
    }
    const std::string line = journalText(every);
    // The length 5 is given because the set of characters ends with a NUL, at which a plain
    // literal would be cut off.
    EXPECT_EQ(line.find_first_of(std::string(" \n\r\t\0", 5)), std::string::npos) << line;
    EXPECT_NE(line.find("%25"), std::string::npos) << "'%' itself is escaped";
    EXPECT_NE(line.find("%FF"), std::string::npos);
    std::string back;
    ASSERT_TRUE(readJournalText(line, back));
    EXPECT_EQ(back, every);
    // The writer uses capital hexadecimal digits; the reader takes both.
    ASSERT_TRUE(readJournalText("a%0a%0A", back));
    EXPECT_EQ(back, "a\n\n");
}

TEST_F(WebFrameTest, AnOpenJournalLineOpensTheRecordOrIsRefusedLikeThePage) {
    // A game played on one frame, its record opened from a journal line on another.
    WebFrame& source = frame;
    playerToMove();
    playerMovesAJammer();
    computerTurnPlays();
    ASSERT_EQ(source.keeping(), WebFrame::Keeping::Record);
    const std::string record = source.recordText();

    RecordingPage otherPage;
    JournalledFrame journalled(otherPage, 1000);
    WebFrame& other = journalled.frame();
    other.start();
    const std::vector<uint8_t> title = toRgba(other.surface());
    // The line is well formed, so it returns true although its record is refused. A bare open
    // carries an empty record and fares the same.
    EXPECT_TRUE(replayLine(other, "open " + journalText("vexlo-record 1\nnonsense\n")));
    EXPECT_TRUE(replayLine(other, "open"));
    EXPECT_EQ(toRgba(other.surface()), title) << "a refused record changes nothing";
    EXPECT_EQ(other.game().state.turn, NO_TURN);

    ASSERT_TRUE(replayLine(other, "open " + journalText(record)));
    EXPECT_EQ(other.recordText(), record);
    EXPECT_EQ(notationOf(other.game().state.board), notationOf(source.game().state.board));
    EXPECT_EQ(toRgba(other.surface()), toRgba(source.surface()));
    EXPECT_FALSE(std::equal(title.begin(), title.end(), other.rgba()))
        << "the page was sent the opened game's picture";
}

TEST_F(WebFrameTest, TheReviewsJournalLinesStepItAndThePageGetsEachNewPicture) {
    EXPECT_FALSE(frame.commandEnabled(ID_GAME_REVIEW));
    playerToMove();
    playerMovesAJammer();
    computerTurnPlays();
    ASSERT_TRUE(frame.commandEnabled(ID_GAME_REVIEW));
    ASSERT_TRUE(replayLine(frame, "command " + std::to_string(ID_GAME_REVIEW)));
    // The analysis goes a slice at a time, each a journal line of its own.
    EXPECT_EQ(page.progress, std::make_pair(0, 2));
    EXPECT_EQ(page.reviews, 0);
    while (page.slicesQueued > 0) {
        --page.slicesQueued;
        ASSERT_TRUE(replayLine(frame, "slice 0"));
    }
    EXPECT_EQ(page.progress, std::make_pair(-1, -1)) << "taken away once the review opens";
    EXPECT_EQ(page.reviews, 1);
    ASSERT_EQ(frame.session().review().moveCount(), 2);
    const auto sent = [&] {
        const std::vector<uint8_t> rgba = toRgba(frame.reviewPicture());
        return std::equal(rgba.begin(), rgba.end(), frame.reviewRgba());
    };
    EXPECT_TRUE(sent());
    struct Step {
        const char* line;
        int32_t shows;
        int32_t reviews;
    };
    const std::string lastColumn = "review-at " + std::to_string(REVIEW_CHART.right - 1) + " " +
                                   std::to_string(REVIEW_CHART.top + 1);
    const Step steps[] = {
        {"review 2", 1, 2},         {"review 2", 1, 2}, // past the end: no new picture
        {"review 0", 0, 3},         {"review 3", 1, 4},      {"review 1", 0, 5},
        {lastColumn.c_str(), 1, 6}, {"review-at 0 0", 1, 6}, // beside the chart
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(replayLine(frame, step.line)) << step.line;
        EXPECT_EQ(frame.session().review().current(), step.shows) << step.line;
        EXPECT_EQ(page.reviews, step.reviews) << step.line;
        EXPECT_TRUE(sent()) << step.line;
    }
    for (const char* bad : {"review", "review 4", "review -1", "review 1 2", "review-at 5",
                            "review-close 0 1", "review-closed 0"}) {
        EXPECT_FALSE(replayLine(frame, bad)) << '"' << bad << '"';
    }
    ASSERT_TRUE(replayLine(frame, "review-close 0"));
    EXPECT_FALSE(frame.session().reviewOpen());
    ASSERT_TRUE(replayLine(frame, "review 0"));
    EXPECT_EQ(page.reviews, 6) << "a closed review takes no steps";
}

} // namespace
} // namespace vexlo::web

namespace vexlo::web {
namespace {

// The words of the page's grid of cells: a runner that the die moves, bears off or leaves
// blocked, a jammer with a walk, a picked jammer and where it may go, the markers, Hint's marks
// with the sentence that says them, the counts beside the board, and no choices on the
// computer's turn or before a game.
TEST(CellWordsTest, SayWhatACellHoldsAndWhatThePlayerCanDoThere) {
    GameState state;
    state.board = boardWith({{3, 2, HUMAN_RUNNER},
                             {4, 9, HUMAN_RUNNER},
                             {5, 1, HUMAN_RUNNER},
                             {5, 3, JAMMER},
                             {6, 10, COMPUTER_RUNNER},
                             {7, 7, CLOSED_TO_HUMAN},
                             {1, 8, COMPUTER_MOVED_JAMMER}});
    state.boardShown = 1;
    state.gameActive = 1;
    state.turn = HUMAN_TURN;
    state.die = 2; // three steps
    struct Case {
        int32_t lane, square;
        const char* words;
    };
    const Case players[] = {
        {3, 2, "lane 3, square 2: your runner, can move to square 5"},
        {4, 9, "lane 4, square 9: your runner, can bear off"},
        {5, 1, "lane 5, square 1: your runner, blocked"},
        {5, 3, "lane 5, square 3: a jammer, can move"},
        {6, 10, "lane 6, square 10: the computer's runner"},
        {7, 7, "lane 7, square 7: empty, closed to your jammers"},
        {1, 8, "lane 1, square 8: a jammer the computer just moved"},
        {1, 1, "lane 1, square 1: empty"},
        {0, 11, "lane 1, square 10: empty"},
    };
    for (const Case& c : players) {
        EXPECT_EQ(cellWords(state, c.lane, c.square), c.words);
    }

    state.jammerSelected = 1;
    state.selectedJammerCell = cellIndex(5, 3);
    const Case picked[] = {
        {5, 3, "lane 5, square 3: a jammer, picked"},
        {8, 6, "lane 8, square 6: empty, the picked jammer can go here"},
        {2, 6, "lane 2, square 6: empty, the picked jammer can go here"},
        {6, 4, "lane 6, square 4: empty"},
    };
    for (const Case& c : picked) {
        EXPECT_EQ(cellWords(state, c.lane, c.square), c.words);
    }

    state.jammerSelected = 0;
    state.hintMove = Move{3, 2, 0, 0}; // a runner's hint marks the runner only
    EXPECT_EQ(cellWords(state, 3, 2),
              "lane 3, square 2: your runner, can move to square 5, Hint moves from here");
    state.hintMove = Move{5, 3, 8, 6};
    EXPECT_EQ(cellWords(state, 5, 3), "lane 5, square 3: a jammer, can move, Hint moves from here");
    EXPECT_EQ(cellWords(state, 8, 6), "lane 8, square 6: empty, Hint moves here");

    state.hintMove = Move{};
    state.humanHome = 2;
    state.computerHome = 1;
    state.humanPips = 34;
    state.computerPips = 40;
    state.humanJammersAhead = 3;
    state.computerJammersAhead = 0;
    EXPECT_EQ(scoreWords(GameRecord{}, state),
              "Your die: none. The computer's die: none. Borne off: you 2, the computer 1. "
              "Squares to go: you 34, the computer 40. Jammers in front: you 3, the computer 0.");
    state.turn = COMPUTER_TURN;
    EXPECT_EQ(cellWords(state, 3, 2), "lane 3, square 2: your runner");
    EXPECT_EQ(cellWords(state, 5, 3), "lane 5, square 3: a jammer");
    state.boardShown = 0;
    EXPECT_EQ(cellWords(state, 3, 2), "lane 3, square 2: no game yet");
    EXPECT_EQ(scoreWords(GameRecord{}, state), "");
}

} // namespace
} // namespace vexlo::web
