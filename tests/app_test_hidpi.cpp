// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen of twice the density: the picture is scaled with sharp pixels and
// mouse positions still land on the cells they point at.

#include <QTest>
#include <gtest/gtest.h>

#include "app/board_view.h"
#include "app/game_frame.h"
#include "app/message_boxes.h"
#include "core/clock.h"
#include "tests/arranged_game.h"

namespace vexlo {
namespace {

class CollectingBoxes final : public MessageBoxes {
  public:
    std::vector<QString> texts;
    void showMessage(QWidget*, const QString& text) override { texts.push_back(text); }
    bool askYesNo(QWidget*, const QString& text, const QString&) override {
        texts.push_back(text);
        return false;
    }
    void runDialog(QDialog&) override {}
};

class HighDensityFrame : public ::testing::Test {
  protected:
    SimulatedClock clock{1000};
    CollectingBoxes boxes;
    CGameFrame frame{clock, boxes};

    void SetUp() override {
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        if (frame.view()->devicePixelRatioF() != 2.0) {
            GTEST_SKIP() << "the platform did not take the scale factor";
        }
    }
};

TEST_F(HighDensityFrame, EachLayoutPixelIsShownAsASharpTwoByTwoBlock) {
    frame.onCommand(ID_GAME_NEW);
    const QImage shown = frame.view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(2 * CLIENT_WIDTH, 2 * CLIENT_HEIGHT));
    const Bitmap& surface = frame.surface();
    int64_t wrong = 0;
    for (int32_t y = 0; y < shown.height(); ++y) {
        for (int32_t x = 0; x < shown.width(); ++x) {
            wrong += shown.pixel(x, y) != (0xff000000u | surface.pixel(x / 2, y / 2)) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(HighDensityFrame, AClickLandsOnTheCellUnderThePointer) {
    frame.onCommand(ID_GAME_NEW);
    Game& game = testing::arrange(frame.game());
    // Whoever won the opening roll, the human is to move.
    frame.stopTimer(1);
    frame.stopTimer(2);
    game.state.turn = HUMAN_TURN;
    // A left click on a human runner is refused with its own message, so it shows which cell
    // the click reached.
    const Rect& r = cellRects[cellIndex(5, 1)];
    const QPoint inView(r.left + 3, r.bottom - 3);
    boxes.texts.clear();
    QTest::mouseClick(frame.windowHandle(), Qt::LeftButton, {},
                      frame.view()->mapTo(&frame, inView));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], QString::fromStdString(USE_RIGHT_BUTTON));
    // One cell up is a jammer: it is picked.
    const Rect& above = cellRects[cellIndex(5, 2)];
    QTest::mouseClick(frame.windowHandle(), Qt::LeftButton, {},
                      frame.view()->mapTo(&frame, QPoint(above.left + 3, above.top + 3)));
    EXPECT_EQ(game.state.jammerSelected, 1);
    EXPECT_EQ(game.state.selectedJammerCell, cellIndex(5, 2));
}

} // namespace
} // namespace vexlo
