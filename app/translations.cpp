// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#ifndef VEXLO_TRANSLATIONS_RELATIVE_PATH
// Picks a shipped language for a locale, finds its translation file near the executable and hooks
// it into the running application together with Qt's own texts. load() notes in two flags which
// translators were filled, and install() goes by those flags, so load() has to come first. This
// path is the fallback when the build defines none; it is taken from the executable's folder.
#define VEXLO_TRANSLATIONS_RELATIVE_PATH "../share/vexlo/translations"
#endif

namespace vexlo {

const QStringList& shippedLanguages() {
    static const QStringList languages{QStringLiteral("de"), QStringLiteral("fr")};
    return languages;
}

QString shippedLanguageFor(const QLocale& locale) {
    // The C locale asks for nothing: it keeps the English texts.
    if (locale.language() == QLocale::C) {
        return {};
    }
    // The tags come in the locale's order of preference, and only the part before the first hyphen
    // counts: "de-AT" is looked up as "de".
    for (const QString& tag : locale.uiLanguages()) {
        const QString language = tag.section(QLatin1Char('-'), 0, 0).toLower();
        if (shippedLanguages().contains(language)) {
            return language;
        }
    }
    return {};
}

QStringList translationFolders(const QString& executablePath) {
    // With the fallback path, /usr/bin/vexlo gives /usr/bin/translations and then
    // /usr/share/vexlo/translations. cleanPath folds the ".." by text alone, without following
    // symbolic links.
    const QDir dir = QFileInfo(executablePath).absoluteDir();
    return {QDir::cleanPath(dir.filePath(QStringLiteral("translations"))),
            QDir::cleanPath(dir.filePath(QStringLiteral(VEXLO_TRANSLATIONS_RELATIVE_PATH)))};
}

bool Translations::load(const QLocale& locale, const QString& executablePath) {
    // Cleared before the early return, so that after a locale without a translation install() does
    // not bring back the language loaded before.
    ownLoaded_ = false;
    qtLoaded_ = false;
    const QString language = shippedLanguageFor(locale);
    if (language.isEmpty()) {
        return false;
    }
    for (const QString& folder : translationFolders(executablePath)) {
        // The first folder with a file that loads wins, so a build tree uses its own files ahead
        // of installed ones. QTranslator adds the .qm ending itself.
        if (own_.load(QStringLiteral("vexlo_") + language, folder)) {
            ownLoaded_ = true;
            break;
        }
    }
    // Qt's own texts (the command line's errors, standard buttons) where the system has them.
    qtLoaded_ = qt_.load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Tells of the program's own file only; Qt's texts may be absent, or be the only ones loaded.
    return ownLoaded_;
}

void Translations::install() {
    // Qt searches the translator installed last first, so own_ goes in after qt_ and its wording
    // wins where both have a text.
    if (qtLoaded_) {
        QCoreApplication::installTranslator(&qt_);
    }
    if (ownLoaded_) {
        QCoreApplication::installTranslator(&own_);
    }
}

void Translations::remove() {
    // Needs no flags: removing a translator that was not installed merely returns false.
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
}

} // namespace vexlo
