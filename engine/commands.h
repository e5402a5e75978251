// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's commands on a list of words (the program's arguments without its name). Each
// builds its whole output before returning, so a refusal never leaves a partial result behind.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexlo {

constexpr int EXIT_OK = 0;
constexpr int EXIT_VIOLATION = 1;
constexpr int EXIT_REFUSED = 2;
constexpr int EXIT_WRITE_FAILED = 3;
// The system had not the memory the command needed.
constexpr int EXIT_OUT_OF_MEMORY = 4;

struct EngineOutput {
    int status = EXIT_OK;
    // One JSON object per line.
    std::string out;
    // Empty, or one line naming the fault.
    std::string err;
    // Empty, or a file to write once standard output has arrived whole (train's weights), so that
    // a run whose summary is lost leaves the file as it was; with its text.
    std::string file;
    std::string fileText;
};

EngineOutput runEngine(std::span<const std::string_view> args);

// A refusal of the input: status EXIT_REFUSED and the one line naming the fault.
EngineOutput refused(std::string_view message);

// The --help text, made from the table of commands: each command's usage and what it does.
std::string_view engineHelp();

// The words that name the commands (the first word of the arguments: "computer", "--help"),
// in the table's order.
std::vector<std::string_view> engineCommands();

} // namespace vexlo
