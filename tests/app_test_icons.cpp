// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop icons as the desktop reads them: Qt's own PNG decoder, not the writer that made
// them, opens each file of the icon theme at its size; each is the one tile on a transparent
// surround.

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>

namespace vexlo {
namespace {

QImage iconOfSize(int32_t size) {
    return QImage(QStringLiteral(VEXLO_RES_DIR "/icon_%1.png").arg(size));
}

TEST(DesktopIcons, EverySizeOfTheThemeDecodesAtItsSize) {
    for (const int32_t size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const QImage icon = iconOfSize(size);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.width(), size);
        EXPECT_EQ(icon.height(), size);
    }
}

TEST(DesktopIcons, EverySizeIsATileOnATransparentGround) {
    for (const int32_t size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const QImage icon = iconOfSize(size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_TRUE(icon.hasAlphaChannel());
        // The rounded corners let the desktop's background through; the board is solid.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        EXPECT_EQ(qAlpha(icon.pixel(size / 4, size * 3 / 4)), 255);
    }
}

// One design at every size: each icon stays close to the largest one shrunk to its size, with
// room for what the small sizes leave out (the bevel, the trail, the shadow) and their larger
// balls. An icon of another drawing, an opaque square say, is far from it.
TEST(DesktopIcons, EverySizeIsTheOneDrawing) {
    const QImage largest = iconOfSize(512).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const int32_t size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = iconOfSize(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shrunk =
            largest.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int64_t difference = 0;
        for (int32_t y = 0; y < size; ++y) {
            for (int32_t x = 0; x < size; ++x) {
                const QRgb a = icon.pixel(x, y);
                const QRgb b = shrunk.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        }
        EXPECT_LT(difference / (size * size * 4), 30) << "mean difference per channel";
    }
}

} // namespace
} // namespace vexlo
