// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's texts in the player's language. Every text the window shows is looked up by its
// English wording in the one context below, at the moment it is shown, so core/ keeps its texts
// as they are. A language without a translation, and the C locale, see the English text itself.

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <string>

namespace vexlo {

// The context of every text; the translation files list the texts under it.
#define VEXLO_TEXT_CONTEXT "vexlo"

// The text in the installed language, or the English text where it has none.
inline QString uiText(const char* english) {
    return QCoreApplication::translate(VEXLO_TEXT_CONTEXT, english);
}
inline QString uiText(const std::string& english) {
    return uiText(english.c_str());
}
inline QString uiText(const QString& english) {
    return uiText(english.toUtf8().constData());
}

// The languages the program ships a translation and a handbook for.
const QStringList& shippedLanguages();
// The shipped language the locale asks for first, or an empty string.
QString shippedLanguageFor(const QLocale& locale);

// The folders looked in for the translation files, in order: translations/ beside the program
// (a build tree), then the data directory of an installation.
QStringList translationFolders(const QString& executablePath);

// The program's translation and Qt's own for one locale, installed into the running
// application; it outlives the applications it is installed into.
class Translations {
  public:
    // Loads the files for `locale`; false when there is no translation for it, which leaves
    // every text in English.
    bool load(const QLocale& locale, const QString& executablePath);
    // Installs what was loaded into the current application object, and takes it out again.
    void install();
    void remove();

  private:
    QTranslator own_;
    QTranslator qt_;
    bool ownLoaded_ = false;
    bool qtLoaded_ = false;
};

} // namespace vexlo
