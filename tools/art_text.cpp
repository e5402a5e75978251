// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/art_text.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <stdexcept>

namespace vexlo::tools {

namespace {
// Turns text into glyph outlines and outlines into per-pixel coverage. Fonts load at this size,
// and textOutline scales both shapes and advances from it; fontPicture divides its advances by a
// literal 256.0, so the two must change together.
constexpr double DESIGN_SIZE = 256;
}

QRawFont loadFont(const std::string& path) {
    QRawFont font(QString::fromStdString(path), DESIGN_SIZE, QFont::PreferNoHinting);
    if (!font.isValid()) {
        throw std::runtime_error("cannot read the font " + path);
    }
    return font;
}

QPainterPath textOutline(const QRawFont& font, const QString& text, double pixelSize,
                         double tracking) {
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    const double scale = pixelSize / DESIGN_SIZE;
    QPainterPath path;
    double pen = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        QTransform place;
        place.translate(pen, 0);
        // Points are scaled first and then moved, which keeps the pen in output pixels.
        place.scale(scale, scale);
        path.addPath(place.map(font.pathForGlyph(glyphs[i])));
        // Tracking is already in pixels, so it stays unscaled: an advance of 160 at pixelSize 12.5
        // with tracking 0.2 moves the pen 7.8125 + 0.2.
        pen += advances[i].x() * scale + tracking;
    }
    // With the default odd-even rule, overlapping letters would cut holes in each other.
    path.setFillRule(Qt::WindingFill);
    return path;
}

std::vector<double> coverage(const QPainterPath& path, int32_t width, int32_t height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(path, QColor(255, 255, 255));
    }
    std::vector<double> out(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int32_t x = 0; x < width; ++x) {
            // Alpha alone is the coverage, so 128 gives about 0.502.
            out[size_t(y) * size_t(width) + size_t(x)] = qAlpha(line[x]) / 255.0;
        }
    }
    return out;
}

} // namespace vexlo::tools
