// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// With no display to open the window on (none set, or one that does not answer), the window
// system's library would print several lines and abort the program. The program says so in one
// line on standard error and ends with status 1 instead. Everything that needs no display (the
// offscreen platform, answering --help) goes on as before.

namespace vexlo {

// Call in main before the window application object exists, with the translation installed
// (the line is worded here); `program` names the program in the line.
void exitCleanlyWithoutDisplay(const char* program);

} // namespace vexlo
