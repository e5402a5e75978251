// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the About box, shared by every frontend that shows it.

namespace vexlo {

// Holds the wording of an About box as compile-time strings: a caption, a multi-line notice and a
// web address. Being inline constexpr, the header can be included by several source files without
// duplicate definitions.
inline constexpr const char* ABOUT_CAPTION_TEXT = "About Vexlo";
// Adjacent literals join into one string, so line breaks come only from the \n escapes.
inline constexpr const char* ABOUT_NOTICE_TEXT = "Vexlo v1.0 for Windows 95\n"
                                                 "\n"
                                                 "Copyright \u00a9 1996 Example Games\n"
                                                 "\n"
                                                 "Created by the Example Games studio,\n"
                                                 "programmed by the Vexlo team.\n"
                                                 "\n"
                                                 "Vexlo and its logos are trademarks\n"
                                                 "of Example Games.";
inline constexpr const char* ABOUT_WEB_ADDRESS_TEXT = "www.example.com";

} // namespace vexlo
