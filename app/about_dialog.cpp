// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dialog.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "app/image_conversion.h"
#include "app/translations.h"
#include "ui/about_text.h"

namespace vexlo {

// Builds a modal about box of fixed size from a layout given in dialog units, which scale with the
// font. The constructor sets the font first, measures it into base units and then turns each
// rectangle into pixels, so the units must come from the same font the child widgets inherit. Only
// the logo keeps its own pixel size.
const QString ABOUT_TEXT = QString::fromUtf8(ABOUT_NOTICE_TEXT);
const QString ABOUT_WEB_ADDRESS = QString::fromUtf8(ABOUT_WEB_ADDRESS_TEXT);

DialogBaseUnits dialogBaseUnits(const QFont& font) {
    // The average over the letters, rounded, as dialog templates have always measured it; the
    // font's own average-width figure varies too much between font files.
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int32_t total = metrics.horizontalAdvance(letters);
    const int32_t count = static_cast<int32_t>(letters.size());
    // Adding half the count rounds to the nearest pixel: a total of 340 over 52 letters gives 366
    // / 52 = 7.
    return DialogBaseUnits{(total + count / 2) / count, metrics.height()};
}

QFont aboutBoxFont() {
    // The desktop's own sans-serif face, at the size dialog boxes have always been measured in.
    QFont font(QStringLiteral("Sans Serif"));
    // The hint steers Qt to another sans-serif face when no family of that name is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

QRect dialogUnitsToPixels(const QRect& units, const DialogBaseUnits& base) {
    // A unit is a quarter of the average width across and an eighth of the height down, rounded to
    // nearest. With a base of 6 by 13, the OK button's 95, 110, 50, 14 becomes 143, 179, 75, 23.
    const auto across = [&](int32_t v) { return (v * base.averageCharWidth + 2) / 4; };
    const auto down = [&](int32_t v) { return (v * base.fontHeight + 4) / 8; };
    return QRect(across(units.x()), down(units.y()), across(units.width()), down(units.height()));
}

AboutDialog::AboutDialog(const Bitmap& logo, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(uiText(ABOUT_CAPTION));
    // CustomizeWindowHint drops the default decorations, so the title, menu and close button have
    // to be named.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // Must come before font() is measured below.
    setFont(aboutBoxFont());

    const DialogBaseUnits base = dialogBaseUnits(font());
    const auto place = [&](QWidget* widget, int32_t x, int32_t y, int32_t w, int32_t h) {
        widget->setGeometry(dialogUnitsToPixels(QRect(x, y, w, h), base));
    };

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("logo"));
    const QPixmap pixmap = QPixmap::fromImage(toImage(logo));
    picture->setPixmap(pixmap);
    const QRect logoAt = dialogUnitsToPixels(QRect(7, 7, 0, 0), base);
    picture->setGeometry(logoAt.x(), logoAt.y(), pixmap.width(), pixmap.height());

    auto* text = new QLabel(uiText(ABOUT_TEXT), this);
    text->setObjectName(QStringLiteral("notice"));
    // Keeps Qt from guessing that the text is rich text.
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(text, 80, 5, 155, 77);

    auto* web = new QLabel(ABOUT_WEB_ADDRESS, this);
    web->setObjectName(QStringLiteral("webAddress"));
    web->setTextFormat(Qt::PlainText);
    web->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(web, 80, 85, 85, 8);

    // The macro only marks the literal for translation; uiText gets the string at run time.
    auto* ok = new QPushButton(uiText(QT_TRANSLATE_NOOP("vexlo", "OK")), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    place(ok, 95, 110, 50, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The children have absolute positions and no layout, so resizing would not rearrange them.
    setFixedSize(dialogUnitsToPixels(QRect(0, 0, 241, 135), base).size());
}

} // namespace vexlo
