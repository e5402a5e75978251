// SPDX-License-Identifier: GPL-3.0-or-later
// The review's window on the desktop: Review Game in the Game menu follows the game's moves, opens
// a window of its own beside the board that shows the session's review picture, and its buttons,
// keys and chart step through the moves.

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "app/game_frame.h"
#include "app/image_conversion.h"
#include "app/message_boxes.h"
#include "app/review_placement.h"
#include "app/review_window.h"
#include "core/board.h"
#include "core/clock.h"
#include "core/menu.h"
#include "opening_seconds.h"
#include "review_game.h"

namespace vexlo {
namespace {

// Stands in for the real boxes so that no modal box can hold up the test. Messages and questions
// are counted and questions are answered No; dialogs are dropped without being counted.
class QuietBoxes final : public MessageBoxes {
  public:
    int32_t shown = 0;
    void showMessage(QWidget*, const QString&) override { ++shown; }
    bool askYesNo(QWidget*, const QString&, const QString&) override {
        ++shown;
        return false;
    }
    void runDialog(QDialog&) override {}
};

constexpr const char* GAME = testing::FIVE_MOVE_GAME;

TEST(ReviewWindowTest, ReviewGameOpensAWindowThatStepsByButtonKeyAndChart) {
    SimulatedClock clock(testing::secondWhereOpeningGoesTo(HUMAN_TURN));
    QuietBoxes boxes;
    CGameFrame frame(clock, boxes);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QAction* review = frame.action(ID_GAME_REVIEW);
    ASSERT_NE(review, nullptr);
    EXPECT_FALSE(review->isEnabled()) << "no game yet";

    std::string error;
    ASSERT_TRUE(frame.session().openRecord(GAME, error)) << error;
    // The Game menu reads its enabling as it opens.
    frame.menu(0)->aboutToShow();
    EXPECT_TRUE(review->isEnabled());
    review->trigger();
    // The analysis runs on the event loop, its progress shown meanwhile.
    EXPECT_NE(frame.progressDialog(), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(frame.reviewWindow() != nullptr, 20000);
    EXPECT_EQ(frame.progressDialog(), nullptr);
    ReviewWindow* window = frame.reviewWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_NE(window, static_cast<QWidget*>(&frame));
    EXPECT_TRUE(window->isWindow()) << "a window of its own";
    EXPECT_FALSE(window->isModal());
    const Session& session = frame.session();
    EXPECT_EQ(session.review().current(), 0);

    // The picture shown is the session's, pixel for pixel.
    const auto shown = [&] {
        return window->picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(shown(), toImage(session.reviewPicture()).convertToFormat(QImage::Format_RGB32));

    struct Step {
        const char* what;
        std::function<void()> act;
        int32_t shows;
    };
    const Step steps[] = {
        {"Right", [&] { QTest::keyClick(window, Qt::Key_Right); }, 1},
        {"End", [&] { QTest::keyClick(window, Qt::Key_End); }, 4},
        {"Left", [&] { QTest::keyClick(window, Qt::Key_Left); }, 3},
        {"Home", [&] { QTest::keyClick(window, Qt::Key_Home); }, 0},
        {"Last", [&] { window->button(ReviewStep::Last)->click(); }, 4},
        {"Previous", [&] { window->button(ReviewStep::Previous)->click(); }, 3},
        {"First", [&] { window->button(ReviewStep::First)->click(); }, 0},
        {"Next", [&] { window->button(ReviewStep::Next)->click(); }, 1},
        {"the chart's last column",
         [&] {
             QTest::mouseClick(window->picture(), Qt::LeftButton, {},
                               QPoint(REVIEW_CHART.right - 2, REVIEW_CHART.top + 5));
         },
         4},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(session.review().current(), step.shows) << step.what;
        EXPECT_EQ(shown(), toImage(session.reviewPicture()).convertToFormat(QImage::Format_RGB32))
            << step.what;
        // A screen reader hears the move shown.
        const QString moveOf = QStringLiteral("Move %1 of 5").arg(step.shows + 1);
        EXPECT_TRUE(window->picture()->accessibleDescription().startsWith(moveOf))
            << step.what << ": " << window->picture()->accessibleDescription().toStdString();
    }
    // The game's shortcuts hold in the review's window too.
    for (const int32_t id : {ID_GAME_NEW, ID_GAME_HINT, ID_GAME_UNDO}) {
        EXPECT_TRUE(window->actions().contains(frame.action(id))) << id;
    }
    // Escape closes it, as its Close button does.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(session.reviewOpen());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(boxes.shown, 0);
}

TEST(ReviewWindowTest, TheAnalysisShowsItsProgressAndItsCancelOpensNoReview) {
    SimulatedClock clock(testing::secondWhereOpeningGoesTo(HUMAN_TURN));
    QuietBoxes boxes;
    CGameFrame frame(clock, boxes);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    std::string error;
    ASSERT_TRUE(frame.session().openRecord(GAME, error)) << error;
    frame.menu(0)->aboutToShow();
    frame.action(ID_GAME_REVIEW)->trigger();
    QProgressDialog* progress = frame.progressDialog();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(progress->isModal()) << "the board and the menu stay the player's";
    EXPECT_EQ(progress->maximum(), 5);
    EXPECT_EQ(progress->value(), 0);
    frame.menu(0)->aboutToShow();
    EXPECT_FALSE(frame.action(ID_GAME_REVIEW)->isEnabled()) << "while it analyses";
    EXPECT_TRUE(frame.action(ID_GAME_NEW)->isEnabled());
    const QList<QPushButton*> buttons = progress->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), QStringLiteral("Cancel"));
    buttons.front()->click();
    // The slice already asked for finds nothing to do.
    QTest::qWait(100);
    EXPECT_EQ(frame.progressDialog(), nullptr);
    EXPECT_FALSE(frame.session().analysing());
    EXPECT_EQ(frame.reviewWindow(), nullptr);
    EXPECT_FALSE(frame.session().reviewOpen());
    frame.menu(0)->aboutToShow();
    EXPECT_TRUE(frame.action(ID_GAME_REVIEW)->isEnabled());
    EXPECT_EQ(boxes.shown, 0);
}

// Yes to every question, as a player who wants another game at once.
class YesBoxes final : public MessageBoxes {
  public:
    QStringList captions;
    void showMessage(QWidget*, const QString&) override {}
    bool askYesNo(QWidget*, const QString&, const QString& caption) override {
        captions.push_back(caption);
        return true;
    }
    void runDialog(QDialog&) override {}
};

std::string fileText(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll().toStdString();
}

// The player wins, says Yes to another game, and Review Game in the new one, before its first
// move, shows the game just won in the review's window.
TEST(ReviewWindowTest, AfterAYesToAnotherGameReviewGameShowsTheGameJustEnded) {
    SimulatedClock clock(testing::secondWhereOpeningGoesTo(HUMAN_TURN));
    YesBoxes boxes;
    CGameFrame frame(clock, boxes);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    Session& session = frame.session();
    std::string error;
    ASSERT_TRUE(
        session.openRecord(fileText(VEXLO_SOURCE_DIR "/tests/games/one_move_to_win.vexlo"), error))
        << error;
    const int32_t moves = session.game().record.moves() + 1;
    session.onRightClick(cellIndex(6, 10)); // the last runner home
    ASSERT_EQ(boxes.captions, QStringList{QStringLiteral("Game Over")});
    ASSERT_EQ(session.game().state.gameActive, 1) << "another game";
    EXPECT_EQ(session.game().state.turn, HUMAN_TURN);

    QAction* review = frame.action(ID_GAME_REVIEW);
    frame.menu(0)->aboutToShow();
    ASSERT_TRUE(review->isEnabled()) << "the game just ended, though the new one has no move";
    review->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(frame.reviewWindow() != nullptr, 20000);
    ReviewWindow* window = frame.reviewWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(session.review().moveCount(), moves);
    QTest::keyClick(window, Qt::Key_End);
    EXPECT_TRUE(window->picture()->accessibleDescription().startsWith(
        QStringLiteral("Move %1 of %1").arg(moves)))
        << window->picture()->accessibleDescription().toStdString();
    EXPECT_EQ(window->picture()->grab().toImage().convertToFormat(QImage::Format_RGB32),
              toImage(session.reviewPicture()).convertToFormat(QImage::Format_RGB32));
    // The new game goes on beside it.
    frame.menu(0)->aboutToShow();
    EXPECT_TRUE(frame.action(ID_GAME_HINT)->isEnabled());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(session.reviewOpen());
}

// The move shown is in words under the picture, for every player, and the same words reach a
// screen reader: in the fixture the player's first move was Hint's advice, and Master would have
// moved the jammer elsewhere; the computer's reply has only the move played.
TEST(ReviewWindowTest, TheWordsUnderThePictureNameTheMovePlayedMastersAndHintsAdvice) {
    SimulatedClock clock(testing::secondWhereOpeningGoesTo(HUMAN_TURN));
    QuietBoxes boxes;
    CGameFrame frame(clock, boxes);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    Session& session = frame.session();
    std::string error;
    ASSERT_TRUE(
        session.openRecord(fileText(VEXLO_SOURCE_DIR "/tests/games/followed_hint.vexlo"), error))
        << error;
    frame.menu(0)->aboutToShow();
    frame.action(ID_GAME_REVIEW)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(frame.reviewWindow() != nullptr, 20000);
    ReviewWindow* window = frame.reviewWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QLabel* words = window->moveWords();
    ASSERT_NE(words, nullptr);
    const QImage pictureBefore = window->picture()->grab().toImage();

    struct Case {
        Qt::Key key;
        const char* shown;
    };
    const Case cases[] = {
        {Qt::Key_Home, "You moved a jammer from lane 2, square 2 to lane 1, square 1.\n"
                       "Master's move: the jammer from lane 2, square 2 to lane 1, square 3.\n"
                       "This was Hint's advice."},
        {Qt::Key_Right, "The computer moved a jammer from lane 2, square 9 to lane 6, square 5."},
        {Qt::Key_Left, "You moved a jammer from lane 2, square 2 to lane 1, square 1.\n"
                       "Master's move: the jammer from lane 2, square 2 to lane 1, square 3.\n"
                       "This was Hint's advice."},
    };
    for (const Case& c : cases) {
        QTest::keyClick(window, c.key);
        EXPECT_EQ(words->text().toStdString(), c.shown);
        EXPECT_TRUE(words->isVisible());
        EXPECT_TRUE(window->picture()->geometry().bottom() < words->geometry().top())
            << "under the picture";
        EXPECT_GE(words->height(), 3 * words->fontMetrics().lineSpacing()) << "all three lines";
        // A screen reader hears the same sentences after the move's line, the picture's words
        // as sentences.
        const QString description = window->picture()->accessibleDescription();
        const QStringList lines = description.split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 2);
        EXPECT_TRUE(lines[0].contains(QRegularExpression(
            QStringLiteral("^Move [12] of 2: (You, die 1, good move \\([0-9.]+ points lost\\)|"
                           "Computer, die 4)\\.$"))))
            << lines[0].toStdString();
        EXPECT_TRUE(description.contains(words->text())) << description.toStdString();
        EXPECT_FALSE(description.contains(QStringLiteral("  "))) << description.toStdString();
    }
    // The picture itself is as it was: the words are beside it, not in it.
    QTest::keyClick(window, Qt::Key_Home);
    EXPECT_EQ(window->picture()->grab().toImage(), pictureBefore);
    EXPECT_EQ(window->picture()->grab().toImage().convertToFormat(QImage::Format_RGB32),
              toImage(session.reviewPicture()).convertToFormat(QImage::Format_RGB32));
    QTest::keyClick(window, Qt::Key_Escape);
}

// The main window's frame at its usual place, and the review's frame, as openbox draws them.
constexpr QRect BOARD(80, 65, 642, 494);
constexpr QSize REVIEW(654, 686);

TEST(ReviewPlacement, BesideTheBoardWhereTheAreaHoldsItElseMovedIntoIt) {
    struct Case {
        const char* screen;
        QRect board;
        QSize review;
        QRect available;
        QPoint expected;
    };
    const Case cases[] = {
        {"wide: right of the board", BOARD, REVIEW, QRect(0, 0, 1920, 1080), QPoint(730, 65)},
        {"1280 x 1024: moved left over the board", BOARD, REVIEW, QRect(0, 0, 1280, 1024),
         QPoint(626, 65)},
        {"1024 x 768: moved left", BOARD, REVIEW, QRect(0, 0, 1024, 768), QPoint(370, 65)},
        {"1024 x 700 with a panel on top: as high as the area", BOARD, REVIEW,
         QRect(0, 32, 1024, 700), QPoint(370, 46)},
        {"board moved right: left of it", QRect(1300, 65, 642, 494), REVIEW,
         QRect(0, 0, 1920, 1080), QPoint(638, 65)},
        {"a dock on the left: right of the board still", BOARD, REVIEW, QRect(64, 0, 1856, 1080),
         QPoint(730, 65)},
        {"640 x 480: the corner of the area, larger than it", QRect(0, 0, 642, 484), REVIEW,
         QRect(0, 0, 640, 480), QPoint(0, 0)},
        {"a second screen on the right", QRect(1280 + 80, 65, 642, 494), REVIEW,
         QRect(1280, 0, 1280, 1024), QPoint(1280 + 626, 65)},
    };
    for (const Case& c : cases) {
        const QPoint at = reviewFramePosition(c.board, c.review, c.available);
        EXPECT_EQ(at, c.expected) << c.screen << ": " << at.x() << "," << at.y();
        const QRect placed(at, c.review);
        if (c.review.width() <= c.available.width() && c.review.height() <= c.available.height()) {
            EXPECT_TRUE(c.available.contains(placed)) << c.screen;
        }
        EXPECT_TRUE(c.available.contains(placed.topLeft())) << c.screen;
        if (placed.left() > c.board.right()) {
            EXPECT_GE(placed.left() - c.board.right() - 1, REVIEW_GAP) << c.screen;
        }
    }
}

} // namespace
} // namespace vexlo
