// SPDX-License-Identifier: GPL-3.0-or-later
// The window as Qt's accessibility shows it to a screen reader, without one: the board view's
// table of cells named by what they hold, the cursor's cell focused and selected, the panel's
// values and the status line's sentences as the game goes on. The events a listening reader is
// sent need a platform that has one: tests/desktop_screen_reader_test.py reads them through
// AT-SPI on a real display.

#include <QAccessible>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/board_view.h"
#include "app/game_frame.h"
#include "app/message_boxes.h"
#include "app/spoken_board.h"
#include "core/clock.h"
#include "core/menu.h"
#include "opening_seconds.h"
#include "qt_test_support.h"
#include "ui/layout.h"

namespace vexlo {
namespace {

// Each test drives a shown CGameFrame with command ids and key clicks, then reads the result back
// through the QAccessibleInterface tree of its view, so roles, names and states are checked as a
// client of the accessibility API gets them. The fixture holds the clock, the box recorder and the
// frame built from both, and the clock is set so that the player has the first turn after
// ID_GAME_NEW. The box recorder returns at once where a modal box would hold up the test.
// Sentences are compared with frame->spoken().said(), the list behind the status line.
class SilentBoxes final : public MessageBoxes {
  public:
    // One entry for each message in the order shown; comparing the size before and after a key
    // proves that exactly one box opened.
    std::vector<QString> messages;
    void showMessage(QWidget*, const QString& text) override { messages.push_back(text); }
    // The answer is No whatever is asked, so a command that needs a Yes goes no further in these
    // tests.
    bool askYesNo(QWidget*, const QString&, const QString&) override { return false; }
    void runDialog(QDialog&) override {}
};

class BoardAccessibility : public ::testing::Test {
  protected:
    // Declared before the frame because members are destroyed in reverse order: the frame goes
    // first, while the clock and boxes it was given still exist.
    SimulatedClock clock{testing::secondWhereOpeningGoesTo(HUMAN_TURN)};
    SilentBoxes boxes;
    std::unique_ptr<CGameFrame> frame;

    // Waits until the window is exposed, since the tests use screen positions. A failed assertion
    // here keeps the test body from running.
    void SetUp() override {
        frame = std::make_unique<CGameFrame>(clock, boxes);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    // Qt caches one interface per object and owns it, so the pointer can be asked for repeatedly
    // and must not be deleted.
    QAccessibleInterface* board() { return QAccessible::queryAccessibleInterface(frame->view()); }
    QAccessibleInterface* table() { return board()->child(0); }
    // Rows run from the top down and count from 0, while squares count from 1 at the bottom. Lane
    // 2, square 1 is row 10 - 1 = 9, column 1; lane 4, square 10 is row 0, column 3.
    QAccessibleInterface* cell(int32_t lane, int32_t square) {
        return table()->tableInterface()->cellAt(SQUARES - square, lane - 1);
    }
    QString name(int32_t lane, int32_t square) {
        return cell(lane, square)->text(QAccessible::Name);
    }
    // Sent straight to the view, so it works even when the window does not have the keyboard
    // focus.
    void key(Qt::Key k) { QTest::keyClick(frame->view(), k); }
};

TEST_F(BoardAccessibility, TheBoardIsATableOfItsCellsNamedByWhatTheyHold) {
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(board()->role(), QAccessible::Pane);
    ASSERT_EQ(board()->childCount(), 8);
    // A grouping that answers as a table: a reader reads the one cell the cursor reaches, where
    // in a table it would read the whole row at each step up or down.
    ASSERT_EQ(table()->role(), QAccessible::Grouping);
    QAccessibleTableInterface* cells = table()->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 10);
    EXPECT_EQ(cells->columnCount(), 8);
    ASSERT_EQ(table()->childCount(), CELL_COUNT);

    frame->onCommand(ID_GAME_NEW);
    // Every cell once, in the table's rows as drawn, square 10 at the top; each knows its place,
    // its table and its rectangle on the screen.
    for (int32_t lane = 1; lane <= LANES; ++lane) {
        for (int32_t square = 1; square <= SQUARES; ++square) {
            QAccessibleInterface* c = cell(lane, square);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->role(), QAccessible::Cell);
            EXPECT_EQ(table()->indexOfChild(c), (SQUARES - square) * LANES + lane - 1);
            EXPECT_EQ(c->parent(), table());
            EXPECT_EQ(c->tableCellInterface()->rowIndex(), SQUARES - square);
            EXPECT_EQ(c->tableCellInterface()->columnIndex(), lane - 1);
            const Rect r = cellRect(lane, square);
            const QPoint centre = frame->view()->mapToGlobal(QPoint(r.left + 5, r.top + 5));
            EXPECT_EQ(table()->childAt(centre.x(), centre.y()), c);
            EXPECT_TRUE(
                name(lane, square)
                    .startsWith(QStringLiteral("lane %1, square %2: ").arg(lane).arg(square)))
                << name(lane, square).toStdString();
        }
    }
    // On the player's turn a cell says what the die allows there too.
    EXPECT_EQ(name(2, 1), QStringLiteral("lane 2, square 1: your runner, blocked"));
    EXPECT_TRUE(name(7, 2).startsWith(QStringLiteral("lane 7, square 2: a jammer")));
    EXPECT_EQ(name(4, 10), QStringLiteral("lane 4, square 10: the computer's runner"));
    EXPECT_EQ(name(8, 5), QStringLiteral("lane 8, square 5: empty"));

    // The panel's values and the status line, which has said the opening and the roll.
    const int32_t die = frame->game().state.die + 1;
    QStringList values;
    for (int32_t i = 1; i <= 6; ++i) {
        values.append(board()->child(i)->text(QAccessible::Name));
    }
    EXPECT_EQ(values.mid(0, 4),
              (QStringList{QStringLiteral("Your die: %1").arg(die),
                           QStringLiteral("The computer's die: none"),
                           QStringLiteral("Your home: 0 of 6 runners"),
                           QStringLiteral("The computer's home: 0 of 6 runners")}));
    EXPECT_EQ(board()->child(1)->valueInterface()->currentValue().toInt(), die);
    QAccessibleInterface* status = board()->child(7);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    const QStringList said{QStringLiteral("You win the opening roll. Your move!"),
                           QStringLiteral("You rolled %1.").arg(die)};
    EXPECT_EQ(frame->spoken().said(), said);
    EXPECT_EQ(status->text(QAccessible::Name), said.last());
    EXPECT_EQ(status->textInterface()->text(0, status->textInterface()->characterCount()),
              said.join(QLatin1Char('\n')));
}

TEST_F(BoardAccessibility, TheCursorsCellIsSelectedAndARefusalIsSaid) {
    frame->onCommand(ID_GAME_NEW);
    key(Qt::Key_Up); // shows the cursor where it starts
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    const QString at = name(5, 2);
    EXPECT_TRUE(at.startsWith(QStringLiteral("lane 5, square 2: a jammer"))) << at.toStdString();
    EXPECT_TRUE(cell(5, 2)->state().selected);
    EXPECT_FALSE(cell(4, 1)->state().selected);
    EXPECT_EQ(table()->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{cell(5, 2)});
    if (frame->view()->hasFocus()) {
        EXPECT_TRUE(cell(5, 2)->state().focused);
        EXPECT_EQ(board()->focusChild(), cell(5, 2));
    }
    // A refusal is said as its box opens, its lines made one.
    for (int32_t i = 0; i < 8; ++i) {
        key(Qt::Key_Up);
    }
    EXPECT_EQ(name(5, 10), QStringLiteral("lane 5, square 10: the computer's runner"));
    const size_t before = boxes.messages.size();
    key(Qt::Key_Space);
    ASSERT_EQ(boxes.messages.size(), before + 1);
    EXPECT_EQ(frame->spoken().said().last(),
              QStringLiteral("Please select a jammer or one of your own runners to move"));
}

TEST_F(BoardAccessibility, AMoveByKeysIsSaidAndItsCellsAreRenamed) {
    frame->onCommand(ID_QUICK);
    frame->onCommand(ID_GAME_NEW);
    // Hint names the move to play; the keys play it.
    frame->onCommand(ID_GAME_HINT);
    const Move hint = frame->game().state.hintMove;
    ASSERT_NE(hint.fromLane, 0);
    // The cell says what the die allows there, in the browser's words, and Hint's mark.
    EXPECT_TRUE(name(hint.fromLane, hint.fromSquare)
                    .contains(QRegularExpression(QStringLiteral(
                        ", can (move|move to square \\d+|bear off), Hint moves from here$"))))
        << name(hint.fromLane, hint.fromSquare).toStdString();
    const auto walkTo = [this](int32_t lane, int32_t square) {
        const BoardCursor& cursor = frame->view()->cursor();
        if (!cursor.shown()) {
            key(Qt::Key_Up);
        }
        while (cursor.lane() != lane) {
            key(cursor.lane() < lane ? Qt::Key_Right : Qt::Key_Left);
        }
        while (cursor.square() != square) {
            key(cursor.square() < square ? Qt::Key_Up : Qt::Key_Down);
        }
    };
    walkTo(hint.fromLane, hint.fromSquare);
    QString said;
    if (hint.toLane == 0) {
        key(Qt::Key_Return);
        said = QStringLiteral("You moved the runner from lane %1, square %2.")
                   .arg(hint.fromLane)
                   .arg(hint.fromSquare);
    } else {
        key(Qt::Key_Space);
        EXPECT_TRUE(name(hint.fromLane, hint.fromSquare).contains(QStringLiteral(", picked")));
        walkTo(hint.toLane, hint.toSquare);
        key(Qt::Key_Space);
        said = QStringLiteral("You moved a jammer from lane %1, square %2 to lane %3, square %4.")
                   .arg(hint.fromLane)
                   .arg(hint.fromSquare)
                   .arg(hint.toLane)
                   .arg(hint.toSquare);
        EXPECT_EQ(name(hint.toLane, hint.toSquare),
                  QStringLiteral("lane %1, square %2: a jammer you just moved")
                      .arg(hint.toLane)
                      .arg(hint.toSquare));
    }
    EXPECT_EQ(frame->spoken().said().last(), said);

    // The computer's turn is said as it goes, its roll and its move.
    ASSERT_TRUE(waitUntil([this] { return frame->game().state.turn == HUMAN_TURN; }));
    const QStringList now = frame->spoken().said();
    const qsizetype moved = now.lastIndexOf(said);
    ASSERT_GE(moved, 0);
    ASSERT_GT(now.size(), moved + 2);
    EXPECT_TRUE(now[moved + 1].startsWith(QStringLiteral("The computer rolled ")));
    EXPECT_TRUE(now[moved + 2].startsWith(QStringLiteral("The computer moved ")) ||
                now[moved + 2] == QStringLiteral("The computer cannot move."));
}

TEST_F(BoardAccessibility, TheStatusLineKeepsTheLastSixSentences) {
    // A second speaker on the same session and view, so the list starts without the frame's own
    // sentences.
    SpokenBoard spoken(frame->session(), *frame->view());
    // Numbers 0 to 7 make eight sentences, so 0 and 1 fall out; the line break in each becomes a
    // space.
    for (int32_t i = 0; i < 8; ++i) {
        spoken.say(QStringLiteral("Sentence\n%1.").arg(i));
    }
    EXPECT_EQ(spoken.said(), (QStringList{"Sentence 2.", "Sentence 3.", "Sentence 4.",
                                          "Sentence 5.", "Sentence 6.", "Sentence 7."}));
}

} // namespace
} // namespace vexlo
