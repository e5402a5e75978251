// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player clicked with. The game takes every kind alike; only a message that tells the
// player which button to use names the input they have in hand.

#include <cstdint>

namespace vexlo {

enum class Pointer : int32_t {
    Mouse = 0,
    Touch = 1,    // a tap is the left button, a held finger the right one
    Keyboard = 2, // Space on the cursor's cell is the left button, Return the right one
};

} // namespace vexlo
