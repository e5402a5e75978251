// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the help lies and how it is opened: a local HTML page shown by the desktop's default
// viewer. The program looks beside its executable first (a build tree), then in the data
// directory of an installation.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

namespace vexlo {

class MessageBoxes;

// Hands a URL to the desktop and calls `failed` when nothing takes it. The desktop may answer
// only later, once its opener has looked for a program, so `failed` may run after the call.
using UrlOpener = std::function<void(const QUrl& url, std::function<void()> failed)>;
UrlOpener desktopUrlOpener();

// The paths tried, in order: <dir>/<base name>.html, then <dir>/<relative data path>. For a
// language (a shipped one, "de"), its handbook <name>.<language>.html in both places comes
// first.
QStringList helpFileCandidates(const QString& executablePath, const QString& language = {});
// The first candidate that is a readable file, or an empty string.
QString findHelpFile(const QString& executablePath, const QString& language = {});
// The first candidate that is a file but cannot be read, or an empty string; `reason` gets the
// system's words for why.
QString unreadableHelpFile(const QString& executablePath, QString* reason,
                           const QString& language = {});

// The text of the box shown when no candidate can be read or the viewer refused it.
QString helpMissingMessage(const QStringList& triedPaths);
QString helpNotOpenedMessage(const QString& path);
QString helpUnreadableMessage(const QString& path, const QString& reason);

// Opens the help in the language of the locale where it is shipped, else the English one, or
// says in a box why it could not: no file, a file that cannot be read, or no program to show it.
void openHelpTopics(const QString& executablePath, const UrlOpener& open, MessageBoxes& boxes,
                    QWidget* owner);

} // namespace vexlo
