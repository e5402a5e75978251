// SPDX-License-Identifier: GPL-3.0-or-later
// The review's window on the desktop: Review Game in the Game menu follows the game's moves, opens
// a window of its own beside the board that shows the session's review picture, and its buttons,
// keys and chart step through the moves.

#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "app/game_frame.h"
#include "app/image_conversion.h"
#include "app/message_boxes.h"
#include "app/review_window.h"
#include "core/clock.h"
#include "core/menu.h"
#include "opening_seconds.h"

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

// Five moves, ending on the player's turn.
constexpr const char* GAME = "vexlo-record 1\n"
                             "started 1970-02-16T07:12:01Z\n"
                             "level intermediate\n"
                             "opening 2 1\n"
                             "roll computer 2\n"
                             "move computer jammer 3,9 1,7\n"
                             "roll human 5\n"
                             "move human jammer 2,2 7,7\n"
                             "roll computer 6\n"
                             "move computer runner 3,10\n"
                             "roll human 2\n"
                             "move human jammer 4,2 2,4\n"
                             "roll computer 1\n"
                             "move computer jammer 4,9 3,8\n"
                             "roll human 2\n"
                             "end\n";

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
    // The record goes straight into the session, past the frame's own Open command, so nothing has
    // refreshed the menu yet. The last roll in the record has no move after it and so adds no step
    // to the review.
    ASSERT_TRUE(frame.session().openRecord(GAME, error)) << error;
    // The Game menu reads its enabling as it opens.
    frame.menu(0)->aboutToShow();
    EXPECT_TRUE(review->isEnabled());
    review->trigger();
    ReviewWindow* window = frame.reviewWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The cast gives both sides of the comparison a common pointer type.
    EXPECT_NE(window, static_cast<QWidget*>(&frame));
    EXPECT_TRUE(window->isWindow()) << "a window of its own";
    EXPECT_FALSE(window->isModal());
    const Session& session = frame.session();
    EXPECT_EQ(session.review().current(), 0);

    // The picture shown is the session's, pixel for pixel.
    const auto shown = [&] {
        // Both pictures are brought to RGB32 before they are compared, because images of different
        // formats do not compare equal even when their pixels look the same.
        return window->picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(shown(), toImage(session.reviewPicture()).convertToFormat(QImage::Format_RGB32));

    struct Step {
        const char* what;
        std::function<void()> act;
        int32_t shows;
    };
    // The steps share one window and build on each other, so their order matters: current() goes
    // 0, 1, 4, 3, 0, 4, 3, 0, 1, 4. Every step ends on another move than it began on, so an input
    // that does nothing is noticed.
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
             // The point lies just inside the chart's right edge, in the column of the fifth move,
             // which is index 4.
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
        // The description counts from 1 while current() counts from 0: after End, step.shows is 4
        // and the text must begin with "Move 5 of 5".
        EXPECT_TRUE(window->picture()->accessibleDescription().startsWith(moveOf))
            << step.what << ": " << window->picture()->accessibleDescription().toStdString();
    }
    window->close();
    // Closing the window must also end the review in the session, not just hide the picture.
    EXPECT_FALSE(session.reviewOpen());
    EXPECT_EQ(boxes.shown, 0);
}

} // namespace
} // namespace vexlo
