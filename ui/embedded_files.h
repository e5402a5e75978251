// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resource files built into the program (the artwork BMPs), looked up by file name.

#include <cstdint>
#include <span>
#include <string_view>

namespace vexlo {

// The bytes of the embedded file, or an empty span when there is none of that name.
std::span<const uint8_t> embeddedFile(std::string_view name);

} // namespace vexlo
