// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a real X server, where the offscreen platform shows nothing of the desktop: with
// the openbox window manager (its frame, caption and placement), on a 640-pixel-wide screen, and
// with no window manager at all. tests/with_display.sh starts the server and the manager; each
// suite runs only under the set-up its name says (see desktop_tests.cmake).

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/about_dialog.h"
#include "app/board_view.h"
#include "app/game_frame.h"
#include "app/help_file.h"
#include "app/image_conversion.h"
#include "app/message_boxes.h"
#include "app/review_placement.h"
#include "app/review_window.h"
#include "app/sunken_edge.h"
#include "core/clock.h"
#include "core/menu.h"
#include "qt_test_support.h"
#include "review_game.h"
#include "ui/artwork.h"

namespace vexlo {
namespace {

// Records the boxes instead of showing them; dialogs are shown on the display and closed again,
// so the window manager has framed them when the test looks.
class RecordedBoxes final : public MessageBoxes {
  public:
    std::vector<QString> messages;
    std::function<void(QDialog&)> onDialog;

    void showMessage(QWidget*, const QString& text) override { messages.push_back(text); }
    bool askYesNo(QWidget*, const QString& text, const QString&) override {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    void runDialog(QDialog& dialog) override {
        if (onDialog) {
            onDialog(dialog);
        }
    }
};

// Runs one of the X tools on the test's display; its standard output.
QString xTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(5000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A window as the X server has it, which is what the screen shows: where its inside is, how
// large, and the frame the window manager says it put around it.
struct ServerWindow {
    QPoint inside;
    QSize size;
    QMargins frame;
    QPoint frameCorner() const { return inside - QPoint(frame.left(), frame.top()); }
};

ServerWindow serverWindow(WId window) {
    ServerWindow result{{-1, -1}, {-1, -1}, {}};
    const QString id = QString::number(window);
    const QString info = xTool(QStringLiteral("xwininfo"), {"-id", id});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        const int value = trimmed.section(QLatin1Char(' '), -1).toInt();
        if (trimmed.startsWith(QStringLiteral("Absolute upper-left X:"))) {
            result.inside.setX(value);
        } else if (trimmed.startsWith(QStringLiteral("Absolute upper-left Y:"))) {
            result.inside.setY(value);
        } else if (trimmed.startsWith(QStringLiteral("Width:"))) {
            result.size.setWidth(value);
        } else if (trimmed.startsWith(QStringLiteral("Height:"))) {
            result.size.setHeight(value);
        }
    }
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom", absent with no window manager.
    const QString extents =
        xTool(QStringLiteral("xprop"), {"-id", id, "_NET_FRAME_EXTENTS"}).section('=', 1);
    const QStringList numbers = extents.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (numbers.size() == 4) {
        result.frame = QMargins(numbers[0].trimmed().toInt(), numbers[2].trimmed().toInt(),
                                numbers[1].trimmed().toInt(), numbers[3].trimmed().toInt());
    }
    return result;
}

QSize serverSize(WId window) {
    return serverWindow(window).size;
}

// Pixels of `rect` in `image` that differ from `colour`.
int32_t pixelsOtherThan(const QImage& image, const QRect& rect, QRgb colour) {
    int32_t count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            count += (image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF) ? 1 : 0;
        }
    }
    return count;
}

class DesktopWindow : public ::testing::Test {
  protected:
    SimulatedClock clock{1000};
    RecordedBoxes boxes;
    std::unique_ptr<CGameFrame> frame;

    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run through tests/with_display.sh";
        frame = std::make_unique<CGameFrame>(clock, boxes);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    // Waits until the window manager has framed the window, its caption above the inside, and
    // the frame has come to `corner`, as the X server has it. On the way the window may pass
    // through other positions.
    bool framedAt(QPoint corner) {
        return waitUntil([&] {
            const ServerWindow w = serverWindow(frame->winId());
            return w.frame.top() > 0 && w.frameCorner() == corner;
        });
    }
    std::string where() const {
        const ServerWindow w = serverWindow(frame->winId());
        return "frame at " + std::to_string(w.frameCorner().x()) + "," +
               std::to_string(w.frameCorner().y()) + ", inside at " + std::to_string(w.inside.x()) +
               "," + std::to_string(w.inside.y());
    }

    void chooseHelpTopics() { frame->action(ID_HELP_FINDER)->trigger(); }

    // The picture as the X server shows it, read back from the screen.
    QImage pictureOnScreen() {
        const QPoint at = frame->view()->mapTo(frame.get(), QPoint(0, 0));
        return frame->screen()
            ->grabWindow(frame->winId(), at.x(), at.y(), CLIENT_WIDTH, CLIENT_HEIGHT)
            .toImage();
    }
};

// A handbook beside a program in a scratch folder, and fake openers on the PATH.
class HelpOnTheDesktop : public DesktopWindow {
  protected:
    QTemporaryDir root;
    QByteArray savedPath = qgetenv("PATH");

    void SetUp() override {
        DesktopWindow::SetUp();
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        QDir(root.path()).mkpath(QStringLiteral("tools"));
        // Others may look in, whatever the umask: the unreadable case reads as an ordinary user.
        const QFileDevice::Permissions open = QFile::ReadOwner | QFile::WriteOwner |
                                              QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::ExeOther;
        for (const QString& folder : {root.path(), root.filePath(QStringLiteral("bin"))}) {
            ASSERT_TRUE(QFile::setPermissions(folder, open));
        }
        frame->setExecutablePath(program());
        frame->setUrlOpener(desktopUrlOpener());
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    QString program() const { return root.filePath(QStringLiteral("bin/vexlo")); }
    QString handbook() const { return root.filePath(QStringLiteral("bin/vexlo.html")); }

    void writeHandbook() {
        QFile file(handbook());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body>Vexlo</body></html>");
    }
    // An xdg-open that notes what it was given and ends with `status`; the PATH finds it first.
    void fakeOpener(int status) {
        const QString path = root.filePath(QStringLiteral("tools/xdg-open"));
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\nexit %2\n")
                         .arg(openedRecord())
                         .arg(status)
                         .toUtf8());
        script.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(openedRecord());
        qputenv("PATH", root.filePath(QStringLiteral("tools")).toUtf8() + ":" + savedPath);
    }
    QString openedRecord() const { return root.filePath(QStringLiteral("opened.txt")); }
};

// ---------------------------------------------------------------------------------------------
// With the window manager, on a 1024-pixel-wide screen

using WindowManager = DesktopWindow;

TEST_F(WindowManager, TheOuterFrameIsAtItsPlacementAndTheCaptionInsideIt) {
    ASSERT_TRUE(framedAt(QPoint(80, 65))) << where();
    const ServerWindow shown = serverWindow(frame->winId());
    // The caption takes the room above the menu bar, and the window knows where it is.
    EXPECT_GT(shown.inside.y(), 65 + 10);
    EXPECT_EQ(shown.size, frame->size());
    EXPECT_TRUE(waitUntil([&] { return frame->geometry().topLeft() == shown.inside; }));
}

TEST_F(WindowManager, TheWindowStaysItsFixedSizeAndShowsThePictureUnchanged) {
    ASSERT_TRUE(framedAt(QPoint(80, 65))) << where();
    const auto* edge = qobject_cast<QFrame*>(frame->centralWidget());
    ASSERT_NE(edge, nullptr);
    const int32_t rim = edge->frameWidth();
    EXPECT_GT(rim, 0);
    // The edge is all the window adds to the picture.
    EXPECT_EQ(frame->width(), CLIENT_WIDTH + 2 * rim);
    EXPECT_EQ(frame->height(), frame->menuBar()->height() + CLIENT_HEIGHT + 2 * rim);
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    EXPECT_EQ(frame->size(), frame->minimumSize());
    EXPECT_EQ(frame->view()->size(), QSize(CLIENT_WIDTH, CLIENT_HEIGHT));
    // The screen shows the game's pixels one for one.
    EXPECT_EQ(differingPixels(pictureOnScreen(), toImage(frame->surface())), 0);
}

TEST_F(WindowManager, TheDrawingAreaHasTheStylesSunkenEdge) {
    auto* edge = qobject_cast<QFrame*>(frame->centralWidget());
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(edge->frameShadow(), QFrame::Sunken);
    // What the style draws for a sunken panel of this size, against what the window shows.
    QFrame reference;
    reference.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    reference.resize(edge->size());
    const QImage expected = reference.grab().toImage();
    const QImage shown = edge->grab().toImage();
    const int32_t rim = edge->frameWidth();
    for (int32_t i = 0; i < rim; ++i) {
        SCOPED_TRACE(i);
        for (const QPoint p : {QPoint(i, edge->height() / 2), QPoint(edge->width() / 2, i),
                               QPoint(edge->width() - 1 - i, edge->height() / 2),
                               QPoint(edge->width() / 2, edge->height() - 1 - i)}) {
            EXPECT_EQ(shown.pixel(p), expected.pixel(p)) << p.x() << "," << p.y();
        }
    }
}

TEST_F(WindowManager, OnlyTheChosenLevelCarriesAMarkAndItIsAPlainCheckMark) {
    frame->action(ID_LEVEL_EXPERT)->trigger();
    QMenu* levels = frame->menu(1);
    levels->popup(frame->mapToGlobal(QPoint(40, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(levels));
    const QImage menu = levels->grab().toImage();

    // The same style draws an empty box beside an unchosen checkable item of an ordinary menu.
    QMenu ordinary;
    QAction* unchosen = ordinary.addAction(QStringLiteral("&Beginner"));
    unchosen->setCheckable(true);
    QAction* chosen = ordinary.addAction(QStringLiteral("&Expert"));
    chosen->setCheckable(true);
    chosen->setChecked(true);
    ordinary.popup(frame->mapToGlobal(QPoint(300, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ordinary));
    const QImage plain = ordinary.grab().toImage();

    // The check column: from the item's left edge to a little before its text.
    const auto checkColumn = [](const QRect& item) {
        return QRect(item.left() + 1, item.top() + 1, 20, item.height() - 2);
    };
    const auto background = [](const QImage& image, const QRect& item) {
        return image.pixel(item.left() + 1, item.top() + 1);
    };
    const QRect plainUnchosen = ordinary.actionGeometry(unchosen);
    ASSERT_GT(pixelsOtherThan(plain, checkColumn(plainUnchosen), background(plain, plainUnchosen)),
              0)
        << "this style draws no box, so the test shows nothing";
    const QRect plainChosen = ordinary.actionGeometry(chosen);
    const int32_t boxAndMark =
        pixelsOtherThan(plain, checkColumn(plainChosen), background(plain, plainChosen));

    for (const MenuItem& item : LEVEL_MENU_ITEMS) {
        if (item.id == SEPARATOR) {
            continue;
        }
        SCOPED_TRACE(item.text);
        QAction* action = frame->action(item.id);
        const QRect at = levels->actionGeometry(action);
        const int32_t ink = pixelsOtherThan(menu, checkColumn(at), background(menu, at));
        EXPECT_TRUE(action->isCheckable());
        if (item.id == ID_LEVEL_EXPERT) {
            EXPECT_TRUE(action->isChecked());
            EXPECT_GT(ink, 10) << "no mark";
            EXPECT_LT(ink, boxAndMark) << "a box around the mark";
        } else {
            EXPECT_FALSE(action->isChecked());
            EXPECT_EQ(ink, 0) << "an empty box";
        }
    }
    // The texts line up as in any menu with checkable items.
    EXPECT_EQ(levels->actionGeometry(frame->action(ID_LEVEL_BEGINNER)).left(),
              levels->actionGeometry(frame->action(ID_LEVEL_EXPERT)).left());
    levels->hide();
    ordinary.hide();
}

// Under the window manager the window is active and a menu opened by its access key is a real
// popup with the keyboard; the offscreen platform opens none.
TEST_F(WindowManager, AMenuClosedByEscapeGivesTheKeysBackToTheBoard) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(frame->windowHandle(), k, modifiers);
    };
    struct Case {
        const char* name;
        Qt::Key accessKey; // with Alt, opens the menu
        int32_t menu;
    };
    const Case cases[] = {{"Game", Qt::Key_G, 0}, {"Level", Qt::Key_L, 1}, {"Help", Qt::Key_H, 2}};
    const BoardCursor& cursor = frame->view()->cursor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        key(c.accessKey, Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), frame->menuBar()->actions()[c.menu]->menu());
        key(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(frame->menuBar()->activeAction(), nullptr) << "no title is left highlighted";
        EXPECT_EQ(QApplication::focusWidget(), frame->view());
        // The arrows move the board's cursor, and Down opens no menu.
        key(Qt::Key_Right); // shows the cursor if it is hidden
        const int32_t lane = cursor.lane();
        key(Qt::Key_Left);
        key(Qt::Key_Down);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(cursor.shown());
        EXPECT_EQ(cursor.lane(), lane - 1);
    }
    // Escape on the board itself leaves the keys there.
    key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), frame->view());
}

TEST_F(WindowManager, TheAboutBoxIsMeasuredInAnEightPointSansSerifWhateverTheDesktopsFont) {
    const QFont desktopFont = QApplication::font();
    QSize sizes[2];
    int32_t run = 0;
    boxes.onDialog = [&](QDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Framed by the window manager, the inside keeps its size. Qt learns of the frame
        // only from a later event, which a busy machine may not deliver in time; the size is
        // what this test is about, so a frame not yet seen is no failure of it.
        waitUntil([&] { return dialog.frameGeometry() != dialog.geometry(); }, 3000);
        sizes[run] = dialog.size();
        EXPECT_EQ(QFontInfo(dialog.font()).pointSize(), 8);
        EXPECT_EQ(QFontInfo(dialog.font()).styleHint(), QFont::SansSerif);
        dialog.accept();
    };
    frame->action(ID_APP_ABOUT)->trigger();
    // A desktop with a large serif font for its windows.
    QFont large(QStringLiteral("DejaVu Serif"));
    large.setPointSize(15);
    QApplication::setFont(large);
    run = 1;
    frame->action(ID_APP_ABOUT)->trigger();
    QApplication::setFont(desktopFont);

    const QSize expected =
        dialogUnitsToPixels(QRect(0, 0, 241, 135), dialogBaseUnits(aboutBoxFont())).size();
    EXPECT_EQ(sizes[0], expected);
    EXPECT_EQ(sizes[1], expected);
}

// ---------------------------------------------------------------------------------------------
// Help Topics with the desktop's opener

using HelpWithWindowManager = HelpOnTheDesktop;

TEST_F(HelpWithWindowManager, NoProgramToShowTheHandbookIsReportedWithItsPath) {
    writeHandbook();
    // xdg-open's status when it finds nothing that shows web pages.
    fakeOpener(3);
    chooseHelpTopics();
    ASSERT_TRUE(waitUntil([&] { return !boxes.messages.empty(); }));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.messages[0].contains(handbook())) << boxes.messages[0].toStdString();
    EXPECT_TRUE(boxes.messages[0].contains(QStringLiteral("No program")));
    QFile record(openedRecord());
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(record.readAll()).trimmed(),
              QUrl::fromLocalFile(handbook()).toString());

    // No xdg-open at all, and nothing else Qt knows of either.
    qputenv("PATH", root.filePath(QStringLiteral("bin")).toUtf8());
    chooseHelpTopics();
    ASSERT_TRUE(waitUntil([&] { return boxes.messages.size() == 2; }));
    EXPECT_TRUE(boxes.messages[1].contains(handbook()));
}

TEST_F(HelpWithWindowManager, AHandbookShownSaysNothing) {
    writeHandbook();
    fakeOpener(0);
    chooseHelpTopics();
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(openedRecord()); }));
    // The opener has answered once its process ends; give its answer time to arrive.
    waitUntil([&] { return !boxes.messages.empty(); }, 500);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(HelpWithWindowManager, AnUnreadableHandbookIsReportedAsUnreadableNotMissing) {
    writeHandbook();
    ASSERT_TRUE(QFile::setPermissions(handbook(), QFileDevice::Permissions{}));
    fakeOpener(0);
    // The superuser reads anything; the check reads as an ordinary user would (on this thread).
    const bool superuser = geteuid() == 0;
    if (superuser) {
        setfsgid(65534);
        setfsuid(65534);
    }
    chooseHelpTopics();
    if (superuser) {
        setfsuid(0);
        setfsgid(0);
    }
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.messages[0].contains(QStringLiteral("cannot be read")))
        << boxes.messages[0].toStdString();
    EXPECT_TRUE(boxes.messages[0].contains(handbook()));
    EXPECT_FALSE(boxes.messages[0].contains(QStringLiteral("could not be found")));
    EXPECT_FALSE(QFileInfo::exists(openedRecord())) << "the viewer was started";
}

// ---------------------------------------------------------------------------------------------
// With the window manager, on a screen 640 pixels wide

using SmallScreen = DesktopWindow;

TEST_F(SmallScreen, TheFrameIsInTheCornerWithTheCaptionOnTheScreen) {
    ASSERT_EQ(frame->screen()->geometry().width(), 640);
    ASSERT_TRUE(framedAt(QPoint(0, 0))) << where();
    const ServerWindow shown = serverWindow(frame->winId());
    EXPECT_GT(shown.inside.y(), 10);
    EXPECT_LE(shown.inside.x() + shown.size.width() + shown.frame.right(), 640);
}

// ---------------------------------------------------------------------------------------------
// With the window manager, on the 1024 x 768, 1280 x 1024 and 640 x 480 screens

using ReviewOnTheScreen = DesktopWindow;

TEST_F(ReviewOnTheScreen, TheReviewWindowLiesInTheScreensAvailableArea) {
    // A player opens the review long after the window manager framed the board, and Qt has
    // heard of that frame by then; under load the frame reaches the server before Qt hears of it.
    ASSERT_TRUE(waitUntil([&] {
        return serverWindow(frame->winId()).frame.top() > 0 &&
               frame->frameGeometry().top() < frame->geometry().top();
    }));
    std::string error;
    ASSERT_TRUE(frame->session().openRecord(testing::FIVE_MOVE_GAME, error)) << error;
    frame->menu(0)->aboutToShow();
    frame->action(ID_GAME_REVIEW)->trigger();
    ASSERT_TRUE(waitUntil([&] { return frame->reviewWindow() != nullptr; }, 20000));
    ReviewWindow* review = frame->reviewWindow();
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(review));

    const QRect available = frame->screen()->availableGeometry();
    const QRect board(serverWindow(frame->winId()).frameCorner(), frame->frameGeometry().size());
    // Framed, and settled where the program put it.
    QRect shown;
    const bool settled = waitUntil([&] {
        const ServerWindow w = serverWindow(review->winId());
        const QRect outer(w.frameCorner(), w.size.grownBy(w.frame));
        const bool same = w.frame.top() > 0 && outer == shown;
        shown = outer;
        return same;
    });
    ASSERT_TRUE(settled);
    const std::string where = std::to_string(shown.x()) + "," + std::to_string(shown.y()) + " " +
                              std::to_string(shown.width()) + "x" + std::to_string(shown.height()) +
                              " on " + std::to_string(available.width()) + "x" +
                              std::to_string(available.height());
    if (shown.width() <= available.width() && shown.height() <= available.height()) {
        EXPECT_TRUE(available.contains(shown)) << where;
    } else {
        EXPECT_EQ(shown.topLeft(), available.topLeft()) << where;
    }
    // Beside the board where the screen is wide enough for both side by side.
    if (board.width() + REVIEW_GAP + shown.width() <= available.right() - board.left() + 1) {
        EXPECT_FALSE(shown.intersects(board)) << where;
    }
}

TEST_F(ReviewOnTheScreen, AClickOnTheBoardsWindowLeavesTheReviewAboveIt) {
    ASSERT_TRUE(waitUntil([&] { return serverWindow(frame->winId()).frame.top() > 0; }));
    std::string error;
    ASSERT_TRUE(frame->session().openRecord(testing::FIVE_MOVE_GAME, error)) << error;
    frame->menu(0)->aboutToShow();
    frame->action(ID_GAME_REVIEW)->trigger();
    ASSERT_TRUE(waitUntil([&] { return frame->reviewWindow() != nullptr; }, 20000));
    ReviewWindow* review = frame->reviewWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(review));
    ASSERT_TRUE(waitUntil([&] { return serverWindow(review->winId()).frame.top() > 0; }));

    // The window manager's stacking, bottom to top, as "_NET_CLIENT_LIST_STACKING(WINDOW): window
    // id # 0x..., 0x...".
    const auto stackedAbove = [&] {
        const QStringList ids =
            xTool(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"})
                .section(QLatin1Char('#'), 1)
                .split(QLatin1Char(','), Qt::SkipEmptyParts);
        int32_t board = -1;
        int32_t shown = -1;
        for (int32_t i = 0; i < ids.size(); ++i) {
            const qulonglong id = ids[i].trimmed().toULongLong(nullptr, 16);
            board = id == frame->winId() ? i : board;
            shown = id == review->winId() ? i : shown;
        }
        return board >= 0 && shown > board;
    };
    ASSERT_TRUE(waitUntil(stackedAbove)) << "the review opened under the board's window";
    // A click on the board's caption, as a player brings the board's window forward.
    const ServerWindow board = serverWindow(frame->winId());
    const QPoint caption =
        board.frameCorner() + QPoint(board.frame.left() + 40, board.frame.top() / 2);
    xTool(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(caption.x()),
                                      QString::number(caption.y()), "click", "1"});
    QTest::qWait(300);
    EXPECT_TRUE(stackedAbove()) << "the review went under the board's window";
    xTool(QStringLiteral("xdotool"), {"windowactivate", "--sync", QString::number(frame->winId())});
    QTest::qWait(300);
    EXPECT_TRUE(stackedAbove()) << "the review went under the board's window once it was active";
}

// ---------------------------------------------------------------------------------------------
// With no window manager: any program may resize the window directly

using NoWindowManager = DesktopWindow;

TEST_F(NoWindowManager, AWindowResizedFromOutsideTakesBackItsFixedSize) {
    const QSize fixed = frame->size();
    EXPECT_TRUE(serverWindow(frame->winId()).frame.isNull()) << "a window manager framed it";
    const QString window = QString::number(frame->winId());
    for (const QSize& forced : {QSize(300, 200), QSize(900, 700)}) {
        SCOPED_TRACE(forced.width());
        xTool(QStringLiteral("xdotool"), {"windowsize", window, QString::number(forced.width()),
                                          QString::number(forced.height())});
        // The server has the new size at once; the window then asks for its own back.
        ASSERT_TRUE(waitUntil([&] {
            return frame->size() == fixed && serverSize(frame->winId()) == fixed;
        })) << "stays "
            << frame->width() << "x" << frame->height();
        EXPECT_EQ(frame->view()->size(), QSize(CLIENT_WIDTH, CLIENT_HEIGHT));
        ASSERT_TRUE(waitUntil([&] {
            return differingPixels(pictureOnScreen(), toImage(frame->surface())) == 0;
        })) << "the board is cut or moved";
    }
}

TEST_F(NoWindowManager, BeyondThePictureTheSurroundIsBlack) {
    // The surround as the window builds it, made larger than the picture as a resize would.
    auto* picture = new QWidget();
    picture->setFixedSize(100, 80);
    QPalette white = picture->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture->setPalette(white);
    picture->setAutoFillBackground(true);
    std::unique_ptr<QFrame> edge(surroundWithSunkenEdge(picture));
    edge->resize(300, 200);
    edge->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edge.get()));
    const QImage shown = edge->grab().toImage();
    const int32_t rim = edge->frameWidth();
    // The picture keeps its place at the top left, inside the edge.
    EXPECT_EQ(picture->mapTo(edge.get(), QPoint(0, 0)), QPoint(rim, rim));
    EXPECT_EQ(picture->size(), QSize(100, 80));
    const QRect inside = edge->contentsRect();
    const QRect right(rim + 100, inside.top(), inside.right() - (rim + 100) + 1, inside.height());
    const QRect below(inside.left(), rim + 80, inside.width(), inside.bottom() - (rim + 80) + 1);
    EXPECT_EQ(pixelsOtherThan(shown, right, qRgb(0, 0, 0)), 0);
    EXPECT_EQ(pixelsOtherThan(shown, below, qRgb(0, 0, 0)), 0);
    EXPECT_EQ(pixelsOtherThan(shown, QRect(rim, rim, 100, 80), qRgb(255, 255, 255)), 0);
}

} // namespace
} // namespace vexlo
