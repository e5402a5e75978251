// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: --level chooses the level the window starts at, a FILE names a
// kept game for the window to open; --help and --version answer on the terminal. It is read
// before the window system is opened, so those two work with no display.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace vexlo {

// The exit status of a command line that is refused.
constexpr int EXIT_USAGE = 2;
// The exit status when the answer could not be written (a full disk, a closed pipe).
constexpr int EXIT_WRITE_FAILED = 3;

struct CommandLineChoice {
    // True when the command line has been answered on the terminal and the program ends with
    // `exitStatus` without opening a window.
    bool finished = false;
    int exitStatus = 0;
    // For standard output (help, version) and standard error (one line naming the fault).
    QString output;
    QString error;
    // The level the window starts at, as its Level menu's command id.
    int32_t levelCommand = 0;
    // The kept game the window opens once it shows, as an absolute path; empty for none.
    QString gameFile;
};

// Reads the arguments, the program's name first.
CommandLineChoice parseCommandLine(const QStringList& arguments);

// Every option the command line takes, as written with its dashes.
QStringList commandLineOptions();

// The --help text, in the installed language.
QString commandLineHelp();

// The line for standard error when the answer could not be written: the system's reason
// (`errnoValue`, as strerror words it) after the program's name, in the installed language.
QString writeErrorLine(int errnoValue);

} // namespace vexlo
