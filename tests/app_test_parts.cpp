// SPDX-License-Identifier: GPL-3.0-or-later
// The window's parts on their own: the density scaling of the picture, the placement rule, the
// message boxes as built, the About box's layout, finding the help, and the files of kept games.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/about_dialog.h"
#include "app/game_file.h"
#include "app/help_file.h"
#include "app/message_boxes.h"
#include "app/scaled_surface.h"
#include "app/window_placement.h"
#include "core/game.h"
#include "core/record.h"
#include "ui/artwork.h"

namespace vexlo {
namespace {

// A picture in which neighbouring pixels always differ.
Bitmap pattern(int32_t width, int32_t height) {
    Bitmap bitmap(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // The third channel holds x + y, so stepping one pixel right or down always changes
            // the colour at the small sizes used here. For example (1, 0) gets rgb(37, 0, 1) and
            // (0, 1) gets rgb(0, 53, 1). A scaler that is off by one row or column, or that swaps
            // x and y, therefore cannot pass by luck.
            bitmap.setPixel(x, y,
                            rgb(uint32_t(x * 37 % 256), uint32_t(y * 53 % 256), uint32_t(x + y)));
        }
    }
    return bitmap;
}

// QImage::pixel reports an opaque pixel with 0xff in its top byte. Setting that byte here lets a
// Pixel be compared with it directly; the lower 24 bits are taken as they are, so both sides must
// order their colour channels alike.
QRgb opaque(Pixel p) {
    return 0xff000000u | p;
}

// ---------------------------------------------------------------------------------------------
// Scaling to the screen's density

TEST(ScaledSurface, AtRatioTwoEveryLayoutPixelIsASharpTwoByTwoBlock) {
    // Odd and unequal sides make a mix-up of width and height show in the expected size of 26 x
    // 14.
    const Bitmap source = pattern(13, 7);
    ScaledSurface scaled;
    scaled.reset(source, 2.0);
    const QImage& image = scaled.image();
    ASSERT_EQ(image.size(), QSize(26, 14));
    // Qt divides the pixel size by this ratio when it draws the image, so 26 x 14 device pixels
    // cover 13 x 7 layout pixels. Without it the picture would appear twice as large.
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    int64_t wrong = 0;
    for (int32_t y = 0; y < image.height(); ++y) {
        for (int32_t x = 0; x < image.width(); ++x) {
            // Integer division gives both columns of a block the same source: device columns 24
            // and 25 both read column 12. Mismatches are counted, so a failure tells how much of
            // the picture is wrong.
            wrong += image.pixel(x, y) != opaque(source.pixel(x / 2, y / 2)) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(ScaledSurface, EveryDevicePixelTakesTheLayoutPixelUnderItsCentre) {
    struct Case {
        double ratio;
        QSize size;
    };
    // At 1.25 the exact size would be 12.5 x 7.5, and the image must be 13 x 8, so that the partly
    // covered last column and row still get pixels.
    for (const Case c :
         {Case{1.0, {10, 6}}, Case{1.5, {15, 9}}, Case{1.25, {13, 8}}, Case{3.0, {30, 18}}}) {
        SCOPED_TRACE(c.ratio);
        const Bitmap source = pattern(10, 6);
        ScaledSurface scaled;
        scaled.reset(source, c.ratio);
        const QImage& image = scaled.image();
        ASSERT_EQ(image.size(), c.size);
        for (int32_t y = 0; y < image.height(); ++y) {
            for (int32_t x = 0; x < image.width(); ++x) {
                // The half moves from a device pixel's left edge to its centre. At ratio 1.5,
                // columns 0, 1 and 2 have centres at 0.33, 1.0 and 1.67, so they show source
                // columns 0, 1 and 1. At 1.25 the last column, 12, gives 12.5 / 1.25 = 10, one
                // past the end, and the minimum brings it back to 9; row 7 is brought back to 5 in
                // the same way.
                const int32_t sx = std::min(9, int32_t((x + 0.5) / c.ratio));
                const int32_t sy = std::min(5, int32_t((y + 0.5) / c.ratio));
                ASSERT_EQ(image.pixel(x, y), opaque(source.pixel(sx, sy))) << x << "," << y;
            }
        }
    }
}

TEST(ScaledSurface, AChangedRectangleIsCopiedAndNothingElse) {
    Bitmap source = pattern(12, 8);
    ScaledSurface scaled;
    // The scaled copy is filled before the source changes, so it holds the old picture that must
    // survive outside the reported rectangle.
    scaled.reset(source, 2.0);
    // Change the whole source, then report only a 3 x 2 rectangle at (4, 5).
    for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 12; ++x) {
            source.setPixel(x, y, rgb(1, 2, 3));
        }
    }
    // The pattern depends only on its size, so building it again recovers the picture that the
    // loop above has overwritten.
    const Bitmap before = pattern(12, 8);
    // The right and bottom edges are exclusive: columns 4 to 6 and rows 5 to 6 change, which are
    // device columns 8 to 13 and rows 10 to 13 at ratio 2.
    scaled.update(source, Rect{4, 5, 7, 7});
    const QImage& image = scaled.image();
    for (int32_t y = 0; y < image.height(); ++y) {
        for (int32_t x = 0; x < image.width(); ++x) {
            const bool inside = Rect{4, 5, 7, 7}.contains(x / 2, y / 2);
            const Pixel want = inside ? rgb(1, 2, 3) : before.pixel(x / 2, y / 2);
            ASSERT_EQ(image.pixel(x, y), opaque(want)) << x << "," << y;
        }
    }
}

TEST(ScaledSurface, RectanglesReachingPastTheEdgeAreClipped) {
    const Bitmap source = pattern(5, 5);
    ScaledSurface scaled;
    scaled.reset(source, 2.0);
    // A deep copy keeps the reference apart from the pixels that the updates below write to.
    const QImage copy = scaled.image().copy();
    // The source has not changed, so the part of this rectangle that lies within the picture
    // rewrites equal pixels, and the rest must be dropped.
    scaled.update(source, Rect{-10, -10, 50, 50});
    // Left equals right and top equals bottom, so this rectangle is empty and must change nothing.
    scaled.update(source, Rect{3, 3, 3, 3});
    EXPECT_EQ(scaled.image(), copy);
}

// ---------------------------------------------------------------------------------------------
// Placement

TEST(WindowPlacement, OnlyAScreenExactly640WideGetsTheCorner) {
    struct Case {
        int32_t width;
        Point at;
    };
    // The widths 639 and 641 stand on either side of 640 to show that the rule is an equality and
    // not a threshold: a narrower screen gets (80, 65) just as a wide one does.
    for (const Case c : {Case{640, {0, 0}}, Case{639, {80, 65}}, Case{641, {80, 65}},
                         Case{800, {80, 65}}, Case{1024, {80, 65}}, Case{1920, {80, 65}}}) {
        EXPECT_EQ(initialWindowPosition(c.width), c.at) << c.width;
    }
}

// ---------------------------------------------------------------------------------------------
// Message boxes

TEST(MessageBoxes, AFileThatFailedIsToldWithTheWarningIcon) {
    const auto box = makeFailureBox(nullptr, QStringLiteral("Could not save the game to x:\nfull"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Vexlo"));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
}

TEST(MessageBoxes, AMessageHasTheGamesCaptionTheInformationIconAndOk) {
    const auto box = makeInformationBox(nullptr, QString::fromStdString(HUMAN_WINS_OPENING));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Vexlo"));
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    // Left to detect the format itself, Qt could take a text for rich text, where runs of spaces
    // collapse into one.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), QStringLiteral("You win the opening roll.\n         Your move!"));
    // Shown as plain text, the nine spaces are not folded.
    const auto labels = box->findChildren<QLabel*>();
    // The text of the box only returns what was set. The label inside the box is what draws it, so
    // the labels are searched for one that still has the spaces and is plain text itself.
    const bool kept = std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
        return label->text().contains(QStringLiteral("\n         Your move!")) &&
               label->textFormat() == Qt::PlainText;
    });
    EXPECT_TRUE(kept);
}

TEST(MessageBoxes, AQuestionHasItsCaptionYesAndNoAndNoIcon) {
    const auto box = makeQuestionBox(nullptr, QString::fromStdString(HUMAN_WINS_TEXT),
                                     QStringLiteral("Game Over"));
    // The caption of a question comes from the caller, unlike that of the information and failure
    // boxes, which are given none and show the game's name.
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Game Over"));
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box->text(), QString::fromStdString(HUMAN_WINS_TEXT));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

// ---------------------------------------------------------------------------------------------
// The About box

TEST(DialogUnits, ScaleWithTheFontAndRoundToTheNearestPixel) {
    struct Case {
        QRect units;
        DialogBaseUnits base;
        QRect pixels;
    };
    const Case cases[] = {
        {QRect(0, 0, 241, 135), {6, 13}, QRect(0, 0, 362, 219)},
        {QRect(80, 5, 155, 77), {6, 13}, QRect(120, 8, 233, 125)},
        {QRect(95, 110, 50, 14), {8, 16}, QRect(190, 220, 100, 28)},
        {QRect(7, 7, 1, 1), {7, 15}, QRect(12, 13, 2, 2)},
    };
    for (const Case& c : cases) {
        // A horizontal unit is a quarter of the base width and a vertical one an eighth of the
        // base height. With a base of 6 x 13, a width of 241 gives 361.5 and rounds up to 362,
        // while a height of 135 gives 219.375 and rounds down to 219. Position and size are each
        // rounded on their own.
        EXPECT_EQ(dialogUnitsToPixels(c.units, c.base), c.pixels)
            << c.units.x() << "," << c.units.y();
    }
}

TEST(AboutBox, IsLaidOutInDialogUnitsAndItsTextsFit) {
    const Bitmap logo = loadLogo();
    AboutDialog dialog(logo, nullptr);
    // The expected geometry is worked out from the font the dialog really has, so the checks below
    // hold whichever font the platform supplies.
    const DialogBaseUnits base = dialogBaseUnits(dialog.font());
    const auto px = [&](int x, int y, int w, int h) {
        return dialogUnitsToPixels(QRect(x, y, w, h), base);
    };
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Vexlo"));
    EXPECT_EQ(dialog.size(), px(0, 0, 241, 135).size());
    // Equal minimum and maximum sizes mean that the user cannot resize the box.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    auto* picture = dialog.findChild<QLabel*>(QStringLiteral("logo"));
    ASSERT_NE(picture, nullptr);
    // Only the position of the logo follows the dialog units; its pixmap keeps the bitmap's own
    // size in pixels, whatever the font.
    EXPECT_EQ(picture->pos(), px(7, 7, 0, 0).topLeft());
    EXPECT_EQ(picture->pixmap().size(), QSize(logo.width(), logo.height()));

    auto* notice = dialog.findChild<QLabel*>(QStringLiteral("notice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->geometry(), px(80, 5, 155, 77));
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("Vexlo v1.0 for Windows 95\n\n")));
    EXPECT_TRUE(notice->text().contains(QStringLiteral("Copyright")));
    EXPECT_TRUE(notice->text().contains(QStringLiteral("trademark")));
    // The label's geometry is fixed by the layout, so a text that needs more room than that is
    // clipped and does not widen the label. The size hint is the room the text asks for with this
    // font.
    EXPECT_LE(notice->sizeHint().width(), notice->width()) << "a line is cut off";
    EXPECT_LE(notice->sizeHint().height(), notice->height()) << "the last lines are cut off";

    auto* web = dialog.findChild<QLabel*>(QStringLiteral("webAddress"));
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->geometry(), px(80, 85, 85, 8));
    EXPECT_EQ(web->text(), QStringLiteral("www.example.com"));
    EXPECT_LE(web->sizeHint().width(), web->width());

    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), px(95, 110, 50, 14));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    // Nothing lies outside the box.
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child's geometry is relative to its parent, so only direct children can be compared
        // with the dialog's own rectangle.
        EXPECT_TRUE(dialog.rect().contains(child->geometry())) << child->objectName().toStdString();
    }
    // The dialog is never shown or run; clicking the button must reach accept by itself. The
    // result starts as Rejected, so Accepted can only come from this click.
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// ---------------------------------------------------------------------------------------------
// Finding the help

void writeFile(const QString& path) {
    // Opening a QFile for writing does not create missing directories, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT returns from this helper only; the calling test records the failure and runs
    // on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
}

TEST(HelpFile, IsLookedForBesideTheProgramThenInTheDataDirectory) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString program = root.filePath(QStringLiteral("bin/vexlo"));
    const QString beside = root.filePath(QStringLiteral("bin/vexlo.html"));
    const QString installed = root.filePath(QStringLiteral("share/vexlo/vexlo.html"));
    // The order of the list is the order of preference, and the second path is expected in its
    // plain form, without a ".." step through bin. The program file itself is never created, so
    // the candidates come from its path alone.
    EXPECT_EQ(helpFileCandidates(program), (QStringList{beside, installed}));

    EXPECT_EQ(findHelpFile(program), QString());
    // A directory of that name is no help file.
    QDir().mkpath(beside);
    EXPECT_EQ(findHelpFile(program), QString());
    // The directory has to go before a file of the same name can be written below.
    QDir(beside).removeRecursively();

    // The installed copy is written first and found on its own, which proves the fallback; once
    // the second copy exists, the one beside the program must win.
    writeFile(installed);
    EXPECT_EQ(findHelpFile(program), installed);
    writeFile(beside);
    EXPECT_EQ(findHelpFile(program), beside);
}

TEST(HelpFile, TheBuiltProgramHasItsHelpBesideIt) {
    const QString program = QStringLiteral(VEXLO_BUILT_PROGRAM);
    const QString found = findHelpFile(program);
    // The exact path is compared, so a help file found in the data directory would not satisfy
    // this test.
    EXPECT_EQ(found, QFileInfo(program).absolutePath() + QStringLiteral("/vexlo.html"));
    QFile file(found);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    // The search is by bytes and case-sensitive, so these words must stand in the page with
    // exactly this spelling.
    for (const char* topic : {"right", "jammer", "cross", "Beginner", "Expert", "Hint", "Undo",
                              "<svg", "Space", "Return", "arrow key"}) {
        EXPECT_TRUE(page.contains(topic)) << topic;
    }
}

// ---------------------------------------------------------------------------------------------
// The files of kept games

TEST(GameFile, TheEndingIsAddedToANameThatLacksItAndOnlyThen) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"/games/evening", "/games/evening.vexlo"},
        {"/games/evening.vexlo", "/games/evening.vexlo"},
        {"/games/evening.Vexlo", "/games/evening.Vexlo"},
        {"/games/evening.txt", "/games/evening.txt.vexlo"},
        {"/games/evening.vexlo.txt", "/games/evening.vexlo.txt.vexlo"},
        {"/games.vexlo/evening", "/games.vexlo/evening.vexlo"},
        {"evening.", "evening..vexlo"},
    };
    for (const auto& c : cases) {
        // Only the end of the file name counts, in either case of letters: a folder called
        // games.vexlo does not spare the file its ending, nor does .vexlo in the middle of a name.
        // A trailing dot is kept, so "evening." ends up with two.
        EXPECT_EQ(withGameSuffix(QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept)) << c.typed;
    }
}

TEST(GameFile, WhatIsWrittenReadsBackAndAFileWithoutEndIsRefusedUnread) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString path = scratch.filePath(QStringLiteral("game.vexlo"));
    QString reason;
    // The cases are an ordinary record, an empty file and a file of exactly MAX_RECORD_BYTES,
    // which must still be accepted. The run of x is no record, so these two functions move text
    // without judging its contents. From the second round on, the write replaces an existing file.
    for (const std::string& text : {std::string("vexlo-record 1\nend\n"), std::string(),
                                    std::string(MAX_RECORD_BYTES, 'x')}) {
        SCOPED_TRACE(text.size());
        ASSERT_TRUE(writeGameFile(path, text, reason)) << reason.toStdString();
        // The old contents must be replaced; with an empty string here, the empty file would pass
        // even if nothing were stored.
        std::string read = "left over";
        ASSERT_TRUE(readGameFile(path, read, reason)) << reason.toStdString();
        EXPECT_EQ(read, text);
    }
    // Hidden files are listed too, so a temporary file left behind by a write would be noticed.
    EXPECT_EQ(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("game.vexlo")});

    std::string read;
    EXPECT_FALSE(readGameFile(scratch.filePath(QStringLiteral("none.vexlo")), read, reason));
    EXPECT_FALSE(reason.isEmpty());
}

// Only a regular file is read, and at once: a FIFO that nobody writes, a device that never
// ends, a folder or a loop of links is refused unopened, saying what it is; a file larger than
// a record is refused unread. Save leaves each of them what it was.
TEST(GameFile, AnythingButARegularFileIsRefusedAtOnceNamingWhatItIs) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString fifo = scratch.filePath(QStringLiteral("pipe.vexlo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString loop = scratch.filePath(QStringLiteral("loop.vexlo"));
    // The target is relative and is resolved in the link's own folder, so the link points at
    // itself and following it never ends.
    ASSERT_EQ(symlink("loop.vexlo", QFile::encodeName(loop).constData()), 0);
    const QString folder = scratch.filePath(QStringLiteral("folder.vexlo"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString sparse = scratch.filePath(QStringLiteral("sparse.vexlo"));
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64{1} << 30)); // a gibibyte of nothing, on no disk
    }
    // Reading and saving differ in one case only: the oversized file is refused when read, but it
    // is a regular file, so Save may replace it.
    const struct {
        QString path;
        const char* reason;
        bool saved; // whether Save may write there
    } cases[] = {
        {fifo, "it is a FIFO (a named pipe), not a game file", false},
        {QStringLiteral("/dev/zero"), "it is a device, not a game file", false},
        {folder, "it is a folder, not a game file", false},
        {loop, "it is a loop of symbolic links, not a game file", false},
        {sparse, "the file is larger than 1 MiB, too large to be a Vexlo game", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        std::string read = "left over";
        QString reason;
        EXPECT_FALSE(readGameFile(c.path, read, reason));
        EXPECT_EQ(reason.toStdString(), c.reason);
        // Paths in the scratch directory are absolute as well, so the second condition is what
        // lets them go on to the save and holds back /dev/zero alone.
        if (c.path.startsWith(QLatin1Char('/')) && !c.path.startsWith(scratch.path())) {
            continue; // a device of the system's is not tried as a target
        }
        // The same string is passed again, so the reason checked below must be the one for the
        // refused save, with its own ending.
        const bool saved = writeGameFile(c.path, "vexlo-record 1\nend\n", reason);
        EXPECT_EQ(saved, c.saved) << reason.toStdString();
        if (!saved) {
            EXPECT_TRUE(reason.endsWith(QStringLiteral("; only a regular file is replaced")))
                << reason.toStdString();
        }
    }
    struct stat status {};
    // Following links does no harm here, since the FIFO is not one. Had a save replaced it, the
    // mode would now be that of a regular file.
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the FIFO is still one";
    // lstat looks at the link itself; stat would try to follow the loop and fail.
    ASSERT_EQ(lstat(QFile::encodeName(loop).constData(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
}

} // namespace
} // namespace vexlo
