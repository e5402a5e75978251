// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/record.h"

namespace vexlo {

namespace {

// Turns a path into either the whole bytes of a regular file or a fault that can be put into
// words. readRecordFile checks the path with stat and the opened descriptor with fstat, passing a
// mode that is not a regular file's through kindOf to notAFile, and a failed system call's errno
// to unreadable. Both build a RecordFile with no bytes, which recordFileFaultText later words from
// its fault, kind and error. No state is kept between calls.
FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileKind::RegularFile;
    }
    if (S_ISDIR(mode)) {
        return FileKind::Folder;
    }
    if (S_ISFIFO(mode)) {
        return FileKind::Fifo;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return FileKind::Device;
    }
    if (S_ISSOCK(mode)) {
        return FileKind::Socket;
    }
    return FileKind::Other;
}

// ELOOP counts as something standing at the path, so it gets the wording for its kind; every other
// error keeps kind Missing, and only the error number tells a refused permission from an absent
// file.
RecordFile unreadable(int error) {
    RecordFile file;
    file.fault = error == ELOOP ? RecordFileFault::NotAFile : RecordFileFault::Unreadable;
    file.kind = error == ELOOP ? FileKind::Loop : FileKind::Missing;
    file.error = error;
    return file;
}

RecordFile notAFile(FileKind kind) {
    RecordFile file;
    file.fault =
        kind == FileKind::Missing ? RecordFileFault::Unreadable : RecordFileFault::NotAFile;
    file.kind = kind;
    file.error = kind == FileKind::Missing ? ENOENT : 0;
    return file;
}

} // namespace

FileKind fileKindAt(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        return kindOf(status.st_mode);
    }
    return errno == ELOOP ? FileKind::Loop : FileKind::Missing;
}

RecordFile readRecordFile(const std::string& path) {
    // Looked at first, so that opening cannot wait for a writer or wake a device; then opened
    // without waiting and looked at again, since the name may have changed meanwhile.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return unreadable(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return notAFile(kindOf(status.st_mode));
    }
    // With O_NONBLOCK a FIFO put there since the stat opens at once; O_NOCTTY keeps a terminal
    // from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of programs
    // started meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return unreadable(errno);
    }
    RecordFile file;
    if (::fstat(fd, &status) != 0) {
        // errno is taken here, before the close below can overwrite it.
        file = unreadable(errno);
    } else if (!S_ISREG(status.st_mode)) {
        file = notAFile(kindOf(status.st_mode));
    } else if (static_cast<unsigned long long>(status.st_size) > MAX_RECORD_BYTES) {
        file.fault = RecordFileFault::TooLarge;
        file.kind = FileKind::RegularFile;
    } else {
        file.kind = FileKind::RegularFile;
        // One byte more than a record may have tells a file that grew meanwhile.
        file.bytes.resize(MAX_RECORD_BYTES + 1);
        // A read may return less than asked, so the loop goes on to the end of the file or a full
        // buffer. A file of exactly MAX_RECORD_BYTES leaves one byte of room, the next read
        // returns 0, and it is accepted; one byte more fills the buffer and is refused below.
        size_t done = 0;
        while (done < file.bytes.size()) {
            const ssize_t got = ::read(fd, file.bytes.data() + done, file.bytes.size() - done);
            // An interrupted read moved nothing, so it is repeated from the same offset.
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                file.fault = RecordFileFault::Unreadable;
                file.error = errno;
                break;
            }
            if (got == 0) {
                break;
            }
            done += static_cast<size_t>(got);
        }
        // Cuts the buffer to what was read; after a failed read the partial bytes are dropped, so
        // a fault never comes with half a record.
        file.bytes.resize(file.fault == RecordFileFault::None ? done : 0);
        if (done > MAX_RECORD_BYTES) {
            file.fault = RecordFileFault::TooLarge;
            file.bytes.clear();
        }
    }
    ::close(fd);
    return file;
}

std::string recordFileFaultText(const RecordFile& file) {
    switch (file.fault) {
    case RecordFileFault::None:
        return "";
    case RecordFileFault::TooLarge:
        // Whole MiB by integer division: a limit of 3 * 1048576 bytes reads as 3, and a fraction
        // would be cut off.
        return "is larger than " + std::to_string(MAX_RECORD_BYTES / (1u << 20)) +
               " MiB, too large to be a game record";
    case RecordFileFault::Unreadable:
        return "cannot be read: " + std::generic_category().message(file.error);
    case RecordFileFault::NotAFile:
        break;
    }
    switch (file.kind) {
    case FileKind::Folder:
        return "is a folder, not a game record file";
    case FileKind::Fifo:
        return "is a FIFO, not a game record file";
    case FileKind::Device:
        return "is a device, not a game record file";
    case FileKind::Socket:
        return "is a socket, not a game record file";
    case FileKind::Loop:
        return "is a loop of symbolic links, not a game record file";
    case FileKind::Missing:
    case FileKind::RegularFile:
    case FileKind::Other:
        break;
    }
    return "is not a regular file, so not a game record file";
}

} // namespace vexlo
