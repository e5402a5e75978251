// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <system_error>
#include <utility>

#include "app/translations.h"
#include "core/record.h"

namespace vexlo {

QString withGameSuffix(const QString& path) {
    if (QFileInfo(path).suffix().compare(QLatin1String(GAME_FILE_SUFFIX), Qt::CaseInsensitive) ==
        0) {
        return path;
    }
    return path + QLatin1Char('.') + QLatin1String(GAME_FILE_SUFFIX);
}

QString fileKindText(FileKind kind) {
    switch (kind) {
    case FileKind::Folder:
        return uiText(QT_TRANSLATE_NOOP("vexlo", "a folder"));
    case FileKind::Fifo:
        return uiText(QT_TRANSLATE_NOOP("vexlo", "a FIFO (a named pipe)"));
    case FileKind::Device:
        return uiText(QT_TRANSLATE_NOOP("vexlo", "a device"));
    case FileKind::Socket:
        return uiText(QT_TRANSLATE_NOOP("vexlo", "a socket"));
    case FileKind::Loop:
        return uiText(QT_TRANSLATE_NOOP("vexlo", "a loop of symbolic links"));
    case FileKind::Missing:
    case FileKind::RegularFile:
    case FileKind::Other:
        break;
    }
    return uiText(QT_TRANSLATE_NOOP("vexlo", "something other than a file"));
}

bool writeGameFile(const QString& path, const std::string& text, QString& reason) {
    // Saving over a FIFO or a device would make it a file; the name is left to what it is.
    const FileKind kind = fileKindAt(QFile::encodeName(path).toStdString());
    if (kind != FileKind::Missing && kind != FileKind::RegularFile) {
        reason = uiText(QT_TRANSLATE_NOOP("vexlo", "it is %1; only a regular file is replaced"))
                     .arg(fileKindText(kind));
        return false;
    }
    // QSaveFile writes into a temporary file beside the target and renames it over the target
    // only when everything has been written. Unbuffered, so each write reports its own fault:
    // a buffer flushed at the end could lose the tail of a partly written file (a disk that
    // fills up midway) without the rename noticing.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    const char* next = text.data();
    auto left = static_cast<qint64>(text.size());
    while (left > 0) {
        const qint64 written = file.write(next, left);
        if (written <= 0) {
            reason = file.errorString();
            file.cancelWriting();
            return false;
        }
        next += written;
        left -= written;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

bool readGameFile(const QString& path, std::string& text, QString& reason) {
    RecordFile file = readRecordFile(QFile::encodeName(path).toStdString());
    switch (file.fault) {
    case RecordFileFault::None:
        text = std::move(file.bytes);
        return true;
    case RecordFileFault::TooLarge:
        reason = uiText(QT_TRANSLATE_NOOP("vexlo", "the file is larger than 1 MiB, too large to "
                                                   "be a Vexlo game"));
        break;
    case RecordFileFault::NotAFile:
        reason = uiText(QT_TRANSLATE_NOOP("vexlo", "it is %1, not a game file"))
                     .arg(fileKindText(file.kind));
        break;
    case RecordFileFault::Unreadable:
        reason = QString::fromStdString(std::generic_category().message(file.error));
        break;
    }
    return false;
}

} // namespace vexlo
