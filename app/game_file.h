// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game kept in a file: the record's text is written whole or not at all, only over a regular
// file, and read back by the one reader of record files (a regular file only, opened without
// waiting, up to the size a record can have).

#include <QString>
#include <string>

#include "session/record_file.h"

namespace vexlo {

// How the name of a kept game ends, without its dot.
inline constexpr char GAME_FILE_SUFFIX[] = "vexlo";

// The path with ".vexlo" added when its file name does not end so already.
QString withGameSuffix(const QString& path);

// What stands at a path that is not a regular file, in the player's words ("a FIFO").
QString fileKindText(FileKind kind);

// Writes `text` to a new file in the folder of `path` and renames it over `path` once all of it
// is written, so a write that fails (a full disk, a folder without permission) leaves an earlier
// file of that name whole. Anything but a regular file at `path` (a FIFO, a device, a folder) is
// left alone. False with `reason` saying why.
bool writeGameFile(const QString& path, const std::string& text, QString& reason);

// Reads the file into `text`; false with `reason` when it cannot be read, is not a regular file
// (refused at once, unopened) or is larger than any record may be (MAX_RECORD_BYTES), in which
// case it is not read.
bool readGameFile(const QString& path, std::string& text, QString& reason);

} // namespace vexlo
