// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <system_error>
#include <utility>

#include "core/split_mix.h"
#include "engine/position.h"

namespace vexlo {

namespace {

// Names tried for the new file before giving up; another program would have to be creating
// the same names on purpose to use them all.
constexpr int32_t NAME_ATTEMPTS = 100;
constexpr int32_t NAME_LETTERS = 6;

std::string errorText(int error) {
    return std::generic_category().message(error);
}

OutputCheck fault(OutputFault kind, std::string message) {
    return OutputCheck{kind, std::move(message)};
}

// The folder the file goes in, as the system resolves it.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What stands at a path that is not a regular file, for the refusal.
const char* kindOf(mode_t mode) {
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// Refuses a path at which something other than a regular file stands (the link itself, not
// what it points to).
OutputCheck checkTarget(const std::string& path) {
    if (path.back() == '/') {
        return fault(OutputFault::Refused, quotedPath(path) + " names a folder, not a file");
    }
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            return fault(OutputFault::Refused, quotedPath(path) + " is " + kindOf(status.st_mode) +
                                                   "; only a regular file is replaced");
        }
    } else if (errno != ENOENT) {
        return fault(OutputFault::Failed,
                     "cannot write " + quotedPath(path) + ": " + errorText(errno));
    }
    return {};
}

// Creates a file no one else has under the name `path`.XXXXXX, without following a symbolic
// link; returns its descriptor, or -1 with `error` set.
int createBeside(const std::string& path, std::string& name, int& error) {
    static constexpr char LETTERS[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    uint64_t state =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<uint64_t>(::getpid()) << 32);
    for (int32_t attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        state += SPLIT_MIX_STEP;
        uint64_t bits = splitMix(state);
        name = path + ".";
        for (int32_t i = 0; i < NAME_LETTERS; ++i) {
            name += LETTERS[bits % (sizeof(LETTERS) - 1)];
            bits /= sizeof(LETTERS) - 1;
        }
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            error = errno;
            return -1;
        }
    }
    error = EEXIST;
    return -1;
}

std::string cannotCreate(const std::string& path, int error) {
    return "cannot write " + quotedPath(path) + ": cannot create a file in the folder " +
           quotedPath(folderOf(path)) + " (" + errorText(error) + ")";
}

// Writes all of `text` to `fd` and makes it durable; returns 0 or the error.
int writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<size_t>(wrote);
    }
    // A full disk may show only when the data reaches it.
    return ::fsync(fd) == 0 ? 0 : errno;
}

} // namespace

OutputCheck checkOutputFile(const std::string& path) {
    if (path.empty()) {
        return fault(OutputFault::Refused, "the file name is empty");
    }
    OutputCheck target = checkTarget(path);
    if (!target.ok()) {
        return target;
    }
    std::string probe;
    int error = 0;
    const int fd = createBeside(path, probe, error);
    if (fd < 0) {
        return fault(OutputFault::Failed, cannotCreate(path, error));
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

OutputCheck writeOutputFile(const std::string& path, const std::string& text) {
    if (path.empty()) {
        return fault(OutputFault::Refused, "the file name is empty");
    }
    // Checked again: the path may have changed while the work ran.
    OutputCheck target = checkTarget(path);
    if (!target.ok()) {
        return target;
    }
    std::string temporary;
    int error = 0;
    const int fd = createBeside(path, temporary, error);
    if (fd < 0) {
        return fault(OutputFault::Failed, cannotCreate(path, error));
    }
    error = writeAll(fd, text);
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return fault(OutputFault::Failed, "cannot write " + quotedPath(path) + ": " +
                                              errorText(error) + " (nothing was replaced)");
    }
    // The rename replaces the name alone, never writing through a link or into a device.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        return fault(OutputFault::Failed, "cannot replace " + quotedPath(path) + ": " +
                                              errorText(error) + " (nothing was replaced)");
    }
    return {};
}

} // namespace vexlo
