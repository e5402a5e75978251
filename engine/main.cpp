// SPDX-License-Identifier: GPL-3.0-or-later
// vexlo-engine: the engine's commands on the program's arguments.

#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/commands.h"
#include "engine/output_file.h"
#include "engine/position.h"

namespace {

// Writes the command's standard output, then its file, then its standard error; the status.
int deliver(const vexlo::EngineOutput& output) {
    const bool written =
        std::fwrite(output.out.data(), 1, output.out.size(), stdout) == output.out.size();
    std::fwrite(output.err.data(), 1, output.err.size(), stderr);
    // Output that did not arrive (a full disk, a closed pipe) is a failure of its own, not a
    // broken rule and not success; the file it announces is then not written.
    if (std::fflush(stdout) != 0 || !written || std::ferror(stdout) != 0) {
        const std::string unwritten =
            output.file.empty() ? ""
                                : "; " + vexlo::quotedPath(output.file) + " was left as it was";
        std::fprintf(stderr, "vexlo-engine: cannot write the output%s\n", unwritten.c_str());
        return vexlo::EXIT_WRITE_FAILED;
    }
    if (!output.file.empty()) {
        const vexlo::OutputCheck check = vexlo::writeOutputFile(output.file, output.fileText);
        if (!check.ok()) {
            std::fprintf(stderr, "vexlo-engine: %s\n", check.message.c_str());
            return check.fault == vexlo::OutputFault::Refused ? vexlo::EXIT_REFUSED
                                                              : vexlo::EXIT_WRITE_FAILED;
        }
    }
    return output.status;
}

} // namespace

int main(int argc, char** argv) {
    // A reader that has gone away (`vexlo-engine ... | head -c0`) makes the write fail, and the
    // program say so with its own status, instead of the signal ending it unannounced.
    std::signal(SIGPIPE, SIG_IGN);
    vexlo::removeTemporariesOnSignal();
    try {
        std::vector<std::string_view> args;
        for (int i = 1; i < argc; ++i) {
            args.emplace_back(argv[i]);
        }
        return deliver(vexlo::runEngine(args));
    } catch (const std::bad_alloc&) {
        std::fputs("vexlo-engine: out of memory\n", stderr);
        return vexlo::EXIT_OUT_OF_MEMORY;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexlo-engine: internal error: %s\n", error.what());
        return vexlo::EXIT_VIOLATION;
    }
}
