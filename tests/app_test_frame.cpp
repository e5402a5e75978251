// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a player drives it: menu commands through the menu's own actions,
// mouse buttons through the window system, the computer's turn on the real timers, and every
// message box answered through the frame's box seam.

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

#include "app/board_view.h"
#include "app/file_dialogs.h"
#include "app/game_file.h"
#include "app/game_frame.h"
#include "app/help_file.h"
#include "app/image_conversion.h"
#include "app/message_boxes.h"
#include "core/clock.h"
#include "core/levels.h"
#include "core/menu.h"
#include "core/notation.h"
#include "core/record.h"
#include "opening_seconds.h"
#include "qt_test_support.h"
#include "tests/arranged_game.h"
#include "ui/artwork.h"
#include "ui/recording_presentation.h"

namespace vexlo {
namespace {

using testing::secondWhereOpeningGoesTo;

// Records every box and answers the questions from a queue; a question nobody expected fails the
// test and is answered No.
class ScriptedBoxes final : public MessageBoxes {
  public:
    struct Box {
        QString text;
        QString caption;
        bool question;
    };
    std::vector<Box> shown;
    std::deque<bool> answers;
    std::function<void(QDialog&)> onDialog;
    std::vector<QString> dialogs;

    void showMessage(QWidget*, const QString& text) override {
        shown.push_back({text, QStringLiteral("Vexlo"), false});
    }
    bool askYesNo(QWidget*, const QString& text, const QString& caption) override {
        shown.push_back({text, caption, true});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void runDialog(QDialog& dialog) override {
        dialogs.push_back(dialog.windowTitle());
        if (onDialog) {
            onDialog(dialog);
        }
    }
    std::vector<QString> texts() const {
        std::vector<QString> result;
        for (const Box& box : shown) {
            result.push_back(box.text);
        }
        return result;
    }
};

// Answers the file dialogs with the names queued for them (none left: the player cancels) and
// records what each dialog was opened with.
class ScriptedFileDialogs final : public FileDialogs {
  public:
    struct Asked {
        bool save;
        QString caption;
        QString folder;
        QString filter;
    };
    std::vector<Asked> asked;
    std::deque<QString> names;

    QString saveFileName(QWidget*, const QString& caption, const QString& folder,
                         const QString& filter) override {
        return answer({true, caption, folder, filter});
    }
    QString openFileName(QWidget*, const QString& caption, const QString& folder,
                         const QString& filter) override {
        return answer({false, caption, folder, filter});
    }

  private:
    QString answer(const Asked& dialog) {
        asked.push_back(dialog);
        if (names.empty()) {
            return {};
        }
        QString name = names.front();
        names.pop_front();
        return name;
    }
};

// A window service stand-in for a second, windowless picture of the same state.
using NoWindow = NullWindow;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

class FrameTest : public ::testing::Test {
  protected:
    SimulatedClock clock{secondWhereOpeningGoesTo(HUMAN_TURN)};
    ScriptedBoxes boxes;
    ScriptedFileDialogs files;
    std::unique_ptr<CGameFrame> frame;

    void SetUp() override { open(); }

    void open() {
        frame = std::make_unique<CGameFrame>(clock, boxes);
        frame->setFileDialogs(files);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    const Game& game() { return frame->game(); }
    Game& arranged() { return testing::arrange(frame->game()); }

    // Chooses a menu item the way the player does: open its menu, then pick the item.
    void choose(int32_t id) {
        QAction* item = frame->action(id);
        ASSERT_NE(item, nullptr) << id;
        for (int32_t index = 0; index < 3; ++index) {
            if (frame->menu(index)->actions().contains(item)) {
                openMenu(index);
            }
        }
        item->trigger();
    }
    // Opens and closes the pull-down `index`, as the player does before choosing from it.
    void openMenu(int32_t index) {
        QMenu* menu = frame->menu(index);
        menu->popup(frame->mapToGlobal(QPoint(10, 10)));
        menu->hide();
    }
    bool shownEnabled(int32_t id) {
        openMenu(0);
        return frame->action(id)->isEnabled();
    }

    void newGame() {
        choose(ID_GAME_NEW);
        ASSERT_FALSE(boxes.shown.empty());
    }

    // A button click on the centre of a cell, delivered through the window system.
    void click(Qt::MouseButton button, int32_t lane, int32_t square) {
        const Point centre = cellCentre(lane, square);
        const QPoint inView(centre.x, centre.y);
        const QPoint inWindow = frame->view()->mapTo(frame.get(), inView);
        QTest::mouseClick(frame->windowHandle(), button, {}, inWindow);
    }

    // The first empty cell the jammer at (lane, square) may reach with the current die.
    std::pair<int32_t, int32_t> jammerDestination(int32_t lane, int32_t square) {
        for (int32_t toSquare = 1; toSquare <= SQUARES; ++toSquare) {
            for (int32_t toLane = 1; toLane <= LANES; ++toLane) {
                if (game().state.board[toLane][toSquare] != EMPTY) {
                    continue;
                }
                arranged().checkJammerMove(lane, square, toLane, toSquare, game().state.die);
                if (game().state.jammerMoveLegal == 1) {
                    return {toLane, toSquare};
                }
            }
        }
        return {0, 0};
    }

    // The human moves the first plain jammer that has somewhere to go, with two left clicks.
    void humanMovesJammer() {
        for (int32_t square = 1; square <= SQUARES; ++square) {
            for (int32_t lane = 1; lane <= LANES; ++lane) {
                if (game().state.board[lane][square] != JAMMER) {
                    continue;
                }
                const auto [toLane, toSquare] = jammerDestination(lane, square);
                if (toLane == 0) {
                    continue;
                }
                click(Qt::LeftButton, lane, square);
                click(Qt::LeftButton, toLane, toSquare);
                ASSERT_EQ(game().state.turn, COMPUTER_TURN);
                return;
            }
        }
        FAIL() << "no jammer can move";
    }

    // The computer's whole turn without waiting for the clock: the five timer periods.
    void runComputerTurn() {
        frame->stopTimer(1);
        frame->stopTimer(2);
        for (int period = 0; period < 5; ++period) {
            arranged().onTimer(1);
            arranged().onTimer(2);
        }
        ASSERT_EQ(game().state.turn, HUMAN_TURN);
    }

    QImage screen() { return frame->view()->grab().toImage(); }

    // A key as the player types it, through the window system to the window that has the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(frame->windowHandle(), k, modifiers);
    }
    // Arrow keys from wherever the cursor is to (lane, square), showing it first if needed.
    void cursorTo(int32_t lane, int32_t square) {
        const BoardCursor& cursor = frame->view()->cursor();
        if (!cursor.shown()) {
            key(Qt::Key_Left);
        }
        while (cursor.lane() != lane) {
            key(cursor.lane() < lane ? Qt::Key_Right : Qt::Key_Left);
        }
        while (cursor.square() != square) {
            key(cursor.square() < square ? Qt::Key_Up : Qt::Key_Down);
        }
    }

    // The state as a second, independent picture draws it in full.
    QImage fullRepaintOfCurrentState() {
        const Artwork artwork = loadArtwork();
        Bitmap surface(CLIENT_WIDTH, CLIENT_HEIGHT, 0);
        const GameState state = game().state;
        const Board board = game().state.board;
        NoWindow window;
        SurfacePresentation picture(artwork, surface, state, board, window);
        picture.onPaint();
        return toImage(surface);
    }
};

// ---------------------------------------------------------------------------------------------
// The window

TEST_F(FrameTest, WindowIsTitledFixedInSizeAndHoldsTheLayout) {
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Vexlo"));
    EXPECT_FALSE(frame->windowIcon().isNull());
    const Qt::WindowFlags flags = frame->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(frame->view()->size(), QSize(CLIENT_WIDTH, CLIENT_HEIGHT));
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    // The picture lies inside the sunken edge, which is all the window adds across.
    const auto* edge = qobject_cast<QFrame*>(frame->centralWidget());
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->frameShadow(), QFrame::Sunken);
    EXPECT_GT(edge->frameWidth(), 0);
    EXPECT_EQ(frame->view()->mapTo(frame.get(), QPoint(0, 0)).x(), edge->frameWidth());
    EXPECT_EQ(frame->width(), CLIENT_WIDTH + 2 * edge->frameWidth());
    // The offscreen screen is not 640 pixels wide.
    EXPECT_EQ(frame->pos(), QPoint(80, 65));
}

// ---------------------------------------------------------------------------------------------
// The menu

struct ExpectedItem {
    const char* text; // nullptr for a separator
    int32_t id;
};

// The desktop's usual keys beside the items that have one; the texts stay as they are.
QKeySequence expectedShortcut(int32_t id) {
    switch (id) {
    case ID_GAME_NEW:
        return QKeySequence(QStringLiteral("Ctrl+N"));
    case ID_GAME_HINT:
        return QKeySequence(QStringLiteral("Ctrl+H"));
    case ID_GAME_UNDO:
        return QKeySequence(QStringLiteral("Ctrl+Z"));
    case ID_GAME_SAVE:
        return QKeySequence(QStringLiteral("Ctrl+S"));
    case ID_GAME_OPEN:
        return QKeySequence(QStringLiteral("Ctrl+O"));
    case ID_GAME_EXIT:
        return QKeySequence(QStringLiteral("Ctrl+Q"));
    case ID_HELP_FINDER:
        return QKeySequence(QStringLiteral("F1"));
    default:
        return {};
    }
}

// The Level menu as the table of levels lays it out: its rows in order, a separator before a
// level set apart.
std::vector<ExpectedItem> levelItemsOfTheTable() {
    std::vector<ExpectedItem> items;
    for (const LevelInfo& level : LEVELS) {
        if (level.separatorBefore) {
            items.push_back({nullptr, 0});
        }
        items.push_back({level.menuText, level.id});
    }
    return items;
}

// The Level pull-down: the table's levels, then Quick set apart.
std::vector<ExpectedItem> levelItemsAndQuick() {
    std::vector<ExpectedItem> items = levelItemsOfTheTable();
    items.push_back({nullptr, 0});
    items.push_back({"&Quick", 40015});
    return items;
}

TEST_F(FrameTest, MenuBarHasTheThreeMenusWithTheirItemsInOrder) {
    const std::vector<std::pair<QString, std::vector<ExpectedItem>>> expected{
        {"&Game",
         {{"&New Game", 40001},
          {nullptr, 0},
          {"&Hint", 40012},
          {"&Undo", 40003},
          {nullptr, 0},
          {"&Save Game...", 40013},
          {"&Open Game...", 40014},
          {"&Review Game", 40016},
          {nullptr, 0},
          {"E&xit", 40002}}},
        {"&Level", levelItemsAndQuick()},
        {"&Help", {{"&Help Topics", 57667}, {nullptr, 0}, {"&About Vexlo...", 57664}}},
    };
    const QList<QAction*> bar = frame->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    for (size_t m = 0; m < expected.size(); ++m) {
        SCOPED_TRACE(expected[m].first.toStdString());
        EXPECT_EQ(bar[qsizetype(m)]->text(), expected[m].first);
        const QList<QAction*> items = bar[qsizetype(m)]->menu()->actions();
        ASSERT_EQ(items.size(), qsizetype(expected[m].second.size()));
        for (size_t i = 0; i < expected[m].second.size(); ++i) {
            const ExpectedItem& want = expected[m].second[i];
            QAction* got = items[qsizetype(i)];
            if (want.text == nullptr) {
                EXPECT_TRUE(got->isSeparator()) << i;
                continue;
            }
            EXPECT_EQ(got->text(), QString::fromUtf8(want.text));
            EXPECT_EQ(got->data().toInt(), want.id);
            EXPECT_EQ(got->shortcut(), expectedShortcut(want.id)) << want.text;
            EXPECT_EQ(frame->action(want.id), got);
        }
    }
}

TEST_F(FrameTest, TheLevelMenuKeepsTheOriginalLevelsTheirTextsIdsAndOrder) {
    // Whatever levels the table adds, these keep their place relative to each other, and Master
    // stays set apart by a separator.
    const ExpectedItem originals[] = {{"&Beginner", 40005},
                                      {"&Intermediate", 40007},
                                      {"&Advanced", 40009},
                                      {"&Expert", 40011},
                                      {"&Master", 40021}};
    const QList<QAction*> items = frame->menu(1)->actions();
    qsizetype at = 0;
    for (const ExpectedItem& want : originals) {
        SCOPED_TRACE(want.text);
        while (at < items.size() && items[at]->data().toInt() != want.id) {
            ++at;
        }
        ASSERT_LT(at, items.size()) << "missing or out of order";
        EXPECT_FALSE(items[at]->isSeparator());
        EXPECT_EQ(items[at]->text(), QString::fromUtf8(want.text));
        EXPECT_EQ(frame->action(want.id), items[at]);
        ++at;
    }
    const qsizetype master = items.indexOf(frame->action(ID_LEVEL_MASTER));
    ASSERT_GE(master, 1);
    EXPECT_TRUE(items[master - 1]->isSeparator());
}

TEST_F(FrameTest, LevelCheckMarkMovesToExpertAndSurvivesNewGame) {
    const auto checkedLevels = [this] {
        openMenu(1);
        std::vector<int32_t> checked;
        for (const int32_t id : {40005, 40007, 40009, 40011}) {
            if (frame->action(id)->isChecked()) {
                checked.push_back(id);
            }
        }
        return checked;
    };
    EXPECT_EQ(checkedLevels(), std::vector<int32_t>{ID_LEVEL_ADVANCED});
    EXPECT_EQ(frame->currentLevel(), ID_LEVEL_ADVANCED);

    choose(ID_LEVEL_EXPERT);
    EXPECT_EQ(checkedLevels(), std::vector<int32_t>{ID_LEVEL_EXPERT});
    EXPECT_EQ(frame->currentLevel(), ID_LEVEL_EXPERT);

    // Choosing the checked item again keeps it checked.
    choose(ID_LEVEL_EXPERT);
    EXPECT_EQ(checkedLevels(), std::vector<int32_t>{ID_LEVEL_EXPERT});

    newGame();
    EXPECT_EQ(checkedLevels(), std::vector<int32_t>{ID_LEVEL_EXPERT});
    EXPECT_EQ(frame->currentLevel(), ID_LEVEL_EXPERT);
}

TEST_F(FrameTest, QuickIsACheckItemOffAtFirstThatSetsThePeriodOfTheComputersTimers) {
    QAction* quick = frame->action(ID_QUICK);
    ASSERT_NE(quick, nullptr);
    EXPECT_TRUE(quick->isCheckable());
    struct Case {
        bool checked;
        int32_t period;
    };
    // Off at first; each choice turns it over, and the next computer turn runs at its period.
    newGame();
    for (const Case& c : {Case{false, TIMER_PERIOD_MS}, Case{true, QUICK_TIMER_PERIOD_MS},
                          Case{false, TIMER_PERIOD_MS}}) {
        SCOPED_TRACE(c.period);
        if (c.checked != quick->isChecked()) {
            choose(ID_QUICK);
        }
        openMenu(1);
        EXPECT_EQ(quick->isChecked(), c.checked);
        EXPECT_EQ(frame->currentLevel(), ID_LEVEL_ADVANCED) << "Quick is no level";
        humanMovesJammer();
        ASSERT_TRUE(frame->timerRunning(COMPUTER_TIMER));
        EXPECT_EQ(frame->timerPeriod(COMPUTER_TIMER), c.period);
        EXPECT_EQ(frame->timerPeriod(HAND_BACK_TIMER), c.period);
        runComputerTurn();
    }
}

TEST_F(FrameTest, IdsBetweenTheLevelItemsChooseNoLevel) {
    for (const int32_t id : {40006, 40008, 40010}) {
        frame->onCommand(id);
        EXPECT_EQ(frame->currentLevel(), ID_LEVEL_ADVANCED) << id;
    }
}

TEST_F(FrameTest, LevelsStayAvailableDuringTheComputersTurn) {
    newGame();
    humanMovesJammer();
    openMenu(1);
    for (const int32_t id : {40005, 40007, 40009, 40011}) {
        EXPECT_TRUE(frame->action(id)->isEnabled()) << id;
    }
    choose(ID_LEVEL_BEGINNER);
    EXPECT_EQ(frame->currentLevel(), ID_LEVEL_BEGINNER);
    EXPECT_EQ(game().state.turn, COMPUTER_TURN);
}

// ---------------------------------------------------------------------------------------------
// Enabling of Hint and Undo

TEST_F(FrameTest, HintAndUndoFollowTheTurnThroughAGame) {
    struct Expect {
        bool hint;
        bool undo;
    };
    const auto check = [this](const char* moment, Expect want) {
        SCOPED_TRACE(moment);
        EXPECT_EQ(shownEnabled(ID_GAME_HINT), want.hint);
        EXPECT_EQ(shownEnabled(ID_GAME_UNDO), want.undo);
    };

    check("before the first game", {false, false});
    newGame();
    ASSERT_EQ(game().state.turn, HUMAN_TURN);
    check("the human's first turn", {true, false});
    humanMovesJammer();
    check("the computer's turn", {false, false});
    runComputerTurn();
    check("the human's second turn", {true, true});
    choose(ID_GAME_UNDO);
    check("after Undo", {true, false});

    // The human bears off the last runner and declines another game.
    arranged().state.board = Board{};
    arranged().state.board[1][10] = HUMAN_RUNNER;
    arranged().state.humanHome = 5;
    boxes.answers.push_back(false);
    click(Qt::RightButton, 1, 10);
    ASSERT_EQ(boxes.shown.back().text, qs(HUMAN_WINS_TEXT));
    check("after the game ended", {false, false});
}

TEST_F(FrameTest, ADisabledCommandDoesNotRunEvenFromAMenuOpenedEarlier) {
    newGame();
    // The menu was opened during the human's turn, so its items were enabled...
    openMenu(0);
    ASSERT_TRUE(frame->action(ID_GAME_HINT)->isEnabled());
    humanMovesJammer();
    runComputerTurn();
    humanMovesJammer();
    // ...and are chosen during the computer's turn.
    const std::string before = notationOf(game().state.board);
    const Bitmap picture = frame->surface();
    for (const int32_t id : {ID_GAME_HINT, ID_GAME_UNDO}) {
        frame->action(id)->setEnabled(true);
        frame->action(id)->trigger();
    }
    EXPECT_EQ(notationOf(game().state.board), before);
    EXPECT_TRUE(game().state.hintMove.isNone());
    EXPECT_EQ(game().state.turn, COMPUTER_TURN);
    EXPECT_TRUE(frame->surface() == picture);
}

TEST_F(FrameTest, HintMarksAMoveInTheHumansTurn) {
    newGame();
    const Bitmap before = frame->surface();
    choose(ID_GAME_HINT);
    EXPECT_NE(game().state.hintMove.fromLane, 0);
    EXPECT_FALSE(frame->surface() == before);
    EXPECT_EQ(differingPixels(screen(), toImage(frame->surface())), 0);
}

// ---------------------------------------------------------------------------------------------
// Save Game and Open Game

// What must be the same for a game to go on the same: the position, whose turn it is, the die,
// the homes, the move counts, and Undo.
std::string gameEssentials(const Game& game) {
    const GameState& s = game.state;
    return notationOf(s.board) + " turn " + std::to_string(s.turn) + " die " +
           std::to_string(s.die) + " homes " + std::to_string(s.humanHome) + "/" +
           std::to_string(s.computerHome) + " moves " + std::to_string(s.humanMoveCount) + "/" +
           std::to_string(s.computerMoveCount) + " undo " + notationOf(s.undo.board) + " " +
           std::to_string(s.undo.used) + " active " + std::to_string(s.gameActive);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The files a folder holds, by name.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class GameFileFrameTest : public FrameTest {
  protected:
    QTemporaryDir scratch;

    void SetUp() override {
        FrameTest::SetUp();
        ASSERT_TRUE(scratch.isValid());
        frame->setGameFolder(scratch.path());
    }
    QString inScratch(const QString& name) const { return scratch.filePath(name); }

    // The player's second turn at Expert, after a jammer move each way.
    void playToTheSecondTurn() {
        choose(ID_LEVEL_EXPERT);
        newGame();
        ASSERT_EQ(game().state.turn, HUMAN_TURN);
        humanMovesJammer();
        runComputerTurn();
    }
};

TEST_F(GameFileFrameTest, AMissingFolderIsNeverSuggestedAsTheFilesName) {
    // Where the player has no Documents folder, the dialogs start in the folder above it.
    frame->setGameFolder(inScratch(QStringLiteral("Documents")));
    playToTheSecondTurn();
    files.names = {QString(), QString()};
    choose(ID_GAME_SAVE);
    choose(ID_GAME_OPEN);
    ASSERT_EQ(files.asked.size(), 2u);
    EXPECT_EQ(files.asked[0].folder, scratch.path());
    EXPECT_EQ(files.asked[1].folder, scratch.path());
}

TEST_F(GameFileFrameTest, AGameSavedOnThePlayersTurnOpensAsTheSameGameInAFreshWindow) {
    playToTheSecondTurn();
    const std::string kept = gameEssentials(game());
    const QImage full = fullRepaintOfCurrentState();
    files.names = {inScratch(QStringLiteral("second turn"))};
    choose(ID_GAME_SAVE);
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_TRUE(files.asked[0].save);
    EXPECT_EQ(files.asked[0].caption, QStringLiteral("Save Game"));
    EXPECT_EQ(files.asked[0].folder, scratch.path());
    EXPECT_EQ(files.asked[0].filter, QStringLiteral("Vexlo games (*.vexlo)"));
    EXPECT_EQ(boxes.shown.size(), 1u) << "no box beyond the opening roll's";
    EXPECT_EQ(filesIn(scratch.path()), QStringList{QStringLiteral("second turn.vexlo")})
        << "the ending is added, and no temporary file is left";
    const QString path = inScratch(QStringLiteral("second turn.vexlo"));
    EXPECT_EQ(readAll(path).toStdString(), frame->session().recordText());
    EXPECT_EQ(gameEssentials(game()), kept) << "saving changes nothing";

    // A fresh window on another clock, at another level, showing the title picture.
    SimulatedClock otherClock(secondWhereOpeningGoesTo(COMPUTER_TURN));
    ScriptedBoxes otherBoxes;
    ScriptedFileDialogs otherFiles;
    CGameFrame fresh(otherClock, otherBoxes);
    fresh.setFileDialogs(otherFiles);
    fresh.setGameFolder(QDir::homePath());
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    otherFiles.names = {path};
    fresh.action(ID_GAME_OPEN)->trigger();
    ASSERT_EQ(otherFiles.asked.size(), 1u);
    EXPECT_FALSE(otherFiles.asked[0].save);
    EXPECT_EQ(otherFiles.asked[0].caption, QStringLiteral("Open Game"));
    EXPECT_EQ(otherFiles.asked[0].filter, QStringLiteral("Vexlo games (*.vexlo)"));
    EXPECT_TRUE(otherBoxes.shown.empty()) << otherBoxes.texts().front().toStdString();
    EXPECT_EQ(gameEssentials(fresh.game()), kept);
    EXPECT_EQ(fresh.currentLevel(), ID_LEVEL_EXPERT);
    EXPECT_TRUE(fresh.action(ID_LEVEL_EXPERT)->isChecked());
    EXPECT_EQ(differingPixels(toImage(fresh.surface()), full), 0);
    EXPECT_EQ(differingPixels(fresh.view()->grab().toImage(), full), 0) << "shown at once";
    EXPECT_TRUE(fresh.action(ID_GAME_HINT)->isEnabled()) << "the menu follows the opened game";
    EXPECT_TRUE(fresh.action(ID_GAME_UNDO)->isEnabled());
    EXPECT_EQ(fresh.session().recordText(), frame->session().recordText());

    // The next dialog starts in the folder the game came from.
    fresh.action(ID_GAME_SAVE)->trigger();
    ASSERT_EQ(otherFiles.asked.size(), 2u);
    EXPECT_EQ(otherFiles.asked[1].folder, scratch.path());
}

TEST_F(GameFileFrameTest, SaveFollowsTheTurnAndOpenIsThereWhenNoBoxIsOpen) {
    struct Expect {
        bool save;
        bool open;
    };
    const auto check = [this](const char* moment, Expect want) {
        SCOPED_TRACE(moment);
        EXPECT_EQ(shownEnabled(ID_GAME_SAVE), want.save);
        EXPECT_EQ(shownEnabled(ID_GAME_OPEN), want.open);
        // The keys do what the items do: a dialog is asked for exactly when enabled. The menu
        // just opened had the keyboard; the window takes it back.
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        const size_t asked = files.asked.size();
        key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(files.asked.size() - asked, want.save ? 1u : 0u) << "Ctrl+S";
        key(Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(files.asked.size() - asked, (want.save ? 1u : 0u) + (want.open ? 1u : 0u))
            << "Ctrl+O";
    };
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));

    check("before the first game", {false, true});
    newGame();
    check("the player's first turn", {true, true});
    humanMovesJammer();
    check("the computer's turn", {false, true});
    // A Save Game item chosen from a menu opened before the turn passed does nothing either.
    frame->action(ID_GAME_SAVE)->setEnabled(true);
    frame->action(ID_GAME_SAVE)->trigger();
    runComputerTurn();
    check("the player's second turn", {true, true});

    // The player wins and declines another game: the finished game can be kept.
    arranged().state.board = Board{};
    arranged().state.board[1][10] = HUMAN_RUNNER;
    arranged().state.humanHome = 5;
    boxes.answers.push_back(false);
    click(Qt::RightButton, 1, 10);
    ASSERT_EQ(boxes.shown.back().text, qs(HUMAN_WINS_TEXT));
    check("after the game ended", {true, true});
    EXPECT_TRUE(filesIn(scratch.path()).isEmpty()) << "every dialog was cancelled";
}

// A write that fails says where and why, and leaves an earlier file of that name as it was.
TEST_F(GameFileFrameTest, ASaveThatFailsShowsABoxAndLeavesTheEarlierFileWhole) {
    playToTheSecondTurn();
    const QByteArray earlier("vexlo-record 1\nthe earlier game\nend\n");
    struct Case {
        const char* name;
        QString folder;
        bool earlierFile;
        // Makes the write fail, and puts things back.
        std::function<void()> arrange;
        std::function<void()> restore;
    };
    const QString missing = inScratch(QStringLiteral("no such folder"));
    const QString locked = inScratch(QStringLiteral("locked"));
    const QString full = inScratch(QStringLiteral("full"));
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(QDir().mkpath(full));
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit unlimited = limit;
    const Case cases[] = {
        {"a folder that does not exist", missing, false, [] {}, [] {}},
        // The file-size limit fails the write as a full disk does, for any user.
        {"a full disk", full, true,
         [&] {
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit small = unlimited;
             small.rlim_cur = 16;
             ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
         },
         [&] {
             ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
        // Root writes whatever the permissions say; for it this case proves nothing.
        {"a folder without write permission", locked, true,
         [&] {
             ASSERT_TRUE(
                 QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
         },
         [&] {
             ASSERT_TRUE(QFile::setPermissions(
                 locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
         }},
    };
    const std::string before = gameEssentials(game());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.folder == locked && geteuid() == 0) {
            std::cout << "left out when running as root: " << c.name << "\n";
            continue;
        }
        const QString path = QDir(c.folder).filePath(QStringLiteral("game.vexlo"));
        if (c.earlierFile) {
            writeAll(path, earlier);
        }
        const QStringList filesBefore = filesIn(c.folder);
        const size_t shown = boxes.shown.size();
        files.names = {path};
        c.arrange();
        choose(ID_GAME_SAVE);
        c.restore();
        ASSERT_EQ(boxes.shown.size(), shown + 1);
        const QString text = boxes.shown.back().text;
        const QString opening =
            QStringLiteral("Could not save the game to %1:\n").arg(QDir::toNativeSeparators(path));
        EXPECT_TRUE(text.startsWith(opening)) << text.toStdString();
        EXPECT_GT(text.size(), opening.size()) << "the reason follows";
        EXPECT_FALSE(boxes.shown.back().question);
        if (c.earlierFile) {
            EXPECT_EQ(readAll(path), earlier);
        } else {
            EXPECT_FALSE(QFile::exists(path));
        }
        EXPECT_EQ(filesIn(c.folder), filesBefore) << "no temporary file is left behind";
        EXPECT_EQ(gameEssentials(game()), before);
        EXPECT_TRUE(frame->action(ID_GAME_SAVE)->isEnabled()) << "the player may try again";
    }
}

// The dialog asked before replacing the name it was given; when the ending is added, the name
// with it is asked about here.
TEST_F(GameFileFrameTest, ANameWithoutTheEndingGetsItAndAnExistingFileIsReplacedOnlyOnYes) {
    playToTheSecondTurn();
    const QString path = inScratch(QStringLiteral("kept.vexlo"));
    const QByteArray earlier("earlier\n");
    const struct {
        const char* typed;
        bool existing;
        bool asked;
        bool yes;
        bool replaced;
    } cases[] = {
        {"kept.vexlo", true, false, false, true}, // the dialog asked already
        {"KEPT.VEXLO", false, false, false, true}, {"kept", false, false, false, true},
        {"kept", true, true, false, false},        {"kept", true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.existing ? ", existing" : "") +
                     (c.yes ? ", Yes" : ""));
        for (const QString& name : filesIn(scratch.path())) {
            ASSERT_TRUE(QFile::remove(inScratch(name)));
        }
        if (c.existing) {
            writeAll(path, earlier);
        }
        const size_t shown = boxes.shown.size();
        if (c.asked) {
            boxes.answers.push_back(c.yes);
        }
        files.names = {inScratch(QString::fromUtf8(c.typed))};
        choose(ID_GAME_SAVE);
        ASSERT_EQ(boxes.shown.size(), shown + (c.asked ? 1 : 0));
        if (c.asked) {
            EXPECT_TRUE(boxes.shown.back().question);
            EXPECT_EQ(boxes.shown.back().caption, QStringLiteral("Save Game"));
            EXPECT_EQ(boxes.shown.back().text,
                      QDir::toNativeSeparators(path) +
                          QStringLiteral(" already exists.\nDo you want to replace it?"));
        }
        const QString written = QString::fromUtf8(c.typed).endsWith(QStringLiteral(".VEXLO"))
                                    ? inScratch(QString::fromUtf8(c.typed))
                                    : path;
        EXPECT_EQ(filesIn(scratch.path()), QStringList{QFileInfo(written).fileName()});
        EXPECT_EQ(readAll(written).toStdString(),
                  c.replaced ? frame->session().recordText() : earlier.toStdString());
    }
}

// A file that cannot be read, is too large, or holds no game the replay accepts is refused with
// a box naming the file and the fault, and the game on screen goes on as it was.
TEST_F(GameFileFrameTest, AFileThatIsRefusedShowsABoxAndTheGameStaysAsItWas) {
    playToTheSecondTurn();
    const std::string before = gameEssentials(game());
    const Bitmap picture = frame->surface();
    const std::string good = frame->session().recordText();
    const size_t computerMove = good.find("move computer");
    ASSERT_NE(computerMove, std::string::npos);
    std::string edited = good;
    edited.replace(computerMove, good.find('\n', computerMove) - computerMove,
                   "move computer runner 7,10");

    const struct {
        const char* name;
        QByteArray bytes; // nothing written for the empty name
        const char* reason;
    } cases[] = {
        {"not a record.vexlo", "hello\n", "line 1: not a Vexlo game record"},
        {"empty.vexlo", "", "line 1: the record is empty"},
        {"edited.vexlo", QByteArray::fromStdString(edited), "the game has \""},
        // Exactly as large as a record may be: read, and refused by what it holds.
        {"1 MiB.vexlo", QByteArray("abcdefg\n").repeated(MAX_RECORD_BYTES / 8),
         "line 1: not a Vexlo game record"},
        {"too large.vexlo", QByteArray("abcdefg\n").repeated(MAX_RECORD_BYTES / 8) + "\n",
         "larger than 1 MiB"},
        {"missing.vexlo", QByteArray(), ""},
        // A FIFO nobody writes: refused at once, where opening it would wait for ever.
        {"pipe.vexlo", QByteArray(), "it is a FIFO (a named pipe), not a game file"},
        // Another system's editor: read as text, refused only for what it says.
        {"bom.vexlo", "\xEF\xBB\xBFvexlo-record 1\r\nnonsense\r\n", "line 2: expected \"started\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = inScratch(QString::fromUtf8(c.name));
        if (QString::fromUtf8(c.name) == QStringLiteral("pipe.vexlo")) {
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else if (QString::fromUtf8(c.name) != QStringLiteral("missing.vexlo")) {
            writeAll(path, c.bytes);
        }
        const size_t shown = boxes.shown.size();
        files.names = {path};
        choose(ID_GAME_OPEN);
        ASSERT_EQ(boxes.shown.size(), shown + 1);
        const QString text = boxes.shown.back().text;
        const QString opening =
            QStringLiteral("Could not open the game %1:\n").arg(QDir::toNativeSeparators(path));
        EXPECT_TRUE(text.startsWith(opening)) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.toStdString();
        EXPECT_GT(text.size(), opening.size()) << "the reason follows";
        EXPECT_EQ(text.count(QLatin1Char('\n')), 1) << "the fault is one line";
        EXPECT_EQ(gameEssentials(game()), before);
        EXPECT_TRUE(frame->surface() == picture);
        EXPECT_EQ(frame->currentLevel(), ID_LEVEL_EXPERT);
    }
    // And the game goes on from where it was.
    humanMovesJammer();
}

// What `vexlo FILE` does once the window shows the title picture.
TEST_F(GameFileFrameTest, AFileOpenedAtStartGoesOnFromItsTurnOrLeavesTheTitlePicture) {
    playToTheSecondTurn();
    const std::string kept = gameEssentials(game());
    const QString path = inScratch(QStringLiteral("started.vexlo"));
    writeAll(path, QByteArray::fromStdString(frame->session().recordText()));
    const QString broken = inScratch(QStringLiteral("broken.vexlo"));
    writeAll(broken, "vexlo-record 1\n");

    for (const bool good : {false, true}) {
        SCOPED_TRACE(good ? "a good record" : "a broken record");
        SimulatedClock otherClock(secondWhereOpeningGoesTo(COMPUTER_TURN));
        ScriptedBoxes otherBoxes;
        CGameFrame started(otherClock, otherBoxes);
        started.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&started));
        const Bitmap title = started.surface();
        EXPECT_EQ(started.openGameFile(good ? path : broken), good);
        if (good) {
            EXPECT_TRUE(otherBoxes.shown.empty());
            EXPECT_EQ(gameEssentials(started.game()), kept);
            EXPECT_TRUE(started.action(ID_GAME_SAVE)->isEnabled());
        } else {
            ASSERT_EQ(otherBoxes.shown.size(), 1u);
            EXPECT_TRUE(
                otherBoxes.shown[0].text.startsWith(QStringLiteral("Could not open the game %1:\n")
                                                        .arg(QDir::toNativeSeparators(broken))));
            EXPECT_TRUE(started.surface() == title) << "the title picture stays";
            EXPECT_EQ(started.game().state.gameActive, 0);
            EXPECT_FALSE(started.action(ID_GAME_SAVE)->isEnabled());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// About and Help Topics

TEST_F(FrameTest, AboutShowsTheAboutBoxOwnedByTheWindow) {
    QWidget* owner = nullptr;
    boxes.onDialog = [&owner](QDialog& dialog) { owner = dialog.parentWidget(); };
    choose(ID_APP_ABOUT);
    EXPECT_EQ(boxes.dialogs, std::vector<QString>{QStringLiteral("About Vexlo")});
    EXPECT_EQ(owner, frame.get());
}

TEST_F(FrameTest, HelpTopicsOpensTheLocalPageOrSaysWhichPathsWereTried) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString program = root.filePath(QStringLiteral("bin/vexlo"));
    frame->setExecutablePath(program);
    std::vector<QUrl> opened;
    bool viewerAnswers = true;
    frame->setUrlOpener([&](const QUrl& url, const std::function<void()>& failed) {
        opened.push_back(url);
        if (!viewerAnswers) {
            failed();
        }
    });

    // Missing: one box naming both places looked in.
    choose(ID_HELP_FINDER);
    ASSERT_EQ(boxes.shown.size(), 1u);
    for (const QString& path : helpFileCandidates(program)) {
        EXPECT_TRUE(boxes.shown[0].text.contains(path)) << path.toStdString();
    }
    EXPECT_TRUE(opened.empty());

    // Present: the desktop's viewer gets the local file.
    const QString page = root.filePath(QStringLiteral("share/vexlo/vexlo.html"));
    QDir().mkpath(QFileInfo(page).absolutePath());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
    file.close();
    choose(ID_HELP_FINDER);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(page));
    EXPECT_EQ(boxes.shown.size(), 1u);

    // No viewer: the box names the page.
    viewerAnswers = false;
    choose(ID_HELP_FINDER);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.contains(page));
}

// ---------------------------------------------------------------------------------------------
// The picture

TEST_F(FrameTest, TheFirstShowPaintsTheWholeStateAndChangesShowAtOnce) {
    // Shown before any game: the title picture on the empty board.
    EXPECT_EQ(differingPixels(screen(), fullRepaintOfCurrentState()), 0);

    newGame();
    EXPECT_EQ(differingPixels(screen(), fullRepaintOfCurrentState()), 0);

    // A single painter's change, without any repaint of the state.
    const QImage before = screen();
    frame->presentation().paintHumanRunner(1, 5);
    const QImage after = screen();
    EXPECT_GT(differingPixels(before, after), 0);
    EXPECT_EQ(differingPixels(after, toImage(frame->surface())), 0);
}

TEST_F(FrameTest, RestoringFromMinimisedRepaintsTheStateInFull) {
    newGame();
    // A trail is drawn but is not part of the state: the full repaint drops it.
    frame->presentation().traceHumanRunnerMove(1, 1, 6);
    ASSERT_GT(differingPixels(screen(), fullRepaintOfCurrentState()), 0);
    frame->showMinimized();
    frame->showNormal();
    EXPECT_EQ(differingPixels(screen(), fullRepaintOfCurrentState()), 0);
}

// ---------------------------------------------------------------------------------------------
// One exchange by mouse on the real timers

TEST_F(FrameTest, OneExchangeByMouseWithTheComputersReplyOnTheRealTimers) {
    newGame();
    ASSERT_EQ(boxes.texts(), std::vector<QString>{qs(HUMAN_WINS_OPENING)});
    ASSERT_EQ(game().state.turn, HUMAN_TURN);

    // Every runner stands behind a jammer at the start.
    click(Qt::RightButton, 3, 1);
    EXPECT_EQ(boxes.shown.back().text, qs(RUNNER_BLOCKED));
    EXPECT_EQ(game().state.board[3][1], HUMAN_RUNNER);

    // Pick a jammer: the pick shows on screen at once.
    const auto [toLane, toSquare] = jammerDestination(2, 2);
    ASSERT_NE(toLane, 0);
    click(Qt::LeftButton, 2, 2);
    EXPECT_EQ(game().state.jammerSelected, 1);
    EXPECT_EQ(differingPixels(screen(), toImage(frame->surface())), 0);

    click(Qt::LeftButton, toLane, toSquare);
    EXPECT_EQ(game().state.board[toLane][toSquare], HUMAN_MOVED_JAMMER);
    EXPECT_EQ(game().state.turn, COMPUTER_TURN);
    EXPECT_TRUE(frame->timerRunning(1));
    EXPECT_TRUE(frame->timerRunning(2));

    // Clicks during the computer's turn change nothing.
    const std::string duringReply = notationOf(game().state.board);
    click(Qt::LeftButton, 3, 2);
    EXPECT_EQ(game().state.jammerSelected, 0);

    ASSERT_TRUE(waitUntil([this] { return game().state.computerMoveCount == 1; }));
    EXPECT_NE(notationOf(game().state.board), duringReply);
    ASSERT_TRUE(waitUntil([this] { return game().state.turn == HUMAN_TURN; }));
    EXPECT_FALSE(frame->timerRunning(1));
    EXPECT_FALSE(frame->timerRunning(2));

    // The player's next die is on screen.
    const QImage shown = screen();
    EXPECT_EQ(differingPixels(shown, toImage(frame->surface())), 0);
    const QImage die = shown.copy(HUMAN_DIE_SLOT.x, HUMAN_DIE_SLOT.y, DIE_SIZE, DIE_SIZE);
    EXPECT_NE(die.pixel(DIE_SIZE / 2, DIE_SIZE / 2) & 0xffffffu, 0u) << "no die shown";
    EXPECT_EQ(boxes.shown.size(), 2u);
}

// A clock whose second moves on only when the window asks how long that takes, so a tied
// opening roll is settled at the next second without a real second's wait.
class SteppedClock final : public Clock {
  public:
    explicit SteppedClock(int32_t start) : second_(start) {}
    int32_t now() override { return second_; }
    int32_t millisecondsToNextSecond() override {
        ++second_;
        return 20;
    }

  private:
    int32_t second_;
};

// The first clock second from 1000 on at which the opening roll is a tie.
int32_t secondOfATiedOpening() {
    for (int32_t t = 1000;; ++t) {
        RecordingPresentation view;
        view.holdWaits = true;
        SimulatedClock clock(t);
        Game game(view, clock);
        game.onNewGame();
        if (!view.held.empty()) {
            return t;
        }
    }
}

TEST(TiedOpeningFrameTest, ATieIsRolledAgainAtTheNextSecondOnTheEventLoop) {
    SteppedClock clock(secondOfATiedOpening());
    ScriptedBoxes boxes;
    CGameFrame frame(clock, boxes);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.action(ID_GAME_NEW)->trigger();
    // A tie shows nothing: the roll is made again once the event loop has waited for the clock.
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_TRUE(waitUntil([&boxes] { return !boxes.shown.empty(); }));
    const QString settled = boxes.shown.front().text;
    EXPECT_TRUE(settled == qs(HUMAN_WINS_OPENING) || settled == qs(COMPUTER_WINS_OPENING))
        << settled.toStdString();
    EXPECT_EQ(frame.game().state.gameActive, 1);
}

// ---------------------------------------------------------------------------------------------
// The keyboard

TEST_F(FrameTest, TheCursorIsDrawnOverThePictureOnlyWhileTheKeyboardIsInUse) {
    newGame();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    const Bitmap surface = frame->surface();
    EXPECT_FALSE(frame->view()->cursor().shown());
    EXPECT_EQ(differingPixels(screen(), toImage(surface)), 0);

    // Space and Return do nothing before the cursor is shown.
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    EXPECT_EQ(game().state.jammerSelected, 0);
    EXPECT_EQ(boxes.shown.size(), 1u);

    key(Qt::Key_Up);
    ASSERT_TRUE(frame->view()->cursor().shown());
    EXPECT_EQ(frame->view()->cursor().square(), 1) << "the first arrow only shows the cursor";
    // The game's picture is untouched; the screen differs from it inside the cursor's cell only.
    EXPECT_TRUE(frame->surface() == surface);
    const Rect cell = cellRects[cellIndex(4, 1)];
    const QImage shown = screen();
    const QRect inCell(cell.left, cell.top, cell.width(), cell.height());
    QImage outside = shown.convertToFormat(QImage::Format_RGB32);
    QImage expected = toImage(surface).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(differingPixels(shown.copy(inCell), expected.copy(inCell)), 0);
    for (QImage* image : {&outside, &expected}) {
        for (int y = inCell.top(); y <= inCell.bottom(); ++y) {
            for (int x = inCell.left(); x <= inCell.right(); ++x) {
                image->setPixel(x, y, 0);
            }
        }
    }
    EXPECT_EQ(differingPixels(outside, expected), 0);

    // Moving it leaves nothing behind.
    cursorTo(2, 2);
    EXPECT_TRUE(frame->surface() == surface);
    // A mouse click hides it, and the screen is the game's picture again.
    click(Qt::RightButton, 3, 1);
    EXPECT_FALSE(frame->view()->cursor().shown());
    EXPECT_EQ(differingPixels(screen(), toImage(frame->surface())), 0);
}

TEST_F(FrameTest, TheCursorOnAHintedCellLeavesHintsMarkWhole) {
    newGame();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    const QImage unhinted = toImage(frame->surface()).convertToFormat(QImage::Format_RGB32);
    choose(ID_GAME_HINT);
    const Move hint = game().state.hintMove;
    ASSERT_NE(hint.fromLane, 0);
    ASSERT_NE(hint.toLane, 0);
    const QImage hinted = toImage(frame->surface()).convertToFormat(QImage::Format_RGB32);
    for (const auto& [lane, square] :
         {std::pair{hint.fromLane, hint.fromSquare}, std::pair{hint.toLane, hint.toSquare}}) {
        SCOPED_TRACE(std::to_string(lane) + "," + std::to_string(square));
        const Rect cell = cellRects[cellIndex(lane, square)];
        const QRect mark(cell.left + HINT_OFFSET.x, cell.top + HINT_OFFSET.y, MARK_SIZE, MARK_SIZE);
        ASSERT_GT(differingPixels(hinted.copy(mark), unhinted.copy(mark)), 0) << "a mark is there";
        cursorTo(lane, square);
        const QImage shown = screen().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(differingPixels(shown.copy(mark), hinted.copy(mark)), 0);
        const QRect inCell(cell.left, cell.top, cell.width(), cell.height());
        EXPECT_GT(differingPixels(shown.copy(inCell), hinted.copy(inCell)), 0)
            << "the cursor shows";
    }
}

TEST_F(FrameTest, SpaceAndReturnActAsTheLeftAndRightButtonOnTheCursorsCell) {
    newGame();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // Return on a runner behind its jammer: the right button's refusal.
    cursorTo(3, 1);
    key(Qt::Key_Return);
    EXPECT_EQ(boxes.shown.back().text, qs(RUNNER_BLOCKED));
    // Space on the runner: the left button's refusal, in the keyboard's words; the mouse's left
    // button on the same runner still names the mouse.
    key(Qt::Key_Space);
    EXPECT_EQ(boxes.shown.back().text, qs(PRESS_RETURN_TO_MOVE));
    click(Qt::LeftButton, 3, 1);
    EXPECT_EQ(boxes.shown.back().text, qs(USE_RIGHT_BUTTON));

    // Space on a jammer picks it, Space on a cell it reaches moves it there.
    const auto [toLane, toSquare] = jammerDestination(2, 2);
    ASSERT_NE(toLane, 0);
    cursorTo(2, 2);
    key(Qt::Key_Space);
    EXPECT_EQ(game().state.jammerSelected, 1);
    EXPECT_EQ(game().state.selectedJammerCell, cellIndex(2, 2));
    cursorTo(toLane, toSquare);
    key(Qt::Key_Space);
    EXPECT_EQ(game().state.board[toLane][toSquare], HUMAN_MOVED_JAMMER);
    EXPECT_EQ(game().state.turn, COMPUTER_TURN);
}

// A whole game with the keyboard alone: Ctrl+N, then each of the player's moves with the arrow
// keys, Space and Return (the Hint adviser's move), the computer replying in between, and the
// final question answered.
TEST_F(FrameTest, AWholeGameCanBePlayedWithTheKeyboardAlone) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(game().state.gameActive, 1);
    boxes.answers.push_back(false);
    int32_t humanMoves = 0;
    for (int32_t turn = 0; turn < 1000 && game().state.gameActive == 1; ++turn) {
        if (game().state.turn != HUMAN_TURN) {
            frame->stopTimer(1);
            frame->stopTimer(2);
            for (int period = 0; period < 5 && game().state.gameActive == 1; ++period) {
                arranged().onTimer(1);
                arranged().onTimer(2);
            }
            continue;
        }
        // The move the Hint adviser gives, as a player following the hints would make it.
        const Move move = frame->opponent().adviseHumanMove(game().state, arranged().state);
        ASSERT_NE(move.fromLane, 0) << "the turn would have passed";
        const int32_t piece = game().state.board[move.fromLane][move.fromSquare];
        cursorTo(move.fromLane, move.fromSquare);
        if (piece == HUMAN_RUNNER) {
            key(Qt::Key_Return);
        } else {
            key(Qt::Key_Space);
            cursorTo(move.toLane, move.toSquare);
            key(Qt::Key_Space);
        }
        ASSERT_TRUE(game().state.turn == COMPUTER_TURN || game().state.gameActive == 0)
            << "the keys made no move";
        ++humanMoves;
    }
    EXPECT_EQ(game().state.gameActive, 0);
    EXPECT_GT(humanMoves, 5);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().caption, qs(GAME_OVER_CAPTION));
    EXPECT_TRUE(boxes.answers.empty());
}

// Every shortcut is live exactly when its item is enabled, also after a turn that changed the
// enabling on the real timers with no menu opened in between.
TEST_F(FrameTest, ShortcutsRunTheirCommandsUnderTheItemsEnablingRules) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    key(Qt::Key_H, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(game().state.hintMove.isNone());
    EXPECT_TRUE(boxes.shown.empty());

    key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(boxes.texts(), std::vector<QString>{qs(HUMAN_WINS_OPENING)});
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game().state.turn, HUMAN_TURN) << "no Undo in the first turn";
    key(Qt::Key_H, Qt::ControlModifier);
    EXPECT_FALSE(game().state.hintMove.isNone());

    humanMovesJammer();
    const std::string moved = notationOf(game().state.board);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(notationOf(game().state.board), moved) << "no Undo during the computer's turn";
    ASSERT_TRUE(waitUntil([this] { return game().state.turn == HUMAN_TURN; }));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game().state.turn, HUMAN_TURN);
    EXPECT_FALSE(game().undoEnabled()) << "Undo ran";

    std::vector<QUrl> opened;
    frame->setUrlOpener(
        [&](const QUrl& url, const std::function<void()>& /*failed*/) { opened.push_back(url); });
    key(Qt::Key_F1);
    EXPECT_EQ(opened.size() + boxes.shown.size(), 2u) << "Help Topics ran";

    boxes.answers.push_back(true);
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(boxes.shown.back().caption, qs(QUIT_CAPTION));
    EXPECT_FALSE(frame->isVisible());
}

// ---------------------------------------------------------------------------------------------
// Exit and the close box

class ComputerFirstFrameTest : public FrameTest {
  protected:
    void SetUp() override {
        clock.set(secondWhereOpeningGoesTo(COMPUTER_TURN));
        open();
    }
};

TEST_F(ComputerFirstFrameTest, ExitAnsweredNoLeavesTheGameAndItsTimersRunning) {
    newGame();
    ASSERT_EQ(boxes.texts(), std::vector<QString>{qs(COMPUTER_WINS_OPENING)});
    ASSERT_TRUE(frame->timerRunning(1));

    boxes.answers.push_back(false);
    choose(ID_GAME_EXIT);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, qs(QUIT_QUESTION));
    EXPECT_EQ(boxes.shown[1].caption, qs(QUIT_CAPTION));
    EXPECT_TRUE(boxes.shown[1].question);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(game().state.gameActive, 1);
    EXPECT_TRUE(frame->timerRunning(1));
    EXPECT_TRUE(frame->timerRunning(2));
    // The computer's turn goes on to its end.
    EXPECT_TRUE(waitUntil([this] { return game().state.turn == HUMAN_TURN; }));
}

TEST_F(ComputerFirstFrameTest, TheCloseBoxClosesAtOnceDuringAGame) {
    newGame();
    ASSERT_TRUE(frame->timerRunning(1));
    const size_t boxesBefore = boxes.shown.size();
    // Through the native window, as the window manager delivers it.
    frame->windowHandle()->close();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(boxes.shown.size(), boxesBefore) << "the close box asks nothing";
    EXPECT_FALSE(frame->timerRunning(1));
    EXPECT_FALSE(frame->timerRunning(2));
}

TEST_F(ComputerFirstFrameTest, ExitAnsweredYesStopsTheTurnAndCloses) {
    newGame();
    boxes.answers.push_back(true);
    choose(ID_GAME_EXIT);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(frame->timerRunning(1));
    EXPECT_FALSE(frame->timerRunning(2));
}

TEST_F(FrameTest, ExitWithoutAGameClosesWithoutAsking) {
    choose(ID_GAME_EXIT);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

// The real boxes: while one is open the computer's turn goes on behind it and the board takes no
// click; each box is answered with its own button.
class RealBoxesFrameTest : public FrameTest {
  protected:
    ModalMessageBoxes realBoxes;

    void SetUp() override {
        frame = std::make_unique<CGameFrame>(clock, realBoxes);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override { frame.reset(); }

    // Once the next modal box is open, runs `whileOpen` inside its loop, then presses `button`.
    void answerNextBox(QMessageBox::StandardButton button,
                       std::function<void(QMessageBox&)> whileOpen = {}) {
        QTimer::singleShot(0, frame.get(), [button, whileOpen] {
            QMessageBox* box = nullptr;
            const bool opened = waitUntil([&box] {
                box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return box != nullptr;
            });
            ASSERT_TRUE(opened) << "no box opened";
            if (whileOpen) {
                whileOpen(*box);
            }
            box->button(button)->click();
        });
    }
};

TEST_F(RealBoxesFrameTest, BehindAnOpenBoxTheTimersTickAndTheBoardTakesNoClick) {
    answerNextBox(QMessageBox::Ok, [](QMessageBox& box) {
        EXPECT_EQ(box.text(), qs(HUMAN_WINS_OPENING)) << "line break and nine spaces kept";
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Vexlo"));
    });
    choose(ID_GAME_NEW);
    ASSERT_EQ(game().state.turn, HUMAN_TURN);

    // A refused click opens a box; a click on a jammer while it is open does not pick it.
    answerNextBox(QMessageBox::Ok, [this](QMessageBox& box) {
        EXPECT_EQ(box.text(), qs(USE_RIGHT_BUTTON));
        click(Qt::LeftButton, 2, 2);
        EXPECT_EQ(game().state.jammerSelected, 0);
    });
    click(Qt::LeftButton, 3, 1);
    EXPECT_EQ(game().state.jammerSelected, 0);

    humanMovesJammer();
    ASSERT_TRUE(frame->timerRunning(1));

    // Exit during the computer's turn: the question stays open while the turn ticks on.
    answerNextBox(QMessageBox::No, [this](QMessageBox& box) {
        EXPECT_EQ(box.text(), qs(QUIT_QUESTION));
        EXPECT_EQ(box.windowTitle(), qs(QUIT_CAPTION));
        EXPECT_TRUE(waitUntil([this] { return game().state.timer1Ticks >= 2; }));
    });
    choose(ID_GAME_EXIT);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(game().state.gameActive, 1);
    EXPECT_GE(game().state.timer1Ticks, 2);
    EXPECT_TRUE(waitUntil([this] { return game().state.turn == HUMAN_TURN; }));
}

} // namespace
} // namespace vexlo
