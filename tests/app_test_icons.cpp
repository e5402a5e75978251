// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop icons as the desktop reads them: Qt's own PNG decoder, not the writer that made
// them, opens each file of the icon theme at its size; the large ones have a transparent
// surround and an opaque tile, and the small ones show the window's 32-pixel emblem.

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/image_conversion.h"
#include "ui/artwork.h"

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

TEST(DesktopIcons, LargeIconsAreATileOnATransparentGround) {
    for (const int32_t size : {64, 128, 256, 512}) {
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

TEST(DesktopIcons, TheLauncherIconAt32IsTheWindowsEmblemInFullColour) {
    // The window's icon has 16 colours; the launcher's may shade more finely, but every pixel
    // stays close to the same drawing.
    const QImage launcher = iconOfSize(32).convertToFormat(QImage::Format_RGB32);
    const QImage window = toImage(loadIcon()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(window.size(), launcher.size());
    int64_t difference = 0;
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
            const QRgb a = launcher.pixel(x, y);
            const QRgb b = window.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
        }
    }
    EXPECT_LT(difference / (32 * 32 * 3), 12);
}

} // namespace
} // namespace vexlo
