// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts that core/ and the About box define and the window shows, listed where the
// translation tools can read them. core/ keeps its own English constants; the window looks each
// up by its wording when it shows it.

#include <span>

namespace vexlo {

// Every such text, in English.
std::span<const char* const> windowTexts();

} // namespace vexlo
