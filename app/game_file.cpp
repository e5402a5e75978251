// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

bool writeGameFile(const QString& path, const std::string& text, QString& reason) {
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    // One byte more than a record may have tells a file that is too large, without reading
    // the rest of it (it may have no end: a device, a pipe).
    const QByteArray bytes = file.read(qint64{MAX_RECORD_BYTES} + 1);
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    if (static_cast<size_t>(bytes.size()) > MAX_RECORD_BYTES) {
        reason = uiText(QT_TRANSLATE_NOOP("vexlo", "the file is larger than 1 MiB, too large to "
                                                   "be a Vexlo game"));
        return false;
    }
    text.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

} // namespace vexlo
