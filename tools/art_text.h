// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lettering for the artwork: glyph outlines read straight from a font file (no hinting, no font
// substitution) and filled with antialiasing, so the same font file gives the same pixels.
// Needs a QGuiApplication.

#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace vexlo::tools {

// The font at a large design size; throws when the file cannot be read.
QRawFont loadFont(const std::string& path);

// The outline of `text` with its baseline at y = 0 and its pen start at x = 0, scaled to
// `pixelSize`; `tracking` adds space between letters, in pixels.
QPainterPath textOutline(const QRawFont& font, const QString& text, double pixelSize,
                         double tracking = 0);

// Coverage (0..1) of each pixel of a width x height grid by the filled path.
std::vector<double> coverage(const QPainterPath& path, int32_t width, int32_t height);

} // namespace vexlo::tools
