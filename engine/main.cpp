// SPDX-License-Identifier: GPL-3.0-or-later
// vexlo-engine: the engine's commands on the program's arguments.

#include <csignal>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "engine/commands.h"

int main(int argc, char** argv) {
    // A reader that has gone away (`vexlo-engine ... | head -c0`) makes the write fail, and the
    // program say so with its own status, instead of the signal ending it unannounced.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        std::vector<std::string_view> args;
        for (int i = 1; i < argc; ++i) {
            args.emplace_back(argv[i]);
        }
        const vexlo::EngineOutput output = vexlo::runEngine(args);
        const bool written =
            std::fwrite(output.out.data(), 1, output.out.size(), stdout) == output.out.size();
        std::fwrite(output.err.data(), 1, output.err.size(), stderr);
        // Output that did not arrive (a full disk, a closed pipe) is a failure of its own, not a
        // broken rule and not success.
        if (std::fflush(stdout) != 0 || !written || std::ferror(stdout) != 0) {
            std::fputs("vexlo-engine: cannot write the output\n", stderr);
            return vexlo::EXIT_WRITE_FAILED;
        }
        return output.status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexlo-engine: internal error: %s\n", error.what());
        return vexlo::EXIT_VIOLATION;
    }
}
