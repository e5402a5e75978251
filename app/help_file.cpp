// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_file.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include "app/message_boxes.h"
#include "app/translations.h"

#ifndef VEXLO_HELP_RELATIVE_PATH
#define VEXLO_HELP_RELATIVE_PATH "../share/vexlo/vexlo.html"
#endif

namespace vexlo {

UrlOpener desktopUrlOpener() {
    return [](const QUrl& url, std::function<void()> failed) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        // Qt hands a page to xdg-open too, but counts it as shown once xdg-open has started,
        // even when it then finds no program to show it with; its exit status is the answer.
        // The process is nobody's child: it may run as long as the viewer it starts, and must
        // not end with the window.
        auto* process = new QProcess();
        process->setProgram(QStringLiteral("xdg-open"));
        process->setArguments({url.toString()});
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [process, url, failed](QProcess::ProcessError error) {
                             if (error != QProcess::FailedToStart) {
                                 return;
                             }
                             // No xdg-open here: whatever Qt knows of this desktop.
                             if (!QDesktopServices::openUrl(url)) {
                                 failed();
                             }
                             process->deleteLater();
                         });
        QObject::connect(process, &QProcess::finished, process,
                         [process, failed](int code, QProcess::ExitStatus status) {
                             if (status != QProcess::NormalExit || code != 0) {
                                 failed();
                             }
                             process->deleteLater();
                         });
        process->start();
#else
        if (!QDesktopServices::openUrl(url)) {
            failed();
        }
#endif
    };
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

QString unreadableHelpFile(const QString& executablePath, QString* reason,
                           const QString& language) {
    for (const QString& path : helpFileCandidates(executablePath, language)) {
        QFile file(path);
        if (QFileInfo(path).isFile() && !file.open(QIODevice::ReadOnly)) {
            if (reason != nullptr) {
                *reason = file.errorString();
            }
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

QString helpUnreadableMessage(const QString& path, const QString& reason) {
    return uiText(QT_TRANSLATE_NOOP("vexlo", "The help file cannot be read:\n%1\n%2"))
        .arg(path, reason);
}

void openHelpTopics(const QString& executablePath, const UrlOpener& open, MessageBoxes& boxes,
                    QWidget* owner) {
    const QString language = shippedLanguageFor(QLocale());
    const QString path = findHelpFile(executablePath, language);
    if (path.isEmpty()) {
        QString reason;
        const QString unreadable = unreadableHelpFile(executablePath, &reason, language);
        boxes.showMessage(owner,
                          unreadable.isEmpty()
                              ? helpMissingMessage(helpFileCandidates(executablePath, language))
                              : helpUnreadableMessage(unreadable, reason));
        return;
    }
    // The answer may come after the window has gone; then there is nobody left to tell.
    const QPointer<QWidget> stillThere(owner);
    open(QUrl::fromLocalFile(path), [stillThere, &boxes, path] {
        if (stillThere != nullptr) {
            boxes.showMessage(stillThere, helpNotOpenedMessage(path));
        }
    });
}

} // namespace vexlo
