// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game record's file as the window's Open Game, its command line and the engine's replay and
// analyse read it: one reader with one set of limits. Only a regular file is read, and it is
// opened without waiting, so a FIFO nobody writes, a device, a folder or a loop of symbolic
// links is refused at once, naming what it is; a file larger than a record may be is refused
// unread. What the bytes say is the record reader's affair.

#include <string>

namespace vexlo {

// What stands at a path, as far as a record file is concerned.
enum class FileKind {
    Missing,     // nothing (or a symbolic link to nothing)
    RegularFile, // a file that may hold a record
    Folder,
    Fifo,
    Device,
    Socket,
    Loop, // symbolic links that lead back to themselves
    Other,
};

// What stands at `path`, following symbolic links, without opening it.
FileKind fileKindAt(const std::string& path);

enum class RecordFileFault {
    None,
    NotAFile,   // `kind` says what stands there instead
    TooLarge,   // larger than a record may be (MAX_RECORD_BYTES), left unread
    Unreadable, // `error` is the system's error number
};

struct RecordFile {
    RecordFileFault fault = RecordFileFault::None;
    FileKind kind = FileKind::Missing;
    int error = 0;
    std::string bytes; // the whole file, when there is no fault
};

RecordFile readRecordFile(const std::string& path);

// The fault in the engine's words, without the path: "is a FIFO, not a game record file".
std::string recordFileFaultText(const RecordFile& file);

} // namespace vexlo
