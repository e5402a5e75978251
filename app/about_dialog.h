// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box. Its layout is given in dialog units of its own font, an 8-point sans-serif,
// so the box has the same size whatever font the desktop gives its other windows, and its texts
// fit it.

#include <QDialog>
#include <QRect>
#include <QString>

#include "ui/about_text.h"
#include "ui/bitmap.h"

class QFont;

namespace vexlo {

constexpr int32_t IDD_ABOUTBOX = 144;

// What one dialog unit is worth: a quarter of the average character width across, an eighth of
// the font's height down.
struct DialogBaseUnits {
    int32_t averageCharWidth;
    int32_t fontHeight;
};

DialogBaseUnits dialogBaseUnits(const QFont& font);
// The font the box is laid out in and written in.
QFont aboutBoxFont();
QRect dialogUnitsToPixels(const QRect& units, const DialogBaseUnits& base);

inline const QString ABOUT_CAPTION = QString::fromUtf8(ABOUT_CAPTION_TEXT);
extern const QString ABOUT_TEXT;
extern const QString ABOUT_WEB_ADDRESS;

class AboutDialog final : public QDialog {
  public:
    AboutDialog(const Bitmap& logo, QWidget* parent);
};

} // namespace vexlo
