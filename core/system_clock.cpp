// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clock.h"

#include <chrono>
#include <ctime>

namespace vexlo {

// Reads the system's wall clock, as whole seconds cut to 32 bits and as the wait until the next
// full second.
int32_t SystemClock::now() {
    return static_cast<int32_t>(std::time(nullptr));
}

int32_t SystemClock::millisecondsToNextSecond() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto intoSecond = std::chrono::duration_cast<std::chrono::milliseconds>(
        since - std::chrono::duration_cast<std::chrono::seconds>(since));
    // From 1 to 1000, never 0: 250 ms into a second gives 750, and exactly on one gives 1000.
    return static_cast<int32_t>(1000 - intoSecond.count());
}

} // namespace vexlo
