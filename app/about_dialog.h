#pragma once
// The About box. Its layout is given in dialog units, which scale with the dialog's font so the
// texts fit whatever font the desktop uses.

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
QRect dialogUnitsToPixels(const QRect& units, const DialogBaseUnits& base);

inline const QString ABOUT_CAPTION = QString::fromUtf8(ABOUT_CAPTION_TEXT);
extern const QString ABOUT_TEXT;
extern const QString ABOUT_WEB_ADDRESS;

class AboutDialog final : public QDialog {
  public:
    AboutDialog(const Bitmap& logo, QWidget* parent);
};

} // namespace vexlo
