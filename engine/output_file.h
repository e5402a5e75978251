// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file the engine writes as a whole, such as train's weights: checked before the work that
// produces it, so a long run is not lost to a folder that is missing, then written under a new
// name of its own beside its place and renamed over it, so that a reader never sees half a file
// and a failed write leaves the file there before as it was. Only a regular file is replaced: a
// symbolic link, a device, a FIFO, a socket or a folder at that path is left alone, and no
// symbolic link is followed on the way. The replacement is faithful: it keeps the file's mode,
// and a file that the rename would change in another way (one with other hard links, one the
// user may not write, one of another owner) is refused, not replaced. An interrupted program
// (SIGINT, SIGTERM, SIGHUP) removes its temporary files as it ends.

#include <string>

namespace vexlo {

enum class OutputFault {
    None,
    Refused, // the path names something other than a regular file, or one that must be kept
    Failed,  // the file cannot be written there
};

struct OutputCheck {
    OutputFault fault = OutputFault::None;
    // Empty, or the fault, naming the whole path.
    std::string message;

    bool ok() const { return fault == OutputFault::None; }
};

// Whether `path` may be replaced and a file can be created beside it. Leaves nothing behind.
OutputCheck checkOutputFile(const std::string& path);

// Writes `text` as the whole of `path`, which is checked again first.
OutputCheck writeOutputFile(const std::string& path, const std::string& text);

// From here on, SIGINT, SIGTERM and SIGHUP remove every temporary file being written before the
// signal ends the program as it would have. A signal ignored when the program started stays
// ignored.
void removeTemporariesOnSignal();

} // namespace vexlo
