// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window's outer frame opens: in the corner of a 640-pixel-wide screen, where
// nothing else fits, and a little in from the corner on any other.

#include <cstdint>

#include "ui/layout.h"

namespace vexlo {

constexpr Point initialWindowPosition(int32_t screenWidth) {
    return screenWidth == 640 ? Point{0, 0} : Point{80, 65};
}

} // namespace vexlo
