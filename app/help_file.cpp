#include "app/help_file.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/message_boxes.h"
#include "app/translations.h"

#ifndef VEXLO_HELP_RELATIVE_PATH
#define VEXLO_HELP_RELATIVE_PATH "../share/vexlo/vexlo.html"
#endif

namespace vexlo {

UrlOpener desktopUrlOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

QStringList helpFileCandidates(const QString& executablePath, const QString& language) {
    const QFileInfo executable(executablePath);
    const QDir dir = executable.absoluteDir();
    const QStringList english{
        QDir::cleanPath(dir.filePath(executable.completeBaseName() + QStringLiteral(".html"))),
        QDir::cleanPath(dir.filePath(QStringLiteral(VEXLO_HELP_RELATIVE_PATH)))};
    if (language.isEmpty()) {
        return english;
    }
    QStringList candidates;
    for (const QString& path : english) {
        // vexlo.html -> vexlo.de.html
        candidates.append(path.chopped(5) + QLatin1Char('.') + language + QStringLiteral(".html"));
    }
    return candidates + english;
}

QString findHelpFile(const QString& executablePath, const QString& language) {
    for (const QString& path : helpFileCandidates(executablePath, language)) {
        const QFileInfo info(path);
        // Open it as well: a name that is there but cannot be read is no help file.
        QFile file(path);
        if (info.isFile() && file.open(QIODevice::ReadOnly)) {
            return path;
        }
    }
    return {};
}

QString helpMissingMessage(const QStringList& triedPaths) {
    return uiText(QT_TRANSLATE_NOOP("vexlo", "The help file could not be found.\nLooked for:\n")) +
           triedPaths.join(QLatin1Char('\n'));
}

QString helpNotOpenedMessage(const QString& path) {
    return uiText(QT_TRANSLATE_NOOP("vexlo", "The help file could not be opened:\n%1\nNo program "
                                             "to show web pages was found."))
        .arg(path);
}

void openHelpTopics(const QString& executablePath, const UrlOpener& open, MessageBoxes& boxes,
                    QWidget* owner) {
    const QString language = shippedLanguageFor(QLocale());
    const QString path = findHelpFile(executablePath, language);
    if (path.isEmpty()) {
        boxes.showMessage(owner, helpMissingMessage(helpFileCandidates(executablePath, language)));
        return;
    }
    if (!open(QUrl::fromLocalFile(path))) {
        boxes.showMessage(owner, helpNotOpenedMessage(path));
    }
}

} // namespace vexlo
