// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <mutex>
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
// ".XXXXXX" after the file's own name.
constexpr size_t SUFFIX_LENGTH = 1 + NAME_LETTERS;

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

// The file's own name in its folder.
std::string nameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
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

std::string cannotCreate(const std::string& path, int error) {
    return "cannot write " + quotedPath(path) + ": cannot create a file in the folder " +
           quotedPath(folderOf(path)) + " (" + errorText(error) + ")";
}

// --- The temporary files a signal removes -------------------------------------------------------

// The temporary files being written, each as its folder's descriptor and its name there, which
// the signal handler reads without a lock: a slot is in use while its folder is not -1, and its
// name is whole before the folder is set.
constexpr size_t TEMPORARY_SLOTS = 64;
struct TemporarySlot {
    std::atomic<int> folder{-1};
    std::array<char, NAME_MAX + 1> name{};
};
std::array<TemporarySlot, TEMPORARY_SLOTS> temporaries;
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots");

// Which slots are taken, for the threads that take and free them.
std::mutex slotsMutex;
std::condition_variable slotFreed;
std::array<bool, TEMPORARY_SLOTS> slotTaken{};

size_t takeSlot() {
    std::unique_lock<std::mutex> lock(slotsMutex);
    for (;;) {
        for (size_t i = 0; i < TEMPORARY_SLOTS; ++i) {
            if (!slotTaken[i]) {
                slotTaken[i] = true;
                return i;
            }
        }
        slotFreed.wait(lock);
    }
}

void freeSlot(size_t slot) {
    temporaries[slot].folder.store(-1);
    {
        const std::lock_guard<std::mutex> lock(slotsMutex);
        slotTaken[slot] = false;
    }
    slotFreed.notify_one();
}

// Other threads go on while the handler runs: a thread creating a temporary file counts itself
// in `creating` while its file is not yet in a slot, and creates none once `ending` is set, so
// the handler, having set it and waited for `creating` to fall to 0, sees every file there is.
std::atomic<bool> ending{false};
std::atomic<int> creating{0};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler reads it");

// The signals that remove the temporary files, as a set.
sigset_t endingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    return signals;
}

extern "C" void removeTemporariesAndEnd(int signal) {
    const int saved = errno;
    ending.store(true);
    // The creating threads hold the signals blocked, so none of them is this one; each is
    // between two system calls.
    while (creating.load() != 0) {
    }
    for (TemporarySlot& slot : temporaries) {
        const int folder = slot.folder.load();
        if (folder >= 0) {
            ::unlinkat(folder, slot.name.data(), 0);
        }
    }
    errno = saved;
    // The handler was reset as it ran: the signal, blocked until the handler returns, then ends
    // the program as it would have without one.
    ::raise(signal);
}

// What stands at the target: nothing yet, or a regular file whose mode and owner the new file
// takes.
struct Target {
    bool exists = false;
    struct stat status {};
};

// The folder of `path`, opened to create and rename in it whatever the length of the path.
class Folder {
  public:
    explicit Folder(const std::string& path)
        : fd_(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          error_(fd_ < 0 ? errno : 0) {}
    ~Folder() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    int fd() const { return fd_; }
    int error() const { return error_; }

  private:
    int fd_;
    int error_;
};

// Refuses a path at which something other than a regular file stands (the link itself, not
// what it points to), or a regular file that a new file under its name would not be faithful to.
OutputCheck checkTarget(const std::string& path, const Folder& folder, Target& target) {
    if (path.back() == '/') {
        return fault(OutputFault::Refused, quotedPath(path) + " names a folder, not a file");
    }
    if (folder.fd() < 0) {
        // A file where a folder of the path should be is a fault of the path, not of a folder.
        return fault(OutputFault::Failed,
                     folder.error() == ENOTDIR
                         ? "cannot write " + quotedPath(path) + ": " + errorText(ENOTDIR)
                         : cannotCreate(path, folder.error()));
    }
    const std::string name = nameOf(path);
    struct stat& status = target.status;
    if (::fstatat(folder.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            target.exists = false;
            return {};
        }
        return fault(OutputFault::Failed,
                     "cannot write " + quotedPath(path) + ": " + errorText(errno));
    }
    target.exists = true;
    if (!S_ISREG(status.st_mode)) {
        return fault(OutputFault::Refused, quotedPath(path) + " is " + kindOf(status.st_mode) +
                                               "; only a regular file is replaced");
    }
    // A new file under the name would leave the other names with the old contents.
    if (status.st_nlink > 1) {
        return fault(OutputFault::Refused,
                     quotedPath(path) + " has " + std::to_string(status.st_nlink) +
                         " hard links; replacing it would part it from the others");
    }
    // The folder may let the user replace a file that they may not write: that is not theirs to
    // replace.
    if (::faccessat(folder.fd(), name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
        return fault(OutputFault::Refused,
                     quotedPath(path) + " is not writable by you; it is left as it is");
    }
    if (status.st_uid != ::geteuid() && ::geteuid() != 0) {
        return fault(OutputFault::Refused,
                     quotedPath(path) +
                         " belongs to another user; replacing it would make it yours");
    }
    return {};
}

// A file no one else has, created beside the target under the target's name (shortened when
// the folder's names cannot be that long) and ".XXXXXX", without following a symbolic link;
// removed unless kept, and by a signal that ends the program meanwhile.
class Temporary {
  public:
    explicit Temporary(const std::string& path, const Folder& folder)
        : folder_(folder.fd()), slot_(takeSlot()) {
        const long longest = ::fpathconf(folder_, _PC_NAME_MAX);
        const size_t most = std::min<size_t>(longest > 0 ? size_t(longest) : NAME_MAX, NAME_MAX);
        std::string stem = nameOf(path);
        if (stem.size() + SUFFIX_LENGTH > most) {
            stem.resize(most - SUFFIX_LENGTH);
        }
        static constexpr char LETTERS[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        uint64_t state =
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
            (static_cast<uint64_t>(::getpid()) << 32) ^ (static_cast<uint64_t>(slot_) << 16);
        error_ = EEXIST;
        TemporarySlot& slot = temporaries[slot_];
        const sigset_t signals = endingSignals();
        sigset_t before;
        ::pthread_sigmask(SIG_BLOCK, &signals, &before);
        ++creating;
        if (ending.load()) {
            // The program is being ended by a signal: no new file, and no return to make one.
            --creating;
            for (;;) {
                ::pause();
            }
        }
        for (int32_t attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
            state += SPLIT_MIX_STEP;
            uint64_t bits = splitMix(state);
            name_ = stem + ".";
            for (int32_t i = 0; i < NAME_LETTERS; ++i) {
                name_ += LETTERS[bits % (sizeof(LETTERS) - 1)];
                bits /= sizeof(LETTERS) - 1;
            }
            fd_ = ::openat(folder_, name_.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                std::memcpy(slot.name.data(), name_.c_str(), name_.size() + 1);
                slot.folder.store(folder_);
                created_ = true;
                error_ = 0;
                break;
            }
            if (errno != EEXIST) {
                error_ = errno;
                break;
            }
        }
        --creating;
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
    ~Temporary() {
        closeFile();
        if (created_ && !kept_) {
            ::unlinkat(folder_, name_.c_str(), 0);
        }
        freeSlot(slot_);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int fd() const { return fd_; }
    // 0, or why the file could not be created.
    int error() const { return error_; }
    const std::string& name() const { return name_; }

    // Closes the file; 0 or the error.
    int closeFile() {
        if (fd_ < 0) {
            return 0;
        }
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }
    // The file now has another name: nothing is left to remove.
    void keep() { kept_ = true; }

  private:
    int folder_;
    size_t slot_;
    int fd_ = -1;
    int error_ = 0;
    bool created_ = false;
    bool kept_ = false;
    std::string name_;
};

// The earlier file's mode (and, where the user may set it, its owner) on the new file.
int takeOver(int fd, const Target& target) {
    if (!target.exists) {
        return 0;
    }
    const struct stat& status = target.status;
    if (status.st_uid != ::geteuid() || status.st_gid != ::getegid()) {
        // Only root may give a file away; anyone may give it a group of their own. A group
        // the user is not in stays the user's: the mode still keeps others out as before.
        if (::fchown(fd, ::geteuid() == 0 ? status.st_uid : static_cast<uid_t>(-1),
                     status.st_gid) != 0 &&
            errno != EPERM) {
            return errno;
        }
    }
    return ::fchmod(fd, status.st_mode & 07777) == 0 ? 0 : errno;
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
    const Folder folder(path);
    Target target;
    OutputCheck checked = checkTarget(path, folder, target);
    if (!checked.ok()) {
        return checked;
    }
    const Temporary probe(path, folder);
    if (probe.error() != 0) {
        return fault(OutputFault::Failed, cannotCreate(path, probe.error()));
    }
    return {};
}

OutputCheck writeOutputFile(const std::string& path, const std::string& text) {
    if (path.empty()) {
        return fault(OutputFault::Refused, "the file name is empty");
    }
    // Checked again: the path may have changed while the work ran.
    const Folder folder(path);
    Target target;
    OutputCheck checked = checkTarget(path, folder, target);
    if (!checked.ok()) {
        return checked;
    }
    Temporary temporary(path, folder);
    if (temporary.error() != 0) {
        return fault(OutputFault::Failed, cannotCreate(path, temporary.error()));
    }
    int error = takeOver(temporary.fd(), target);
    if (error == 0) {
        error = writeAll(temporary.fd(), text);
    }
    if (const int closed = temporary.closeFile(); error == 0) {
        error = closed;
    }
    if (error != 0) {
        return fault(OutputFault::Failed, "cannot write " + quotedPath(path) + ": " +
                                              errorText(error) + " (nothing was replaced)");
    }
    // The rename replaces the name alone, never writing through a link or into a device.
    if (::renameat(folder.fd(), temporary.name().c_str(), folder.fd(), nameOf(path).c_str()) != 0) {
        error = errno;
        return fault(OutputFault::Failed, "cannot replace " + quotedPath(path) + ": " +
                                              errorText(error) + " (nothing was replaced)");
    }
    temporary.keep();
    return {};
}

void removeTemporariesOnSignal() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = removeTemporariesAndEnd;
        // One handler at a time: a second signal waits until the first has ended the program.
        action.sa_mask = endingSignals();
        action.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace vexlo
